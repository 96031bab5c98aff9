#pragma once

#include "interactables/framework/providers/worker_handler_provider.h"
#include "interactables/framework/state_controller.h"
#include "map/buildings/worker_position_provider.h"

namespace Game {

/// An object that several workers work at fixed spots. Every finished interaction advances it, whatever its state.
class SeveralWorkerStateController final : public StateController,
                                           public IWorkerPositionProvider,
                                           public IWorkerHandlerProvider {
public:
    void ToEndState() override;
    void OnInteractionFinished(int multiplier) override;
    /// What every state still gives at a win, in state order.
    ResourceStacks GetGiveResources() const override;

    /// Three spots at the object itself when the current state has none.
    std::vector<Vector3> GetWorkerPositions() const override;
    Vector3 GetWorkerPosition(int number) const override;
    Vector3 GetWorkerPosition(const IWorker& worker) const override;
    int GetCurrentWorkerCount() const override;
    IWorker* GetWorker() const override;
    Vector3 GetWorkerSpawnPosition() const override;
};

}  // namespace Game
