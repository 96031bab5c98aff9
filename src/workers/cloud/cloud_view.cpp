/*
 * Keeps the cloud's one figure in view: directions are stored, but the same group is turned on for
 * each of them.
 */
#include "workers/cloud/cloud_view.h"

#include "engine/scene/component_type.h"

namespace Game {

void CloudView::Construct() {
    WorkerView::Construct();
    SetDirection(eDirection::Bottom);
}

void CloudView::SetDirection(eDirection direction) {
    _direction = direction;
    // A hidden cloud only records the direction; SetVisibility turns the figure on later.
    if (GetVisibility()) {
        EnableGroups(false, false, true);
    }
}

void CloudView::SetVisibility(bool visible) {
    WorkerView::SetVisibility(visible);
    if (visible) {
        SetDirection(eDirection::Bottom);
    }
}

const ComponentType<CloudView> cloudViewType;

}  // namespace Game
