/*
 * Places a pooled marker at a given anchored position and switches it on and off as the pool hands
 * it out and takes it back.
 */
#include "ui/level/tutorial/tutorial_timebar.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Game {

const ComponentType<TutorialTimebar> tutorialTimebarType;

void TutorialTimebar::Construct() {
    _rect = &RectTransform::Of(Object());
}

void TutorialTimebar::OnSpawn(Vector3 position) {
    _rect->SetAnchoredPosition({position.X, position.Y});
    Object().SetActive(true);
}

void TutorialTimebar::OnDespawn() {
    Object().SetActive(false);
}

}  // namespace Game
