/*
 * Grows or shrinks a round window in an image by moving a radius and passing it to the material.
 * Start sets the first radius, Update is called until it returns true, and Stop follows.
 */
#include "content/transitions/circle_transition.h"

#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/math/scalar.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/images/image.h"

namespace Game {

void CircleTransition::Start() {
    _image.Object().SetActive(true);
    _image.Material.SetFloat("_Alpha", 1);
    _currentRadius = _settings.FromRadius;
    PushParameters();
    // Only an opening circle lifts the cover; a closing one leaves it as it is.
    if (_settings.ToRadius > _settings.FromRadius) {
        LiftCover();
    }
}

void CircleTransition::LiftCover() {
    // The image is the cover's colour but for the window, so the cover may go at once.
    if (_cover == nullptr || !_cover->Object().IsActiveSelf()) {
        return;
    }
    _cover->SetAlpha(0);
    _cover->Interactable = false;
    _cover->BlocksInput = false;
    _cover->Object().SetActive(false);
}

bool CircleTransition::Update() {
    // The frame that uses up the delay does not move the circle yet: with 0.1 left and frames of
    // 0.06, movement starts on the third.
    if (_settings.StartDelay > 0) {
        _settings.StartDelay -= Time::Delta();
        return false;
    }
    const bool isDone = MoveRadius();
    PushParameters();
    return isDone;
}

void CircleTransition::Stop() {
    // A circle closed to 0 keeps its image active, so the screen stays covered.
    if (!Approximately(_settings.ToRadius, 0)) {
        _image.Object().SetActive(false);
    }
}

bool CircleTransition::MoveRadius() {
    // The end is reported one update after the radius arrives, so the final size is shown first.
    if (Approximately(_currentRadius, _settings.ToRadius)) {
        _currentRadius = _settings.ToRadius;
        return true;
    }
    _currentRadius = MoveTowards(_currentRadius, _settings.ToRadius, Time::Delta() * _settings.Speed);
    return false;
}

void CircleTransition::PushParameters() {
    // Without a camera the radius still moves, so the transition can end.
    if (!_interfaceCamera) {
        return;
    }
    const Vector2 centre = _interfaceCamera->WorldToViewport({_settings.Position.X, _settings.Position.Y, 0});
    const Vector2 origin = _interfaceCamera->WorldToViewport({0, 0, 0});
    // The radius is measured per axis because the viewport runs from 0 to 1 both ways: in an
    // orthographic view 16 wide and 8 high, radius 2 gives 0.125 and 0.25.
    const Vector2 edge = _interfaceCamera->WorldToViewport({_currentRadius, _currentRadius, 0});
    _image.Material.SetVector("_Position",
                              {centre.X, centre.Y, std::abs(origin.X - edge.X), std::abs(origin.Y - edge.Y)});
}

}  // namespace Game
