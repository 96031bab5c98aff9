#pragma once

#include "core/prelude.h"

namespace Engine {
class Text;
}

namespace Game {

class ForwardStateController;
class StateController;

/// Writes how much an object has left to hand out: the units or the portions of a storage, or what the states ahead
/// of a forward-moving object still give.
class TextStorageCounter final : public Component {
public:
    enum class ECountMode { Stacks, Resources };

    void UpdateCount();

    /// What the states ahead of a forward-moving object still give: the current gift's first stack times their number;
    /// 0 when the current state gives nothing.
    static int GetRestCountFromForwardStateController(const ForwardStateController& controller);
    /// The states ahead while the current one gives something, else 0.
    static int GetRestStacksCountFromForwardStateController(const ForwardStateController& controller);

protected:
    void Construct() override;

private:
    Inject<StateController> _parentStateController;
    Inject<SignalBus> _signalBus;
    Inject<Text> _text{"CounterText"};
    Inject<ECountMode> _countMode{"CounterMode"};
};

}  // namespace Game
