/*
 * Ties the level's HUD and blur to the windows that open and close. A show signal sets both from
 * the window's own flags; a hide signal restores both, but only if the HUD is away and no showing
 * window still wants it so. The visibility flag is what links the two handlers.
 */
#include "ui/level/canvas/ui_game_canvas.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/framework/windows/window_signals.h"
#include "ui/level/bonus/bonus_panel.h"
#include "ui/level/hud/game_play_panel.h"
#include "ui/level/panels/service_panel.h"

namespace Game {

namespace {

constexpr float BlurFadeDuration = 0.5f;

}  // namespace

const ComponentType<UIGameCanvas> uiGameCanvasType;

void UIGameCanvas::Describe(Fields& fields) {
    // The code uses this panel without a null test, so the template has to fill it in; the blur
    // group may be absent.
    fields("GamePlayPanel", _gamePlayPanel);
    fields("BlurCanvasGroup", _blurCanvasGroup);
    fields("GuiLayout", _guiLayout);
}

void UIGameCanvas::Construct() {
    ScreenCanvas::Construct();
    _canvasGroup = &Object().GetOrAddComponent<Engine::CanvasGroup>();
    ToggleBlur(false, false);
    _signalBus->Subscribe(this, &UIGameCanvas::OnWindowShow);
    _signalBus->Subscribe(this, &UIGameCanvas::OnWindowHide);
}

void UIGameCanvas::Initialize() {
    _gamePlayPanel->Initialize();
}

void UIGameCanvas::Dispose() {
    _gamePlayPanel->Dispose();
}

Engine::RectTransform& UIGameCanvas::Rectangle() const {
    return RectTransform::Of(Object());
}

SceneObject* UIGameCanvas::GetChildTransform(std::string_view name) {
    return Object().Find(name);
}

void UIGameCanvas::ToggleBlur(bool isVisible, bool animated) {
    if (_blurCanvasGroup == nullptr) {
        return;
    }
    // Input switches at once, ahead of the fade: while the blur is still fading out, it no longer
    // blocks input.
    _blurCanvasGroup->BlocksInput = isVisible;
    const float alpha = isVisible ? 1.f : 0.f;
    if (!animated) {
        // A fade still running would overwrite the alpha set on the next line.
        Tweens::Kill(_blurCanvasGroup);
        _blurCanvasGroup->SetAlpha(alpha);
        return;
    }
    Tweens::Complete(_blurCanvasGroup);
    Tweens::Fade(this, _blurCanvasGroup, alpha, BlurFadeDuration);
}

void UIGameCanvas::ToggleUI(bool isVisible, bool animated) {
    if (_isUIVisible == isVisible) {
        return;
    }
    _isUIVisible = isVisible;
    _gamePlayPanel->SetVisibility(isVisible, animated);
    if (_bonusPanel) {
        _bonusPanel->SetVisibility(isVisible, animated);
    }
    if (_servicePanel) {
        _servicePanel->SetVisibility(isVisible, animated);
    }
    // The loose pieces have no slide, so they switch at once even when the panels are animated.
    for (SceneObject* piece : _guiLayout) {
        piece->SetActive(isVisible);
    }
}

void UIGameCanvas::OnDevHideUI(bool hide) {
    _canvasGroup->SetAlpha(hide ? 0.f : 1.f);
}

void UIGameCanvas::OnWindowShow(const WindowShowSignal& signal) {
    // A short message never touches the HUD. With the HUD already hidden, a further window changes
    // neither blur nor HUD, so the first window's settings stand.
    if (dynamic_cast<FastMessageWindow*>(signal.Window) != nullptr || !_isUIVisible) {
        return;
    }
    ToggleBlur(signal.IsBlur, true);
    ToggleUI(!signal.IsHideGamePlayUI, true);
}

void UIGameCanvas::OnWindowHide(const WindowHideSignal& /*signal*/) {
    // The pause and win windows switch the blur on themselves; only a hidden HUD is brought back here.
    if (_isUIVisible || IsHudHidingWindowShowing()) {
        return;
    }
    ToggleBlur(false, true);
    ToggleUI(true, true);
}

bool UIGameCanvas::IsHudHidingWindowShowing() const {
    const auto hidesHud = [](const IWindow* window) { return window->IsHideGamePlayUIOnShow(); };
    if (std::ranges::any_of(_windowManager->GetShowingWindows(), hidesHud)) {
        return true;
    }
    // The level's own window manager is optional; without it only the general list decides.
    return _gameWindowManager && std::ranges::any_of(_gameWindowManager->GetShowingWindows(), hidesHud);
}

}  // namespace Game
