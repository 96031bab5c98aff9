#pragma once

#include "level/vocabulary/level_enums.h"
#include "scripting/actions/tutorial/tutorial_step_action.h"

namespace Game {

class IWorkerManager;

/// A step on a worker of the level: done when the player touches it.
///
///     - TutorialWorkerFSMProvider: {FSMMessage: tutorial.worker, WorkerType: Worker}
class TutorialWorkerFSMProvider final : public TutorialStepAction {
public:
    EWorkerType WorkerType = EWorkerType::Worker;
    ArrowTutorial::EArrowType Arrow = ArrowTutorial::EArrowType::DownRight;

    void Describe(Fields& fields) override;
    void OnEnter() override;

private:
    void ResolveServices(DiContainer& container) override;
    void DropServices() override { _workerManager = nullptr; }

    IWorkerManager* _workerManager = nullptr;
};

}  // namespace Game
