#pragma once

#include "scripting/actions/tutorial/tutorial_hud_step_action.h"

namespace Game {

/// A step on what an object costs: a second opening on the HUD counter of the first resource it needs, which shows for
/// the step and goes again after it.
///
///     - TutorialHintAndResourceFSMProvider: {FSMMessage: tutorial.level1.cost, TargetObject: ../Objects/stump}
class TutorialHintAndResourceFSMProvider final : public TutorialHudStepAction {
public:
    TutorialHintAndResourceFSMProvider() : TutorialHudStepAction(TutorialWindow::EState::Resource) {}

    void OnEnter() override;
};

}  // namespace Game
