#pragma once

#include "scripting/actions/tutorial/tutorial_step_action.h"

namespace Game {

class UIGameCanvas;

/// A step with openings on two objects of the map, for the kinds that read a point as their second place (`Goal`,
/// `Resource`, `GoalAnyClick`).
///
///     - TutorialTwoTargetFSMProvider: {OneTargetObject: ../Objects/stump, TwoTargetObject: ../Objects/storehouse}
class TutorialTwoTargetFSMProvider final : public TutorialStepAction {
public:
    GraphParam<SceneObject*> OneTargetObject;
    GraphParam<SceneObject*> TwoTargetObject;
    TutorialWindow::EState Enum = TutorialWindow::EState::AnyClick;

    void Describe(Fields& fields) override;
    void Reset() override;
    void OnEnter() override;

private:
    void ResolveServices(DiContainer& container) override;
    void DropServices() override { _uiGameCanvas = nullptr; }

    /// Points of the map reach the window through the level's canvas.
    UIGameCanvas* _uiGameCanvas = nullptr;
};

}  // namespace Game
