#pragma once

#include "scripting/actions/tutorial/tutorial_step_action.h"

namespace Game {

class IWorkerManager;

/// The lesson on dragging: a hand on the level's droppable worker and one on where it goes; done once it is there.
///
///     - TutorialDragAndDropFSMProvider: {FSMMessage: tutorial.drag, DropTargetObject: ../Objects/raft}
class TutorialDragAndDropFSMProvider final : public TutorialStepAction {
public:
    GraphParam<SceneObject*> DropTargetObject;

    void Describe(Fields& fields) override;
    void Reset() override { DropTargetObject = {}; }
    void OnEnter() override;

private:
    void ResolveServices(DiContainer& container) override;
    void DropServices() override { _workerManager = nullptr; }

    IWorkerManager* _workerManager = nullptr;
};

}  // namespace Game
