#pragma once

#include "scripting/actions/tutorial/tutorial_step_action.h"

namespace Game {

class UIGameCanvas;

/// A step on one object of the map whose second opening is on a counter of the HUD, which it finds through the
/// level's canvas.
class TutorialHudStepAction : public TutorialStepAction {
public:
    GraphParam<SceneObject*> TargetObject;
    TutorialWindow::EState Enum;
    ArrowTutorial::EArrowType Arrow = ArrowTutorial::EArrowType::DownRight;

    void Describe(Fields& fields) override;
    void Reset() override { TargetObject = {}; }

protected:
    explicit TutorialHudStepAction(TutorialWindow::EState kind) : Enum(kind) {}

    void ResolveServices(DiContainer& container) override;
    void DropServices() override { _uiGameCanvas = nullptr; }

    UIGameCanvas* _uiGameCanvas = nullptr;
};

}  // namespace Game
