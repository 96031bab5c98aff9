#include "tests/save/save_neighbours.h"

#include "engine/container/installer.h"
#include "level/states/game_state_signals.h"
#include "save/storage/save_storage.h"

namespace Game {

Promise<> ScriptedPusher::PushSaveData(ISaveStorage& storage) {
    Levels.push_back(storage.GetCurrentLevel());
    return Pending.emplace_back();
}

void ScriptedPusher::Settle(bool succeeds) {
    Promise<> push = Pending.front();
    Pending.erase(Pending.begin());
    succeeds ? push.Resolve() : push.Reject("Identity attach at process, save push not allowed");
}

/// What the save needs of its neighbours, for a test without the backend and the state machine.
class SaveNeighboursInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<ApplicationPauseSignal>();
        container.Bind<ScriptedPusher>().As<ISaveDataPusher, ScriptedPusher>();
    }
};

const ComponentType<SaveNeighboursInstaller> saveNeighboursInstallerType;

}  // namespace Game
