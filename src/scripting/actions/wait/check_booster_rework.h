#pragma once

#include <string>

#include "engine/graph/graph_action.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

class BoosterManager;

/// Branches on the test group of the reworked boosters.
///
///     - CheckBoosterRework: {SendTrueEvent: REWORK, SendFalseEvent: CLASSIC}
class CheckBoosterRework final : public GraphAction, public ITutorialProvider, public Owner {
public:
    std::string SendTrueEvent;
    std::string SendFalseEvent;

    void Describe(Fields& fields) override;
    void SetOption(DiContainer& container) override;
    void Dispose() override { _boosterManager = nullptr; }
    void OnEnter() override;

private:
    BoosterManager* _boosterManager = nullptr;
};

}  // namespace Game
