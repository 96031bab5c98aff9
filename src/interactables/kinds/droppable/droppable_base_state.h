#pragma once

#include <vector>

#include "interactables/framework/base_state.h"
#include "interactables/framework/providers/droppable_target.h"
#include "interactables/framework/providers/worker_handler_provider.h"

namespace Game {

class IAIFacade;

/// The base of the states that take dropped workers: the list of workers inside, where they stand while inside, and
/// where one taken out is sent.
class DroppableBaseState : public BaseState, public IDroppableTarget, public IWorkerHandlerProvider {
public:
    Game::DroppableSettings DroppableSettings;

    void Describe(Fields& fields) override;

    int GetCurrentWorkerCount() const override { return _currentWorkerCount; }
    /// The worker who came in last; none when it is empty. The bar's cancel button takes that one out, and the
    /// worker's own steps then strike him off the list.
    IWorker* GetWorker() const override;
    /// Where a worker taken out is sent: the state's position and `DroppableSettings.SpawnPosition`.
    Vector3 GetWorkerSpawnPosition() const override;
    bool IsDroppableState() const override { return true; }
    EInputType GetInputType() const override { return EInputType::Droppable; }

    /// Where the n-th worker sent in stands while inside, cycling through `ExitPositions`; the spawn position when
    /// there are none.
    Vector3 GetWorkerExitPosition(int n) const;

protected:
    int _currentWorkerCount = 0;
    std::vector<IAIFacade*> _workers;
};

}  // namespace Game
