#pragma once

#include "scripting/actions/tutorial/tutorial_step_action.h"

namespace Game {

class UIGameCanvas;

/// A step on an object that a goal counts, with a second opening on that goal's counter in the HUD.
///
///     - TutorialGoalFSMProvider: {FSMMessage: tutorial.level1.goal, Enum: Goal, TargetObject: ../Objects/stump}
class TutorialGoalFSMProvider final : public TutorialStepAction {
public:
    GraphParam<SceneObject*> TargetObject;
    TutorialWindow::EState Enum = TutorialWindow::EState::AnyClick;
    ArrowTutorial::EArrowType Arrow = ArrowTutorial::EArrowType::DownRight;

    void Describe(Fields& fields) override;
    void Reset() override { TargetObject = {}; }
    void OnEnter() override;

private:
    void ResolveServices(DiContainer& container) override;
    void DropServices() override { _uiGameCanvas = nullptr; }

    UIGameCanvas* _uiGameCanvas = nullptr;
};

}  // namespace Game
