#pragma once

#include "engine/graph/graph_action.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

/// A script action that announces one switch of the level on its bus, on or off, and finishes at once. Without a bus
/// it only finishes. A subclass holds the switch's field and says what it announces.
class SignalSwitchAction : public GraphAction, public ITutorialProvider, public Owner {
public:
    void SetOption(DiContainer& container) override;
    void Dispose() override { _signalBus = nullptr; }
    void OnEnter() override;

protected:
    virtual void Announce(SignalBus& bus) const = 0;

private:
    SignalBus* _signalBus = nullptr;
};

}  // namespace Game
