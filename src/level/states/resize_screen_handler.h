#pragma once

#include "core/prelude.h"

namespace Game {

/// Announces every change of the screen's size, once, after the frame's updates.
class ResizeScreenHandler final : public Service, public ILateTickable {
public:
    void LateTick() override;

private:
    void Construct() override;

    Vector2 _size;

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
