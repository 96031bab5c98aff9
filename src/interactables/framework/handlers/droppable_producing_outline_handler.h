#pragma once

#include "interactables/framework/handlers/outline_handler.h"

namespace Game {

class IBuildingManager;

/// The outline of a producer that takes a dropped worker: in that state it shows green, never red, while it has room
/// for one more and a worker can walk there from its home and back.
class DroppableProducingOutlineHandler final : public OutlineHandler {
public:
    void Initialize() override;

protected:
    void CheckOutline() override;
    int GetWorkerCount() const override;

private:
    bool IsDroppableNow() const;
    void OnPathChanged();

    Inject<IBuildingManager> _buildingManager;
    bool _isPathToHome = false;
};

}  // namespace Game
