#pragma once

#include <string>

#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"

namespace Engine {

/// Waits so many seconds of game time (or of real time, `Unscaled`), then finishes and sends `Event`, if it names one.
///
///     - Wait: {Seconds: 1.5, Event: DONE}
class Wait final : public GraphAction {
public:
    GraphParam<float> Seconds = 1.0f;
    bool Unscaled = false;
    std::string Event;

    void Describe(Fields& fields) override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    float _left = 0;
};

/// Sends an event to its own graph or, with `To`, to another one, after `Delay` seconds of game time (at once for 0),
/// and finishes.
///
///     - SendEvent: {Event: ON_GAME_STARTED, To: ../Tutorial}
class SendEvent final : public GraphAction {
public:
    std::string Event;
    StateGraph* To = nullptr;
    GraphParam<float> Delay = 0.0f;

    void Describe(Fields& fields) override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Send();

    float _left = 0;
};

}  // namespace Engine
