#pragma once

#include <string>

#include "engine/graph/graph_action.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

class IWorkerManager;

/// Branches on whether the level has at least so many workers.
///
///     - CheckWorkerCount: {WorkersCount: 2, SendTrueEvent: ENOUGH, SendFalseEvent: HIRE}
class CheckWorkerCount final : public GraphAction, public ITutorialProvider, public Owner {
public:
    int WorkersCount = 0;
    std::string SendTrueEvent;
    std::string SendFalseEvent;

    void Describe(Fields& fields) override;
    void SetOption(DiContainer& container) override;
    void Dispose() override { _workerManager = nullptr; }
    void OnEnter() override;

private:
    IWorkerManager* _workerManager = nullptr;
};

}  // namespace Game
