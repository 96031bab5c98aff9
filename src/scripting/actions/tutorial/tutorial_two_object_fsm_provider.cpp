/*
 * Shows one step on two objects, with IsTargetClick choosing between the two kinds of two-object
 * step. Only the first object decides whether the step shows.
 */
#include "scripting/actions/tutorial/tutorial_two_object_fsm_provider.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "level/vocabulary/map_entity.h"

namespace Game {

namespace {

const GraphActionType<TutorialTwoObjectFSMProvider> tutorialTwoObjectFSMProviderType;

}  // namespace

void TutorialTwoObjectFSMProvider::Describe(Fields& fields) {
    TutorialStepAction::Describe(fields);
    fields("FirstTargetObject", FirstTargetObject);
    fields("SecondTargetObject", SecondTargetObject);
    fields("IsTargetClick", IsTargetClick);
    fields("FirstArrow", FirstArrow);
    fields("SecondArrow", SecondArrow);
}

void TutorialTwoObjectFSMProvider::OnEnter() {
    using enum TutorialWindow::EState;
    PrepareDone();
    SceneObject* first = FirstTargetObject.Get(Variables());
    // Returning here leaves the action unfinished. The second object gets no such check and is
    // handed on as it is, even if it is null.
    if (!first || !first->GetComponent<MapEntity>()) {
        return;
    }
    ShowStep({Message(), IsTargetClick ? TwoObjectTargetClick : TwoObjectAnyClick, first, FirstArrow, GetDone(),
              SecondTargetObject.Get(Variables()), SecondArrow});
}

}  // namespace Game
