/*
 * Fades an overlay in and out and keeps it on its target in between. Show and Hide share one
 * tween, _fade, and each kills the running one before it starts its own.
 */
#include "ui/framework/canvas/circle_fade_upperground.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

namespace Game {

const ComponentType<CircleFadeUpperground> circleFadeUppergroundType;

void CircleFadeUpperground::OnCreate() {
    Group();
    Object().SetActive(false);
}

// Built at first need, transparent and letting input through, so callers need not rely on OnCreate
// having run.
Engine::CanvasGroup& CircleFadeUpperground::Group() {
    if (!_images) {
        _images = &Object().AddComponent<Engine::CanvasGroup>();
        _images->SetAlpha(0);
        _images->BlocksInput = false;
        _images->Interactable = false;
    }
    return *_images;
}

void CircleFadeUpperground::Show(SceneObject* target, float time, float value) {
    _target = target;
    Object().SetActive(true);
    // Without a target the overlay keeps its last position.
    if (target) {
        Object().SetPosition(target->GetPosition());
    }
    Group().BlocksInput = true;
    // A fade-out still under way must not hide the overlay that shows again.
    _fade.Kill();
    _fade = Tweens::Fade(this, &Group(), value, time);
    _isShowing = true;
}

void CircleFadeUpperground::OnUpdate() {
    if (_isShowing) {
        if (SceneObject* target = _target.Get()) {
            Object().SetPosition(target->GetPosition());
        }
    }
}

void CircleFadeUpperground::Hide(float fadeTime) {
    _fade.Kill();
    // Input stays blocked and the target is still followed during the fade; only its completion
    // turns the overlay off.
    _fade = Tweens::Fade(this, &Group(), 0, fadeTime).OnComplete([this] {
        Group().BlocksInput = false;
        Object().SetActive(false);
        _isShowing = false;
    });
}

}  // namespace Game
