#pragma once

#include "engine/async/routine.h"
#include "engine/container/pool.h"
#include "ui/menu/home/home_screen_button.h"

namespace Game {

class AsyncManager;
class MenuAttention;
class NetworkTimeManager;
class RemoteSettingsManager;

/// The no-ads offer in the side scroll of the home screen. It opens the no-ads window by itself at its spawn when an
/// interstitial ad has been shown since the last exit, the first time and then at most once a day, once no story or
/// menu tip holds the screen; a tap opens it.
class HSNoAdsButton final : public HomeScreenButton {
public:
    using Pool = Engine::Pool<HSNoAdsButton, SceneObject*>;

    /// Hours between two windows opened by the button itself.
    static constexpr double MinHoursBetweenShow = 24;

    void Reinitialize(SceneObject* parent);
    void Despawned();
    void OnSpawn(SceneObject* parent) { Reinitialize(parent); }
    void OnDespawn() { Despawned(); }
    bool CanAutoShowWindow();

protected:
    void OnButtonClick() override;

private:
    Routine OpenWhenFree();
    void OpenWindow();

    Inject<AsyncManager> _asyncManager;
    Inject<MenuAttention> _menuAttention;
    Inject<RemoteSettingsManager> _remoteSettingsManager;
    Inject<NetworkTimeManager> _timeManager;
    RoutineHandle _openWhenFree;
};

}  // namespace Game
