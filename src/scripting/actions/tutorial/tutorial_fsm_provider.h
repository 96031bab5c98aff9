#pragma once

#include "scripting/actions/tutorial/tutorial_step_action.h"

namespace Game {

/// The plain tutorial step: a step of any kind on one object of the map, or without one for the steps on the bonus
/// panel and the timer. With `IsNeedMessage`, a step whose text is missing or listed to skip finishes at once.
///
///     - TutorialFSMProvider: {FSMMessage: tutorial.level1.berries, Enum: TargetClick, TargetObject: ../Objects/bush}
class TutorialFSMProvider final : public TutorialStepAction {
public:
    GraphParam<SceneObject*> TargetObject;
    TutorialWindow::EState Enum = TutorialWindow::EState::AnyClick;
    ArrowTutorial::EArrowType Arrow = ArrowTutorial::EArrowType::DownRight;
    bool WithBonusCancel = true;
    bool IsNeedMessage = true;
    Vector3 _customCenterOffset;
    float _customRadiusIncrement = 0;

    void Describe(Fields& fields) override;
    void Reset() override { TargetObject = {}; }
    void OnEnter() override;

private:
    void ResolveServices(DiContainer& container) override;
    void DropServices() override;

    GameManager* _gameManager = nullptr;
    LocalizationSystem* _localizationSystem = nullptr;
};

}  // namespace Game
