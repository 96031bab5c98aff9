#pragma once

#include "core/prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class StorageStateController;

/// Shows how many portions a storage has left by one picture for each count: stone k for k portions.
class StorageCounter final : public Component {
public:
    void UpdateCount();

protected:
    void Construct() override;

private:
    Inject<StorageStateController> _parentStateController;
    InjectAll<SpriteRenderer> _stones{"CounterStones"};
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
