#pragma once

#include "scripting/actions/tutorial/tutorial_step_action.h"

namespace Game {

class UIGameCanvas;

/// A step on what an object costs: a second opening on the HUD counter of the first resource it needs, which shows for
/// the step and goes again after it.
///
///     - TutorialHintAndResourceFSMProvider: {FSMMessage: tutorial.level1.cost, TargetObject: ../Objects/stump}
class TutorialHintAndResourceFSMProvider final : public TutorialStepAction {
public:
    GraphParam<SceneObject*> TargetObject;
    TutorialWindow::EState Enum = TutorialWindow::EState::Resource;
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
