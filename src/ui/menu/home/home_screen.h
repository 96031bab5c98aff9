#pragma once

#include "core/prelude.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Game {

class IWindow;
class MenuWindowManager;
class WindowManager;
struct WindowHideSignal;
struct WindowShowSignal;

/// The menu scene's main view. It keeps the screen readable while windows are open: a blur layer lies over it while
/// a window that asks for blur shows, and the hiding items (groups of the screen's elements) slide out of view while a
/// window that asks to hide the menu shows, and come back when the last such window has closed.
///
///     HomeScreen:
///       BlurContent: Blur
///       HidingUiItems:
///         - {RectTransform: Top, CanvasGroup: Top, AnimationType: Move, Duration: 0.4, Direction: [0, 1]}
class HomeScreen final : public Component, public IInitializable {
public:
    enum class UiItemAnimationType { None, Move };

    /// One group of the screen's elements that leaves the screen by its own size along `Direction`.
    struct HidingUiItemsSettings {
        Engine::RectTransform* RectTransform = nullptr;
        Engine::CanvasGroup* CanvasGroup = nullptr;
        UiItemAnimationType AnimationType = UiItemAnimationType::Move;
        float Duration = 0.4f;                      ///< Seconds of the slide and of the fade.
        float ShowDelay = 0;                        ///< Seconds.
        float HideDelay = 0;                        ///< Seconds.
        float HideOffset = 0;                       ///< The short pull the other way before the item slides out.
        Engine::Ease Ease = Engine::Ease::OutBack;  ///< Of the way back in.
        Vector2 Direction;
        /// Parts of window class names for which the item goes at once, without a slide.
        std::vector<std::string> IgnoreWindowsIn;
        /// Parts of window class names for which the item comes back at once.
        std::vector<std::string> IgnoreWindowsOut;
        Vector3 VisibleLocalPosition;
        Vector3 UnVisibleLocalPosition;

        void Describe(Fields& fields);
    };

    bool IsUIVisible() const { return _uiVisibility; }
    void SetUIVisibility(bool isVisible, const IWindow* window);
    TweenSequence DoUIAnimationSequence(const HidingUiItemsSettings& item, bool isVisible);

    void Describe(Fields& fields) override;
    void Construct() override;
    void Initialize() override;
    void OnDestroy() override;

private:
    void OnWindowShow(const WindowShowSignal& signal);
    void OnWindowHide(const WindowHideSignal& signal);
    bool IsAnyShowing(bool (IWindow::*asks)() const) const;
    void SetBlur(bool isOn);

    Engine::CanvasGroup* _blurContent = nullptr;
    std::vector<HidingUiItemsSettings> _hidingUiItems;
    bool _uiVisibility = true;

    Inject<SignalBus> _signalBus;
    Inject<WindowManager> _windowManager;
    Inject<MenuWindowManager> _menuWindowManager;
};

}  // namespace Game
