#include <cmath>

#include "engine/async/waits.h"
#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/data/format.h"
#include "engine/runtime/time.h"
#include "engine/scene/scenes.h"
#include "engine/script/script_command.h"
#include "level/settings/level_settings_signals.h"
#include "level/states/game_manager.h"
#include "save/save_manager.h"

namespace Game {

namespace {

// The save comes with the project's services, after the start-up scene; a level that is ending reaches the menu soon.
constexpr int SavePatienceSeconds = 120;

/// The level as the player counts it, from 1.
int ExpectLevel(const ScriptLine& line) {
    line.ExpectCount(1);
    const double number = line.IsNumber(0) ? line.Number(0) : 0;
    if (number < 1 || number != std::floor(number) || number > 100000) {
        throw ScriptError(Format("no level {0}: levels count from 1", line.Word(0)));
    }
    return static_cast<int>(number);
}

/// Whether a level is loading, in play or ending: its win still raises the saved level when it is counted, so a level
/// chosen before the menu comes back would give way to the one after the level just won.
bool IsInLevel(DiContainer& project) {
    const auto* game = project.TryResolve<GameManager>();
    const GameState state = game ? game->GetCurrentState() : GameState::Empty;
    return state != GameState::Empty && state != GameState::Menu && state != GameState::Comics;
}

Routine ChooseNextLevel(ScriptLine line) {
    const int level = ExpectLevel(line) - 1;
    const double deadline = Time::Unscaled() + SavePatienceSeconds;
    DiContainer* project = Scenes::GetProjectContainer();
    while (project == nullptr || project->TryResolve<ISaveManager>() == nullptr || IsInLevel(*project)) {
        if (Time::Unscaled() >= deadline) {
            throw ScriptError(project && IsInLevel(*project)
                                  ? Format("the level in play has not ended after {0} s", SavePatienceSeconds)
                                  : Format("no save after {0} s", SavePatienceSeconds));
        }
        co_await EndOfFrame{};
        project = Scenes::GetProjectContainer();
    }
    ISaveManager& saveManager = *project->TryResolve<ISaveManager>();
    ISaveStorage& storage = saveManager.GetActiveStorage();
    storage.SetTypeLevel(ELevelType::Current);
    storage.SetCurrentLevel(level);
    saveManager.Save(true);
    // The settings of the level about to be played follow the save; an answer to the menu's earlier request that comes
    // later is dropped.
    project->Resolve<SignalBus>().Fire(LevelSettingsUpdatedSignal{level});
}

const ScriptCommand levelCommand("level", "N", &ChooseNextLevel);

}  // namespace

}  // namespace Game
