#pragma once

#include "engine/graph/graph_action.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

/// Switches the input service's refusal of every tap on a level object on (`Toggle`) or off.
///
///     - InputBlockToggle: {Toggle: true}
class InputBlockToggle final : public GraphAction, public ITutorialProvider, public Owner {
public:
    bool Toggle = false;

    void Describe(Fields& fields) override;
    void SetOption(DiContainer& container) override;
    void Dispose() override { _signalBus = nullptr; }
    void OnEnter() override;

private:
    SignalBus* _signalBus = nullptr;
};

}  // namespace Game
