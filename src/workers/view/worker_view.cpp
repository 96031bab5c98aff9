/*
 * Shows a worker: which group of renderers is drawn and how it is mirrored, its shadow, its
 * trailing effects and its skin. The last direction and the hidden flag are shared state: a turn
 * while hidden is only remembered and is drawn when the worker is shown again. The trails are held
 * by weak references, so each use first asks whether the effect still exists. Skins go through the
 * skin controller, at once or spread over frames while the level loads.
 */
#include "workers/view/worker_view.h"

#include <cmath>

#include "core/utils/not_implemented_error.h"
#include "engine/animation/figure_renderer.h"
#include "engine/assets/templates/template.h"
#include "engine/async/routine.h"
#include "engine/data/format.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/player/fx_playable.h"
#include "fx/player/fx_player.h"
#include "fx/player/position_providers.h"
#include "level/states/game_manager.h"
#include "workers/view/skeleton_skin.h"
#include "workers/worker_facade.h"

namespace Game {

void WorkerView::Construct() {
    MapEntity::Construct();
    SetDirection(eDirection::BottomRight);
    // `SetSkin` needs the facade for the worker's index, so a view without one gets no skin
    // controller and ignores skins.
    if (_workerFacade) {
        _workerSkinController.emplace(*_signalBus, _skeletonComponents.Get());
    }
}

void WorkerView::Initialize() {
    MapEntity::Initialize();
    // Two separate tests: that an effect was bound at all, and that the bound asset is not empty.
    if (_runEffect && *_runEffect) {
        // Behind the feet that raise it.
        _runPlayable = PlayTrail(*_runEffect, Vector3{0, 0, 0.5f});
    }
}

void WorkerView::OnDestroy() {
    // Both trails follow this object, so those still alive are stopped before it goes. Flashes are
    // not kept and so are not stopped here.
    for (Weak<FXPlayable>* effect : {&_runPlayable, &_boosterPlayable}) {
        if (FXPlayable* playable = effect->Get()) {
            playable->Stop();
        }
        *effect = {};
    }
    MapEntity::OnDestroy();
}

Vector3 WorkerView::GetPosition() const {
    return Object().GetPosition();
}

void WorkerView::SetDirection(eDirection direction) {
    _currentDirection = direction;
    if (!_isInvisible) {
        ShowGroup(direction);
    }
}

void WorkerView::ShowGroup(eDirection direction) {
    // Left and right share a group and differ only in the mirroring below: `BottomLeft` enables
    // the same renderers as `BottomRight`.
    switch (direction) {
        case eDirection::TopRight:
        case eDirection::TopLeft:
            EnableGroups(true, false, false);
            break;
        case eDirection::BottomRight:
        case eDirection::BottomLeft:
            EnableGroups(false, true, false);
            break;
        case eDirection::Bottom:
            EnableGroups(false, false, true);
            break;
    }
    const bool isLeft = direction == eDirection::TopLeft || direction == eDirection::BottomLeft;
    SetHorizontalScale(isLeft ? -1 : 1);
}

void WorkerView::EnableGroups(bool top, bool bottomRight, bool bottom) {
    for (Renderer* renderer : _topRightRenderers) {
        renderer->SetEnabled(top);
    }
    for (Renderer* renderer : _bottomRightRenderers) {
        renderer->SetEnabled(bottomRight);
    }
    for (Renderer* renderer : _bottomRenderers) {
        renderer->SetEnabled(bottom);
    }
}

void WorkerView::SetHorizontalScale(float sign) {
    Vector3 scale = Object().GetLocalScale();
    // Left facings pass -1 and end with a positive X, the others with a negative one: 0.5 becomes
    // -0.5 for sign 1. Taking the absolute value first makes the result depend on the sign alone,
    // so repeated calls do not flip the figure back and forth.
    scale.X = sign >= 0 ? -std::abs(scale.X) : std::abs(scale.X);
    Object().SetLocalScale(scale);
}

SceneObject* WorkerView::GetViewProjection(eDirection direction) const {
    // These are the names by which the skin controller finds its figures, so a rename must reach
    // both places. A left direction gives the same object as its right counterpart.
    switch (direction) {
        case eDirection::TopRight:
        case eDirection::TopLeft:
            return Object().Find("up_right");
        case eDirection::BottomRight:
        case eDirection::BottomLeft:
            return Object().Find("down_right");
        case eDirection::Bottom:
            return Object().Find("down");
    }
    throw NotImplementedError(Format("[WorkerView] Unknown direction: {0}", direction));
}

void WorkerView::SetVisibility(bool visible) {
    // Set before `SetDirection`, which draws nothing as long as the flag says hidden.
    _isInvisible = !visible;
    if (visible) {
        SetDirection(_currentDirection);
    } else {
        EnableGroups(false, false, false);
    }
    if (_shadowSpriteRenderer) {
        _shadowSpriteRenderer->SetEnabled(visible);
    }
    SetEffectsActive(visible);
}

void WorkerView::SetEffectsActive(bool active) {
    for (const Weak<FXPlayable>* effect : {&_runPlayable, &_boosterPlayable}) {
        if (FXPlayable* playable = effect->Get()) {
            // Switched off rather than stopped, so the same effects carry on when the worker is
            // shown again.
            playable->Object().SetActive(active);
        }
    }
}

FXPlayable* WorkerView::PlayTrail(const Asset<Template>& effect, Vector3 offset) {
    if (!_fxPlayer) {
        return nullptr;
    }
    return _fxPlayer->Play(effect, std::make_shared<TransformPositionWithOffsetProvider>(Object(), offset), -1);
}

// The position is fixed at the call, and the effect is not kept, so hiding the worker later does
// not touch it.
void WorkerView::PlayFlash(const Asset<Template>& effect, Vector3 position) {
    if (_fxPlayer) {
        _fxPlayer->Play(effect, std::make_shared<VectorPositionProvider>(position), -1);
    }
}

void WorkerView::ShowTeleportationEffect() {
    if (_teleportEffect && *_teleportEffect) {
        // Where the worker vanished: it does not follow it.
        PlayFlash(*_teleportEffect, GetPosition());
    }
}

void WorkerView::ShowBoosterEffect(Vector3 position) {
    if (_boosterInteractEffect && *_boosterInteractEffect) {
        PlayFlash(*_boosterInteractEffect, position);
    }
}

void WorkerView::ShowMovementBoostEffect(bool show, bool withDelay) {
    if (!show) {
        // Also calls off a delayed start: a routine that wakes to a cleared flag starts nothing.
        _isBoostPending = false;
        if (FXPlayable* boost = _boosterPlayable.Get()) {
            boost->Stop();
            _boosterPlayable = {};
            SetShadowOpaque(true);
        }
        return;
    }
    // A call while a boost is running or waiting is ignored, even one without delay, so two trails
    // never run together.
    if (!_boosterRunEffect || !*_boosterRunEffect || _boosterPlayable || _isBoostPending) {
        return;
    }
    if (withDelay) {
        _isBoostPending = true;
        StartRoutine(ShowBoostLater());
        return;
    }
    // Behind the figure, which it trails.
    FXPlayable* boost = PlayTrail(*_boosterRunEffect, Vector3{0, 0, 1});
    if (boost == nullptr) {
        return;
    }
    _boosterPlayable = boost;
    SetShadowOpaque(false);
    // `SetVisibility` reaches only the effects that exist when it is called. A boost begun while
    // the worker is hidden is therefore switched off here, and showing the worker switches it on.
    if (_isInvisible) {
        boost->Object().SetActive(false);
    }
}

Routine WorkerView::ShowBoostLater() {
    co_await RealSeconds(BoostEffectDelay);
    if (_isBoostPending) {
        // Cleared before the call, which would otherwise take the boost as still waiting and
        // return at once.
        _isBoostPending = false;
        ShowMovementBoostEffect(true, false);
    }
}

void WorkerView::SetShadowOpaque(bool opaque) {
    if (_shadowSpriteRenderer) {
        // Works through the colour's alpha, while `SetVisibility` uses the enabled flag. The two
        // stay independent: showing a boosted worker does not bring its shadow back.
        _shadowSpriteRenderer->SetColor(Color{1, 1, 1, opaque ? 1.0f : 0.0f});
    }
}

void WorkerView::SetSkin(const SkeletonSkin& skin) {
    // The controller is absent without a facade, and present but unready when one of the three
    // figures was not found.
    if (!_workerSkinController || !_workerSkinController->IsInitialized()) {
        return;
    }
    const int index = _workerFacade->GetWorkerIndex();
    if (_gameManager->GetCurrentState() == GameState::LevelLoading) {
        // The routine keeps a pointer to the skin, not a copy, so the caller's skin must live
        // until the third frame from now. The index is read beforehand and stays the same
        // throughout.
        StartRoutine(ApplySkinOverFrames(&skin, index));
        return;
    }
    _workerSkinController->SetSkin(skin, index);
}

Routine WorkerView::ApplySkinOverFrames(const SkeletonSkin* skin, int index) {
    // Each figure starts afresh: spread over the loading frames, that costs no frame its smoothness.
    co_await NextFrame();
    // One figure a frame, beginning with the one that `Construct` turns to; until the third frame,
    // old and new looks stand side by side.
    _workerSkinController->SetSkinDOwnRight(*skin, index);
    co_await NextFrame();
    _workerSkinController->SetSkinDown(*skin, index);
    co_await NextFrame();
    _workerSkinController->SetSkinUp(*skin, index);
    // The setters above send no signal, so it is fired once here, after the last figure.
    _workerSkinController->OnSkinChanged();
}

const ComponentType<WorkerView> workerViewType;

}  // namespace Game
