#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/data/ordered_map.h"
#include "engine/graph/graph_state.h"
#include "engine/graph/graph_value.h"
#include "engine/scene/component.h"

namespace Engine {

/// A script of states on a scene object, written in its data like a stage direction:
///
///     StateGraph:
///       Start: Waiting
///       Variables: {bush: {Object: ../Bush}}
///       States:
///         Waiting: {On: {ON_GAME_STARTED: Greeting}}
///         Greeting:
///           Run: InTurn
///           Do: [{Wait: {Seconds: 0.5}}, {SendEvent: {Event: BUSH_TIME}}]
///           On: {BUSH_TIME: Bush}
///         Bush: {Do: [{TapHint: {Target: "@bush"}}]}
///
/// It enters `Start` before its first update. Events come from its actions, from `SendEvent` and, once every action
/// of a state has finished, "FINISHED"; the active state's transition for an event is taken at once. An event that the
/// active state has no transition for is dropped. The bake checks that every transition and variable is there.
class StateGraph final : public Component {
public:
    /// More transitions than this within one frame means a loop of states that finish at once.
    static constexpr int MaxTransitionsPerFrame = 64;

    std::string Start;
    GraphVariables Variables;
    OrderedMap<std::string, GraphState> States;

    /// Which state is active, and which it became.
    Event<const std::string&> OnStateEntered;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// Whether the active state has a transition for the event, which it then takes.
    bool SendEvent(std::string_view event);
    /// Empty before the start.
    const std::string& GetActiveStateName() const { return _activeName; }
    const GraphState* GetActiveState() const { return _active; }

    /// Every action of every state, in order: for whoever must hand them services.
    template <class Visit>
    void ForEachAction(Visit&& visit) const {
        for (const auto& [name, state] : States) {
            for (const std::unique_ptr<GraphAction>& action : state.Do) {
                visit(*action);
            }
        }
    }

private:
    class Busy;

    void Enter(const std::string& name);
    void Exit();
    /// Runs actions from the turn on until one is still working; false when a transition interrupts.
    bool EnterFromTurn();
    bool EnterAction(GraphAction& action);
    bool UpdateActions();
    bool AreAllFinished() const;
    void RaiseFinishedOnce();
    void TakePendingTransitions();

    const GraphState* _active = nullptr;
    std::string _activeName;
    std::string _pending;
    size_t _turn = 0;
    bool _isBusy = false;
    bool _hasReportedFinished = false;
    int _transitionsThisFrame = 0;
    int64_t _frame = -1;
};

}  // namespace Engine
