/*
 * Sets up a map object from its loaded fields and keeps it in the depth order while it lives.
 * Construct settles the goal tag, the visuals and the screen; Initialize then registers with the
 * align manager, and OnDestroy withdraws. That manager is optional: without one, these steps and
 * Realign are skipped.
 */
#include "level/vocabulary/map_entity.h"

#include "engine/animation/figure_renderer.h"
#include "engine/data/fields.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "level/sublevels/sub_level_manager.h"
#include "map/view/i_align_manager.h"

namespace Game {

void MapEntity::Describe(Fields& fields) {
    fields("BlankSprite", BlankSprite);
    fields("VisibleBlankSprite", VisibleBlankSprite);
    fields("GoalTag", GoalTag);
    fields("Layer", Layer);
    fields("IsStatic", IsStaticObject);
}

void MapEntity::Construct() {
    GoalTag = ResolveGoalTag();
    if (VisibleBlankSprite && BlankSprite) {
        HideDetailedVisuals();
    }
    const Vector3 position = Object().GetPosition();
    // Both fields start from the position at construction. SetSubLevelType changes only the first,
    // so the starting screen stays on record.
    _subLevelType = SubLevelManager::GetSubLevelTypeForObject(position.X, position.Y);
    _initSubLevelType = _subLevelType;
}

const std::string& MapEntity::ResolveGoalTag() const {
    return GoalTag.empty() ? Object().GetTag() : GoalTag;
}

void MapEntity::Initialize() {
    if (_alignManager) {
        _alignManager->Register(*this);
    }
}

void MapEntity::Realign() {
    if (_alignManager) {
        _alignManager->Realign(*this);
    }
}

void MapEntity::OnDestroy() {
    if (_alignManager) {
        _alignManager->Unregister(*this);
    }
}

void MapEntity::HideDetailedVisuals() {
    // Inactive children are included, or a part activated later would show its detail beside the
    // blank sprite.
    for (FigureRenderer* figure : Object().GetComponentsInChildren<FigureRenderer>(Inactive::Include)) {
        figure->SetEnabled(false);
    }
    // The blank sprite itself lies on the object's own node.
    for (SpriteRenderer* sprite : Object().GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        if (&sprite->Object() != &Object()) {
            sprite->SetEnabled(false);
        }
    }
}

}  // namespace Game
