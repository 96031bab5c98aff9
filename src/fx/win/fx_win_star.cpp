/*
 * Remembers a star's anchors when it is made and puts them back on despawn along with scale and
 * rotation, so each use of a pooled star starts alike.
 */
#include "fx/win/fx_win_star.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Game {

void FXWinStar::Construct() {
    _rectTransform = &Object().RequireComponent<RectTransform>();
    _anchorMin = _rectTransform->GetAnchorMin();
    _anchorMax = _rectTransform->GetAnchorMax();
}

void FXWinStar::OnSpawn(Vector3 position) {
    Object().SetActive(true);
    Object().SetPosition(position);
}

void FXWinStar::OnDespawn() {
    Object().SetActive(false);
    // Users can reach the anchors through GetRectTransform, so changed ones must not carry over.
    _rectTransform->SetAnchors(_anchorMin, _anchorMax);
    Object().SetLocalScale({1, 1, 1});
    Object().SetLocalRotation(0);
}

const ComponentType<FXWinStar> fxWinStarType;

}  // namespace Game
