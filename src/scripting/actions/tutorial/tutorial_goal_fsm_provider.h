#pragma once

#include "scripting/actions/tutorial/tutorial_hud_step_action.h"

namespace Game {

/// A step on an object that a goal counts, with a second opening on that goal's counter in the HUD.
///
///     - TutorialGoalFSMProvider: {FSMMessage: tutorial.level1.goal, Enum: Goal, TargetObject: ../Objects/stump}
class TutorialGoalFSMProvider final : public TutorialHudStepAction {
public:
    TutorialGoalFSMProvider() : TutorialHudStepAction(TutorialWindow::EState::AnyClick) {}

    void OnEnter() override;
};

}  // namespace Game
