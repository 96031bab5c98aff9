/*
 * Drives a gauge through two images and a canvas group: fill goes to one image, visibility to the
 * group's alpha, and the place on the map to a WorldPoint that is followed on each late update.
 * Construct must run before the visibility calls, as it sets the group they use.
 */
#include "ui/level/bars/generic_bar.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/images/image.h"
#include "engine/ui/rect_transform.h"

namespace Game {

const ComponentType<ProducingBar> producingBarType;
const ComponentType<WorkerProducingBar> workerProducingBarType;
const ComponentType<RoundBar> roundBarType;
const ComponentType<RestoreableBar> restoreableBarType;

void GenericBar::Describe(Fields& fields) {
    fields("Fill", _fill);
    fields("Image", _image);
}

void GenericBar::Construct() {
    _canvasGroup = &Object().GetOrAddComponent<Engine::CanvasGroup>();
    _canvasGroup->BlocksInput = false;
}

void GenericBar::Visible() {
    _canvasGroup->SetAlpha(1);
}

void GenericBar::Unvisible() {
    _canvasGroup->SetAlpha(0);
}

bool GenericBar::IsVisible() const {
    return _canvasGroup->GetAlpha() > 0;
}

// Switches the whole object, unlike Unvisible, which leaves it active and only clears its alpha.
void GenericBar::Enable(bool trigger) {
    Object().SetActive(trigger);
}

void GenericBar::SetFill(float progress) {
    _fill->SetFillAmount(progress);
}

float GenericBar::GetFill() const {
    return _fill->GetFillAmount();
}

// Placing also empties the bar, so a fill set earlier is lost; set the fill afterwards.
void GenericBar::PlaceAt(Vector3 worldPosition) {
    if (_image != nullptr) {
        _image->Object().SetActive(false);
    }
    SetFill(0);
    _place.Set(Object(), worldPosition);
}

void GenericBar::OnLateUpdate() {
    _place.Follow();
}

}  // namespace Game
