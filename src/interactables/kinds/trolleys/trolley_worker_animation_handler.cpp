/*
 * Drives one seat through a climb and back to rest. PrePlay hides everything, Play picks the
 * figure for the worker's skin and runs one clip, and Stop hides that figure and shows the idle
 * object. SetState has to come before Play, because it decides whether the seat shifts.
 */
#include "interactables/kinds/trolleys/trolley_worker_animation_handler.h"

#include "engine/animation/figure_player.h"
#include "engine/data/fields.h"
#include "engine/math/codecs.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/kinds/staircases/simple_animation_handler.h"

namespace Game {

const ComponentType<TrolleyWorkerAnimationHandler> trolleyWorkerAnimationHandlerType;

void TrolleyWorkerAnimationHandler::Describe(Fields& fields) {
    fields("_animation", _animation);
    fields("_animationSuper", _animationSuper);
    fields("_idle", _idle);
    fields("_trolleyPosition", _trolleyPosition);
    fields("_positionOffset", _positionOffset);
}

void TrolleyWorkerAnimationHandler::OnCreate() {
    _defaultLocalPosition = Object().GetLocalPosition();
}

void TrolleyWorkerAnimationHandler::PrePlay() {
    for (Engine::FigurePlayer* figure : {_animation, _animationSuper}) {
        if (figure != nullptr) {
            figure->Object().SetActive(false);
        }
    }
    if (_idle != nullptr) {
        _idle->SetActive(false);
    }
}

void TrolleyWorkerAnimationHandler::Play(std::function<void()> onEnd, const std::vector<std::string>& clips,
                                         const std::string& skin) {
    if (clips.empty()) {
        onEnd();
        return;
    }
    // Only a climb out shifts the seat. The shift adds to the current position, so Stop has to run
    // between two such clips or the offsets add up.
    if (!_isEnter) {
        const Vector3 shift = _trolleyPosition == EPosition::Up ? _positionOffset : -_positionOffset;
        Object().SetLocalPosition(Object().GetLocalPosition() + shift);
    }
    Engine::FigurePlayer* figure = FigureForSkin(_animation, _animationSuper, skin);
    // A caller waits for onEnd, so it is also called when no clip could start; otherwise the
    // worker's task queue would hang.
    if (!PlayFigureOnce(figure, *this, {clips.front()}, skin, onEnd)) {
        onEnd();
        return;
    }
    _activeAnimation = figure;
    if (_idle != nullptr) {
        _idle->SetActive(false);
    }
}

void TrolleyWorkerAnimationHandler::Stop() {
    // The climb-in flag lasts for one clip: after a Stop the seat counts as climbing out until
    // SetState says otherwise.
    _isEnter = false;
    Object().SetLocalPosition(_defaultLocalPosition);
    if (_idle != nullptr) {
        _idle->SetActive(true);
    }
    if (_activeAnimation != nullptr) {
        _activeAnimation->Object().SetActive(false);
    }
}

}  // namespace Game
