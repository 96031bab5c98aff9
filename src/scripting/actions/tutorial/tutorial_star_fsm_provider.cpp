/*
 * Shows a step of the Star kind with no map object, just the message key and an arrow type read
 * from the data.
 */
#include "scripting/actions/tutorial/tutorial_star_fsm_provider.h"

#include "engine/data/fields.h"

namespace Game {

namespace {

const GraphActionType<TutorialStarFSMProvider> tutorialStarFSMProviderType;

}  // namespace

void TutorialStarFSMProvider::Describe(Fields& fields) {
    TutorialStepAction::Describe(fields);
    fields("Arrow", Arrow);
}

void TutorialStarFSMProvider::OnEnter() {
    PrepareDone();
    ShowStep({Message(), TutorialWindow::EState::Star, static_cast<SceneObject*>(nullptr), Arrow, GetDone()});
}

}  // namespace Game
