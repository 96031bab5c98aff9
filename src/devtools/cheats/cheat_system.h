#pragma once

#include <map>

#include "core/prelude.h"
#include "devtools/cheats/cheat.h"
#include "engine/container/injectable.h"

namespace Game {

/// Where the developer cheats of every manager live while the game runs. It knows nothing of what they do: a manager
/// registers its own, or declares them in its topic's source (`CheatDeclaration`), and those are registered when the
/// registry starts.
///
///     _cheatSystem->RegisterCheat({.Id = "coins_modify", .LocalKitId = "ui.windows.dev_menu.cheat.coins.modify",
///     ...}); _cheatSystem->TryCheatAction("lifes_switch", 0, CheatEnergyCount::Full);
class CheatSystem final : public Service, public IInitializable, public IDisposable {
public:
    /// Replaces a cheat of the same id. Ignored once the registry is disposed.
    void RegisterCheat(Cheat cheat);
    /// Announced whether or not the id was registered. Ignored once the registry is disposed.
    void UnregisterCheat(const std::string& cheatId);
    /// Runs the action with the value. An unknown id or a failing action is logged, and answers false.
    bool TryCheatAction(const std::string& cheatId, int actionIndex, const CheatValue& actionParam);
    /// A copy, in order of id.
    std::vector<Cheat> GetCheats() const;

    /// Registers the declared cheats whose services this scope can reach.
    void Initialize() override;
    void Dispose() override;

private:
    static bool RunAction(const Cheat& cheat, int actionIndex, const CheatValue& actionParam);

    bool _isInitialized = true;
    std::map<std::string, Cheat, std::less<>> _cheats;

    Inject<SignalBus> _signalBus;
    Inject<DiContainer> _container;
};

}  // namespace Game
