#pragma once

#include "core/prelude.h"
#include "ui/menu/home/i_home_screen_button.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Game {

class GameManager;
class IGameAnalyticsGroup;
class ISaveManager;
class MenuWindowManager;
class UIButton2022;
class WindowManager;
enum class UIDisplayElementType;
struct WindowHideSignal;
struct WindowShowSignal;

/// The common base of the home screen's buttons: the click, the notification badge with its optional number, whether
/// the button is offered at the moment, and the window announcements, after each hide of which the badge is counted
/// again so that it reflects what the window changed.
///
///     HSSettingsButton:
///       Button: .
///       CanNotificate: true
///       Notification: Badge
///       NotificationText: Badge/Count
///
/// A subclass that overrides `OnCreate` or `OnDestroy` runs the base operation first.
class HomeScreenButton : public Component, public IHomeScreenButton {
public:
    bool Interactable() const override;
    void SetInteractable(bool isInteractable) override;
    /// Offered now; the drop-down list shows only the buttons that are.
    bool Available() const { return IsAvailable(); }
    /// Jerks the button up and down, as when flying rewards reach it. A shake already running goes on alone.
    void DoShake();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    /// The number that the badge would show; the drop-down list sums those of its entries.
    virtual int CountNotifications() { return 0; }
    virtual bool IsAvailable() const { return true; }

protected:
    virtual void UpdateNotification();
    virtual void OnButtonClick() { UpdateNotification(); }
    virtual void OnWindowShow(const WindowShowSignal& /*signal*/) {}
    virtual void OnWindowHide(const WindowHideSignal& /*signal*/) { UpdateNotification(); }

    /// Flying rewards of that kind land where the button stands now, and shake it; until the button goes.
    void RegisterEffectTarget(UIDisplayElementType type);

    UIButton2022* _button = nullptr;
    bool _canNotificate = false;
    SceneObject* _notification = nullptr;
    bool _canNotificateCount = false;
    Engine::Text* _notificationText = nullptr;
    std::optional<UIDisplayElementType> _effectTarget;

    Inject<SignalBus> _signalBus;
    /// The project's, for the windows of every scene.
    Inject<WindowManager> _windowManager;
    Inject<MenuWindowManager> _menuWindowManager;
    Inject<GameManager> _gameManager;
    Inject<IGameAnalyticsGroup> _gameAnalyticsGroup;
    Inject<ISaveManager> _saveManager;
};

}  // namespace Game
