#pragma once

#include <set>
#include <string>

#include "core/prelude.h"
#include "engine/base/console.h"

namespace Services {
class ICrashReporter;
}

namespace Game {

class IGameAnalyticsGroup;
struct GameStateChangedSignal;

/// Turns the engine's exceptions into "exception" reports, each error once between two visits of the menu: to the
/// analytics providers, of which only the product-analytics one makes an event of it, and to the crash-report service.
class AmplitudeCrashHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void OnLogMessage(const ConsoleMessage& message);
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    Inject<IGameAnalyticsGroup> _gameAnalyticsGroup;
    Inject<SignalBus> _signalBus;
    Inject<Services::ICrashReporter> _crashReporter;
    /// The hashes reported since the menu was last entered.
    std::set<std::string> _existingErrors;
};

}  // namespace Game
