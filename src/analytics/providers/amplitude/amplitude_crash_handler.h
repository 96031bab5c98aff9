#pragma once

#include <set>
#include <string>

#include "core/prelude.h"
#include "engine/base/console.h"

namespace Game {

class IGameAnalyticsGroup;
struct GameStateChangedSignal;

/// Turns the engine's exceptions into "exception" reports, each error once between two visits of the menu.
class AmplitudeCrashHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void OnLogMessage(const ConsoleMessage& message);
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    Inject<IGameAnalyticsGroup> _gameAnalyticsGroup;
    Inject<SignalBus> _signalBus;
    /// The hashes reported since the menu was last entered.
    std::set<std::string> _existingErrors;
};

}  // namespace Game
