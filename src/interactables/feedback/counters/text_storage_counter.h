#pragma once

#include "core/prelude.h"

namespace Engine {
class Text;
}

namespace Game {

class StateController;

/// Writes how much an object has left to hand out: the units or the portions of a storage, or what the states ahead
/// of a forward-moving object still give.
class TextStorageCounter final : public Component {
public:
    enum class ECountMode { Stacks, Resources };

    void UpdateCount();

protected:
    void Construct() override;

private:
    Inject<StateController> _parentStateController;
    Inject<SignalBus> _signalBus;
    Inject<Text> _text{"CounterText"};
    Inject<ECountMode> _countMode{"CounterMode"};
};

}  // namespace Game
