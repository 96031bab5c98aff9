#pragma once

#include "engine/tween/tween.h"
#include "ui/framework/windows/window.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Game {

class GameWindowManager;
class IGameAnalyticsGroup;
class ISaveManager;
class LocalizationSystem;
class MenuWindowManager;
class MenuWindowManagerMirror;
class TextLocalization;
class UIButton2022;
class WindowManager;
struct GameStateChangedSignal;
struct SceneLoadedSignal;

/// The common base of the game's windows: the show and hide animation, the close button, the announcements on the
/// bus, and the three window managers.
///
///     GenericDialogWindow:
///       CloseButton: Window/Close
///       AnimationTime: 0.3
///
/// A subclass registers itself with one manager in an inject step of its own, reads its arguments in `OnShowBegin`
/// and calls the base operations first. It is hidden through a manager, so that the queue goes on.
class BaseWindow : public Component, public IWindow, public IInitializable, public IDisposable {
public:
    void Describe(Fields& fields) override;
    void Construct() override;
    void Initialize() override;
    void Dispose() override;
    void OnCreate() override { UpdateManagerReference(); }
    void OnDestroy() override { Dispose(); }

    /// Ends a hide that is still running, with its end step, before anything of the new showing happens.
    void Show(const WindowArgs& args) final;
    void Hide() override;
    bool IsShowing() const override { return _isShowing; }
    bool CanBeClosed() const override { return _canBeClosed; }
    bool OnBackButton() override { return true; }
    /// What the close button does; the autoplay bot presses it by name too.
    virtual void OnCloseClick();

    bool IsBlurOnShow() const final { return _isBlurOnShow; }
    bool IsHideMenuUIOnShow() const final { return _isHideMenuUIOnShow; }
    bool IsHideGamePlayUIOnShow() const final { return _isHideGamePlayUIOnShow; }
    bool CanShowWithOther() const final { return _canShowWithOther; }

protected:
    /// The show itself, with its animation.
    virtual void ShowWindow(const WindowArgs& args);
    /// Runs on every change of language, so that the window reads its texts again.
    virtual void Localize() {}
    virtual void OnShowBegin(const WindowArgs& args);
    virtual void OnShowComplete() {}
    virtual void OnHideBegin() {}
    virtual void OnHideComplete();
    virtual void OnGameStateChanged(const GameStateChangedSignal& signal);
    virtual void OnSceneLoaded(const SceneLoadedSignal& signal);

    /// Finds the managers of the scenes now loaded; only for a window of the global manager.
    void UpdateManagerReference();
    void FireShowSignal();

    // Designer settings

    /// The part that scales; without one, the child named "Window". A window may have none.
    SceneObject* _windowRoot = nullptr;
    UIButton2022* _clsButton = nullptr;
    bool _closeButtonExists = true;
    bool _scaleAnimation = true;
    bool _fadeAnimation = true;
    bool _isBlurOnShow = false;
    bool _isHideMenuUIOnShow = false;
    bool _isHideGamePlayUIOnShow = false;
    bool _canShowWithOther = true;
    bool _canBeClosed = true;
    float _animationScale = 0.2f;
    float _animationTime = 0.4f;  ///< Seconds, for the show and for the hide.

    // Services and look-ups

    /// Carries the window's alpha.
    CanvasGroup* _canvasGroup = nullptr;
    RectTransform* _windowRectTransform = nullptr;
    /// The window object's own, if any.
    TextLocalization* _textLocalization = nullptr;
    /// Held weakly, as a project window outlives the scenes.
    Weak<MenuWindowManager> _menuWindowManager;
    Weak<GameWindowManager> _gameWindowManager;
    TweenSequence _showSequence;
    TweenSequence _hideSequence;
    bool _isShowing = false;

    Inject<SignalBus> _signalBus;
    Inject<WindowManager> _windowManager;
    InjectOptional<MenuWindowManagerMirror> _menuWindowManagerMirror;
    Inject<LocalizationSystem> _localizationSystem;
    Inject<ISaveManager> _saveManager;
    /// For the windows' own events; the base sends none.
    Inject<IGameAnalyticsGroup> _gameAnalyticsGroup;

private:
    void PlayShowAnimation();
    void EndHide();
    WindowManager* FindOwnManager() const;
};

}  // namespace Game
