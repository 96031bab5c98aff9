#pragma once

#include "interactables/framework/handlers/outline_handler.h"

namespace Game {

/// The outline of a hidden object that takes a dropped worker: in that state it shows only while a worker of its
/// kind is dragged, green while it has room and the stock covers it, red once it is full.
class DroppableOutlineHandler final : public OutlineHandler {
protected:
    void OnWorkerDraged(IAIFacade* facade) override;
    void OnWorkerDroped() override;
    void CheckOutline() override;

private:
    bool _isDragedAvailableWorker = false;
};

}  // namespace Game
