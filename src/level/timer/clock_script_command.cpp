#include "engine/async/waits.h"
#include "engine/container/di_container.h"
#include "engine/data/format.h"
#include "engine/runtime/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/script/script_command.h"
#include "level/states/game_manager.h"
#include "level/timer/time_manager.h"

namespace Game {

namespace {

// A level that is loading reaches its play soon.
constexpr double LevelPatienceSeconds = 120;

/// The clock of the level scene's scope, once its play has begun.
TimeManager* FindLevelClock() {
    DiContainer* project = Scenes::GetProjectContainer();
    const auto* game = project ? project->TryResolve<GameManager>() : nullptr;
    if (!game || game->GetCurrentState() != GameState::Gameplay) {
        return nullptr;
    }
    for (Scene* scene : Scenes::GetLoaded()) {
        DiContainer& container = World::Get().GetContainerOf(*scene);
        if (&container != project) {
            if (auto* clock = container.TryResolve<TimeManager>()) {
                return clock;
            }
        }
    }
    return nullptr;
}

/// The level in play with that many seconds left on its clock, as a player finds it who has dawdled over it: a run
/// can start near the end of a level's time without waiting through it.
Routine SetClockLeft(ScriptLine line) {
    line.ExpectCount(1);
    const double seconds = line.Amount(0);
    const double deadline = Time::Unscaled() + LevelPatienceSeconds;
    TimeManager* clock = FindLevelClock();
    while (clock == nullptr) {
        if (Time::Unscaled() >= deadline) {
            throw ScriptError(Format("no level in play after {0} s", LevelPatienceSeconds));
        }
        co_await EndOfFrame{};
        clock = FindLevelClock();
    }
    clock->SetTime(static_cast<float>(seconds));
}

const ScriptCommand clockCommand("clock", "SECONDS", &SetClockLeft);

}  // namespace

}  // namespace Game
