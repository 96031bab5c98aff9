#include <cmath>

#include "engine/async/waits.h"
#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/data/format.h"
#include "engine/runtime/time.h"
#include "engine/scene/scenes.h"
#include "engine/script/script_command.h"
#include "level/settings/level_settings_signals.h"
#include "save/save_manager.h"

namespace Game {

namespace {

// The save comes with the project's services, after the start-up scene.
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

Routine ChooseNextLevel(ScriptLine line) {
    const int level = ExpectLevel(line) - 1;
    const double deadline = Time::Unscaled() + SavePatienceSeconds;
    DiContainer* project = Scenes::GetProjectContainer();
    while (project == nullptr || project->TryResolve<ISaveManager>() == nullptr) {
        if (Time::Unscaled() >= deadline) {
            throw ScriptError(Format("no save after {0} s", SavePatienceSeconds));
        }
        co_await EndOfFrame{};
        project = Scenes::GetProjectContainer();
    }
    ISaveManager& saveManager = *project->TryResolve<ISaveManager>();
    ISaveStorage& storage = saveManager.GetActiveStorage();
    storage.SetTypeLevel(ELevelType::Current);
    storage.SetCurrentLevel(level);
    saveManager.Save(true);
    // The settings of the level about to be played follow the save.
    project->Resolve<SignalBus>().Fire(LevelSettingsUpdatedSignal{level});
}

const ScriptCommand levelCommand("level", "N", &ChooseNextLevel);

}  // namespace

}  // namespace Game
