#pragma once

#include "core/prelude.h"
#include "engine/async/routine.h"
#include "social/rate_manager_settings.h"

namespace Game {

class AsyncManager;
class ISaveManager;
class MenuWindowManager;
class NetworkTimeManager;
class RateWindowSettings;

/// Asks for a store rating once the player has played enough: each time the menu starts it asks the rate-window rules
/// whether the prompt may show, waits until no menu window shows, and opens the rating window. Once the player has
/// rated, or declined for good, it never asks again.
///
///     _rateManager->Rated();  // from the rating window, on every path but its cancel
class RateManager final : public Service, public IInitializable, public IDisposable {
public:
    /// The store page, "market://details?id=" and the package id; the rating window opens its own.
    struct StoreLink {
        std::string Url;
    };

    void Initialize() override;
    void Dispose() override;

    void TryShowRateWindow();
    /// Saved once, however often the player rates.
    void Rated();

    const RateManagerSettings& GetSettings() const { return _settings; }
    bool IsPromptWaiting() const { return _prompt.IsRunning(); }

private:
    void Construct() override;
    Routine ShowWhenMenuIsFree();
    void Store();

    RateManagerSettings _settings;
    RoutineHandle _prompt;

    Inject<MenuWindowManager> _menuWindowManager;
    Inject<ISaveManager> _saveManager;
    Inject<AsyncManager> _asyncManager;
    Inject<NetworkTimeManager> _networkTimeManager;
    Inject<StoreLink> _storeLink;
    Inject<RateWindowSettings> _rateWindowSettings;
};

}  // namespace Game
