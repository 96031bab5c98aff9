#pragma once

#include "interactables/framework/handlers/multiclick_outline_handler.h"

namespace Game {

class StaircaseEntity;

/// The outline of a staircase: green only when the whole crew that a tap would send is free to go.
class StaircaseOutlineHandler final : public MulticlickOutlineHandler {
protected:
    int GetWorkerCount() const override;

private:
    Inject<StaircaseEntity> _entity;
};

}  // namespace Game
