#pragma once

#include "scripting/actions/tutorial/tutorial_step_action.h"

namespace Game {

/// A step on two objects at once, each with its own hand: done when both have a task (`IsTargetClick`), or on a touch
/// anywhere.
///
///     - TutorialTwoObjectFSMProvider: {FirstTargetObject: ../Objects/bush, SecondTargetObject: ../Objects/woodpile}
class TutorialTwoObjectFSMProvider final : public TutorialStepAction {
public:
    GraphParam<SceneObject*> FirstTargetObject;
    GraphParam<SceneObject*> SecondTargetObject;
    bool IsTargetClick = true;
    ArrowTutorial::EArrowType FirstArrow = ArrowTutorial::EArrowType::DownRight;
    ArrowTutorial::EArrowType SecondArrow = ArrowTutorial::EArrowType::DownRight;

    void Describe(Fields& fields) override;
    void Reset() override { FirstTargetObject = {}; }
    void OnEnter() override;
};

}  // namespace Game
