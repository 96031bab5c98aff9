/*
 * Runs a window's life from show to hide and tells the bus about both. A show marks the window as
 * showing, activates its object, fires the signal and then animates; a hide animates first, and
 * only its end step deactivates the object, clears the mark and fires the hide signal. The two
 * tween sequences are shared state: each new run completes an old one first, so that its end step
 * is not lost. The close button goes through whichever manager has the window registered, and
 * scene and game state signals refresh those manager references.
 */
#include "ui/framework/windows/base_window.h"

#include "content/scenes/scene_signals.h"
#include "core/localization/localization_system.h"
#include "engine/container/scope.h"
#include "engine/data/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "level/states/game_state_signals.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/widgets/texts/text_localization.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/framework/windows/window_manager_mirrors.h"
#include "ui/framework/windows/window_signals.h"

namespace Game {

namespace {

/// The manager of a loaded scene, found through its scope; null without the scene, its scope or the manager.
template <class Manager>
Manager* FindSceneManager(std::string_view contextName, bool& isSceneFound) {
    SceneObject* context = Scenes::Find(contextName);
    // Kept apart from the result, since null alone would not tell a missing scene from a scene
    // that has no such manager.
    isSceneFound = context != nullptr;
    const Scope* scope = context ? context->GetComponent<Scope>() : nullptr;
    return scope ? scope->GetContainer().TryResolve<Manager>() : nullptr;
}

}  // namespace

void BaseWindow::Describe(Fields& fields) {
    fields("WindowRoot", _windowRoot);
    fields("CloseButton", _clsButton);
    fields("CloseButtonExists", _closeButtonExists);
    fields("ScaleAnimation", _scaleAnimation);
    fields("FadeAnimation", _fadeAnimation);
    fields("IsBlurOnShow", _isBlurOnShow);
    fields("IsHideMenuUIOnShow", _isHideMenuUIOnShow);
    fields("IsHideGamePlayUIOnShow", _isHideGamePlayUIOnShow);
    fields("CanShowWithOther", _canShowWithOther);
    fields("CanBeClosed", _canBeClosed);
    fields("AnimationScale", _animationScale);
    fields("AnimationTime", _animationTime);
}

void BaseWindow::Construct() {
    _canvasGroup = &Object().GetOrAddComponent<CanvasGroup>();
    if (!_windowRoot) {
        // May still find nothing; show and hide then skip their animations and finish at once.
        _windowRoot = Object().Find("Window");
    }
    _windowRectTransform = _windowRoot ? &RectTransform::Of(*_windowRoot) : nullptr;
    _textLocalization = Object().GetComponent<TextLocalization>();
    DiContainer& container = Object().GetContainer();
    _menuWindowManager = container.TryResolve<MenuWindowManager>();
    _gameWindowManager = container.TryResolve<GameWindowManager>();
}

void BaseWindow::Initialize() {
    // A window shown before its container initialised it, by a button that the same container made and started
    // first, stays up.
    Object().SetActive(_isShowing);
    if (_clsButton) {
        _clsButton->onClick.Add(this, &BaseWindow::OnCloseClick);
        _clsButton->Object().SetActive(_closeButtonExists);
    }
    _signalBus->Subscribe<LocalizationChangedSignal>(this, &BaseWindow::Localize);
    // The signal's type comes from the handler's parameter here, so `Dispose` has to name the same
    // type to undo it.
    _signalBus->Subscribe(this, &BaseWindow::OnGameStateChanged);
    _signalBus->Subscribe(this, &BaseWindow::OnSceneLoaded);
}

void BaseWindow::Dispose() {
    if (_clsButton) {
        _clsButton->onClick.Remove(this);
    }
    _signalBus->Unsubscribe<LocalizationChangedSignal>(this);
    _signalBus->Unsubscribe<GameStateChangedSignal>(this);
    _signalBus->Unsubscribe<SceneLoadedSignal>(this);
}

void BaseWindow::Show(const WindowArgs& args) {
    if (_hideSequence.IsActive()) {
        // Completing runs `EndHide`, which deactivates the object and clears `_isShowing`. Done
        // any later, it would close the window that is just being shown.
        _hideSequence.Complete();
    }
    ShowWindow(args);
}

void BaseWindow::ShowWindow(const WindowArgs& args) {
    // Comes before the activation, so that a subclass has read its arguments and `_isShowing` is
    // already true when the object becomes active.
    OnShowBegin(args);
    Object().SetActive(true);
    FireShowSignal();
    if (!_windowRoot) {
        OnShowComplete();
        return;
    }
    PlayShowAnimation();
}

void BaseWindow::FireShowSignal() {
    _signalBus->Fire(WindowShowSignal{this, _isBlurOnShow, _isHideMenuUIOnShow, _isHideGamePlayUIOnShow});
}

void BaseWindow::PlayShowAnimation() {
    if (_showSequence.IsActive()) {
        _showSequence.Complete();
    }
    _showSequence = Tweens::Sequence(this);
    if (_scaleAnimation) {
        _windowRoot->SetLocalScale(Vector3::Uniform(_animationScale));
        // The window overshoots, dips and settles. With the default 0.4 seconds it grows from 0.2
        // to 1.05 in 0.16 s, shrinks to 0.95 in 0.12 s and reaches 1.0 in another 0.12 s; the
        // three shares add up to the whole time.
        _showSequence.Append(Tweens::Scale(this, _windowRoot, 1.05f, _animationTime * 0.4f))
            .Append(Tweens::Scale(this, _windowRoot, 0.95f, _animationTime * 0.3f))
            .Append(Tweens::Scale(this, _windowRoot, 1.0f, _animationTime * 0.3f));
    }
    if (_fadeAnimation) {
        _canvasGroup->SetAlpha(0);
        // Inserted at 0 to run beside the scaling instead of after it, and done at half of the
        // time.
        _showSequence.Insert(0, Tweens::Fade(this, _canvasGroup, 1, _animationTime * 0.5f));
    }
    _showSequence.OnComplete([this] { OnShowComplete(); });
}

void BaseWindow::Hide() {
    OnHideBegin();
    if (!_windowRoot) {
        // No sequence will run, so the steps of `EndHide` that need no root are taken here
        // directly.
        Object().SetActive(false);
        OnHideComplete();
        return;
    }
    // A hide in the middle of the show takes over from where the show would have ended.
    if (_showSequence.IsActive()) {
        _showSequence.Complete();
    }
    if (_hideSequence.IsActive()) {
        _hideSequence.Complete();
    }
    _hideSequence = Tweens::Sequence(this);
    if (_scaleAnimation) {
        _hideSequence.Append(Tweens::Scale(this, _windowRoot, 1.05f, _animationTime * 0.3f))
            .Append(Tweens::Scale(this, _windowRoot, _animationScale, _animationTime * 0.7f));
    }
    if (_fadeAnimation) {
        // Starts halfway so that it ends with the scaling: at 0.4 seconds, the scale takes 0.12 +
        // 0.28 s and the fade runs from 0.2 to 0.4 s.
        _hideSequence.Insert(_animationTime * 0.5f, Tweens::Fade(this, _canvasGroup, 0, _animationTime * 0.5f));
    }
    _hideSequence.OnComplete([this] { EndHide(); });
}

void BaseWindow::EndHide() {
    Object().SetActive(false);
    // The hide leaves the root small and the group transparent. Both are restored once the object
    // is inactive, so the jump is not seen, and a later show with an animation switched off still
    // starts at full size and opacity.
    _windowRoot->SetLocalScale(Vector3::Uniform(1));
    _canvasGroup->SetAlpha(1);
    OnHideComplete();
}

void BaseWindow::OnShowBegin(const WindowArgs& /*args*/) {
    _isShowing = true;
}

void BaseWindow::OnHideComplete() {
    if (_closeButtonExists && _clsButton) {
        _clsButton->SetInteractable(true);
    }
    // Cleared before the signal, so that a listener asking `IsShowing` gets false.
    _isShowing = false;
    _signalBus->Fire(WindowHideSignal{this});
}

void BaseWindow::OnCloseClick() {
    // It stays off until the hide ends, so a second click cannot hide the window twice.
    if (_closeButtonExists && _clsButton) {
        _clsButton->SetInteractable(false);
    }
    // Hiding directly is only the fallback for a window that none of the three managers has
    // registered.
    if (WindowManager* manager = FindOwnManager()) {
        manager->Hide(*this);
    } else {
        Hide();
    }
}

WindowManager* BaseWindow::FindOwnManager() const {
    for (WindowManager* manager :
         {static_cast<WindowManager*>(_windowManager.Get()), static_cast<WindowManager*>(_menuWindowManager.Get()),
          static_cast<WindowManager*>(_gameWindowManager.Get())}) {
        // A manager may be unset, and the first one with the window registered wins, in the order
        // global, menu, game.
        if (manager && manager->IsRegistered(*this)) {
            return manager;
        }
    }
    return nullptr;
}

void BaseWindow::OnGameStateChanged(const GameStateChangedSignal& /*signal*/) {
    UpdateManagerReference();
}

void BaseWindow::OnSceneLoaded(const SceneLoadedSignal& /*signal*/) {
    UpdateManagerReference();
}

void BaseWindow::UpdateManagerReference() {
    if (!_windowManager->IsRegistered(*this)) {
        return;
    }
    // The menu scene's manager is known to the project through its mirror, which follows the menu scene.
    if (_menuWindowManagerMirror) {
        _menuWindowManager = _menuWindowManagerMirror->GetManager();
    }
    bool isSceneFound = false;
    GameWindowManager* gameManager = FindSceneManager<GameWindowManager>("GameSceneContext", isSceneFound);
    // Without the game scene the old reference is kept. With the scene loaded the result is stored
    // even when it is null, so a manager from an earlier scene is not kept in its place.
    if (isSceneFound) {
        _gameWindowManager = gameManager;
    }
}

}  // namespace Game
