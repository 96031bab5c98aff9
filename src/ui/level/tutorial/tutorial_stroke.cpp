/*
 * Swaps a ring between its dotted and solid looks and keeps its state in step with what is shown:
 * spawning starts it dotted, NextState turns it solid, despawning hides it for the pool.
 */
#include "ui/level/tutorial/tutorial_stroke.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"

namespace Game {

const ComponentType<TutorialStroke> tutorialStrokeType;

void TutorialStroke::Describe(Fields& fields) {
    fields("Solid", _solid);
    fields("Dotted", _dotted);
}

void TutorialStroke::Construct() {
    // Neither look may take taps, or the ring would catch the touch meant for the target under it.
    for (SceneObject* look : {_solid, _dotted}) {
        look->ForEachInTree([](SceneObject& object) {
            if (auto* graphic = object.GetComponent<Engine::Graphic>()) {
                graphic->TakesTaps = false;
            }
        });
    }
    _solid->SetActive(false);
    _dotted->SetActive(true);
}

void TutorialStroke::Restart(SceneObject& look) {
    // The look's own animation starts from its first frame whenever it comes back.
    look.SetActive(false);
    look.SetActive(true);
}

void TutorialStroke::Reinitialize(Vector3 position, Vector3 scale) {
    Object().SetPosition(position);
    Object().SetLocalScale(scale);
    _solid->SetActive(false);
    Restart(*_dotted);
    _state = EState::Dotted;
    Object().SetActive(true);
}

void TutorialStroke::NextState() {
    // A second miss finds the ring solid and stops here, so the solid animation is not started
    // over.
    if (_state != EState::Dotted) {
        return;
    }
    _dotted->SetActive(false);
    Restart(*_solid);
    _state = EState::Solid;
}

void TutorialStroke::OnDespawn() {
    Object().SetActive(false);
    Object().SetLocalScale({0, 0, 0});
    _state = EState::None;
}

}  // namespace Game
