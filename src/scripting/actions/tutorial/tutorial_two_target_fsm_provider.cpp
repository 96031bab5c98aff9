/*
 * Shows a tutorial step that points at two map objects: the first is handed over as the object
 * itself, the second as a point on the level canvas. The canvas is resolved beforehand and the
 * targets are read on entry.
 */
#include "scripting/actions/tutorial/tutorial_two_target_fsm_provider.h"

#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "fx/drops/level_canvas_points.h"
#include "level/vocabulary/map_entity.h"
#include "ui/level/canvas/ui_game_canvas.h"

namespace Game {

namespace {

const GraphActionType<TutorialTwoTargetFSMProvider> tutorialTwoTargetFSMProviderType;

}  // namespace

void TutorialTwoTargetFSMProvider::Describe(Fields& fields) {
    TutorialStepAction::Describe(fields);
    fields("OneTargetObject", OneTargetObject);
    fields("TwoTargetObject", TwoTargetObject);
    fields("Enum", Enum);
}

void TutorialTwoTargetFSMProvider::Reset() {
    // Enum is not touched here and keeps its value.
    OneTargetObject = {};
    TwoTargetObject = {};
}

void TutorialTwoTargetFSMProvider::ResolveServices(DiContainer& container) {
    _uiGameCanvas = container.TryResolve<UIGameCanvas>();
}

void TutorialTwoTargetFSMProvider::OnEnter() {
    PrepareDone();
    SceneObject* first = OneTargetObject.Get(Variables());
    SceneObject* second = TwoTargetObject.Get(Variables());
    // Only the first target must carry a MapEntity; the second needs just a position. If a check
    // fails, no step is shown.
    if (!first || !second || !first->GetComponent<MapEntity>() || !_uiGameCanvas) {
        return;
    }
    // Computed once on entry, so the arrow's point does not follow a second target that moves
    // later.
    const Vector3 secondPoint = LevelCanvasPoints::MapToCanvas(_uiGameCanvas->Object(), second->GetPosition());
    ShowStep({Message(), Enum, first, ArrowTutorial::EArrowType::DownRight, GetDone(), secondPoint,
              ArrowTutorial::EArrowType::DownRight});
}

}  // namespace Game
