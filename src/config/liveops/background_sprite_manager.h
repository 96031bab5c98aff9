#pragma once

#include "config/liveops/background_screen_type.h"
#include "config/liveops/live_ops_signals.h"
#include "core/prelude.h"

namespace Game {

/// Downloads the menu and loading-screen backgrounds that the live-ops service names, so that their art can change
/// without a build; none until loaded. The background image of each screen shows them.
class BackgroundSpriteManager final : public Service, public IInitializable, public IDisposable {
public:
    Asset<Sprite> MenuBackgroundSprite() const { return _menuBackgroundSprite; }
    Asset<Sprite> LoadingBackgroundSprite() const { return _loadingBackgroundSprite; }

    void Initialize() override;
    void Dispose() override;

private:
    void OnBalancyInitialized(const BalancyInitializedSignal& signal);
    void Load(const Json& background, BackgroundScreenType screenType);

    Asset<Sprite> _menuBackgroundSprite;
    Asset<Sprite> _loadingBackgroundSprite;
    bool _isLoadingBackgroundLoaded = false;
    bool _isMenuBackgroundLoaded = false;

    Inject<SignalBus> _signalBus;
    Inject<Services::ILiveOpsClient> _client;
};

}  // namespace Game
