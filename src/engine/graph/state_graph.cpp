/*
 * Runs a graph of states, in which events pick the next state and the active one drives its
 * actions. Every transition passes through `_pending`: `SendEvent` records the target, and
 * `TakePendingTransitions` leaves the old state and enters the new one, after the running action
 * has returned if there is one. Entering and updating actions stop once a target is recorded, so
 * the rest of a state about to be left does not run. A content check looks for wrong state and
 * variable names in the data.
 */
#include "engine/graph/state_graph.h"

#include "engine/assets/content_check.h"
#include "engine/base/console.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/data/json.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"

namespace Engine {

namespace {

const ComponentType<StateGraph> stateGraphType;

/// Every variable that the written data of an action names, with the kind that it is read as.
void CheckReferences(const Json& json, const GraphVariables& variables, const std::string& path) {
    if (json.IsObject() && json.Contains("Variable") && json.Contains("Kind")) {
        const std::string& name = json["Variable"].AsString();
        const GraphValue* value = variables.Find(name);
        if (!value) {
            throw FieldError(path, Format("there is no variable \"{0}\"", name));
        }
        if (EnumName(KindOf(*value)) != json["Kind"].AsString()) {
            throw FieldError(path, Format("\"{0}\" is {1}, not {2}", name, KindOf(*value), json["Kind"].AsString()));
        }
        // A reference is a leaf; its two members hold no further references.
        return;
    }
    if (json.IsObject()) {
        for (const JsonMember& member : json.Members()) {
            CheckReferences(member.Value, variables, path + "." + member.Key);
        }
    } else if (json.IsArray()) {
        for (size_t index = 0; index < json.Size(); ++index) {
            CheckReferences(json[index], variables, Format("{0}[{1}]", path, index));
        }
    }
}

void CheckState(const StateGraph& graph, const std::string& name, const GraphState& state) {
    const std::string path = "States." + name;
    for (const auto& [event, target] : state.On) {
        if (!graph.States.Contains(target)) {
            throw FieldError(path + ".On." + event, Format("there is no state \"{0}\"", target));
        }
    }
    FieldContext context;
    // Writing the actions out shows their references without knowing the fields of each type. A
    // bad one is reported with a path such as States.Idle.Do[0].Wait.Seconds.
    const Json actions = FieldCodec<GraphActionList>::Write(state.Do, context);
    CheckReferences(actions, graph.Variables, path + ".Do");
}

const ContentCheck<StateGraph> stateGraphCheck([](const StateGraph& graph) {
    // A graph without states is valid, and `OnStart` leaves it idle.
    if (graph.States.empty()) {
        return;
    }
    if (!graph.States.Contains(graph.Start)) {
        throw FieldError("Start", Format("there is no state \"{0}\"", graph.Start));
    }
    for (const auto& [name, state] : graph.States) {
        CheckState(graph, name, state);
    }
});

}  // namespace

/// Marks the graph as running its actions, so that an event sent meanwhile waits for the action to return.
class StateGraph::Busy {
public:
    explicit Busy(StateGraph& graph) : _graph(graph), _wasBusy(graph._isBusy) { graph._isBusy = true; }
    Busy(const Busy&) = delete;
    // Restores the value it found rather than false, so that one inside another does not end the
    // outer one early.
    ~Busy() { _graph._isBusy = _wasBusy; }

private:
    StateGraph& _graph;
    bool _wasBusy;
};

void StateGraph::Describe(Fields& fields) {
    fields("Start", Start);
    fields("Variables", Variables.Values());
    fields("States", States);
}

void StateGraph::OnStart() {
    for (auto& [name, state] : States) {
        for (size_t index = 0; index < state.Do.size(); ++index) {
            GraphAction& action = *state.Do[index];
            action._graph = this;
            // The actions keep the state's address and their place in its list, so neither may
            // move once the graph has started.
            action._state = &state;
            action._index = index;
        }
    }
    if (!States.empty()) {
        // The first state is entered by the same path as the others and counts towards the frame's
        // limit.
        _pending = Start;
        TakePendingTransitions();
    }
}

void StateGraph::OnUpdate() {
    if (!_active) {
        return;
    }
    {
        const Busy busy(*this);
        // False means that an action has asked for a transition, and then the state does not
        // report that it finished.
        if (UpdateActions()) {
            RaiseFinishedOnce();
        }
    }
    TakePendingTransitions();
}

void StateGraph::OnDestroy() {
    // Drops a waiting target so that no state is entered any more; the active one still gets its
    // `OnExit` calls.
    _pending.clear();
    Exit();
}

// Tells whether the active state answers the event, not whether this call decided the next state.
// If one action's event leads to B and a later one to C before B is entered, B is taken, and the
// second call still returns true.
bool StateGraph::SendEvent(std::string_view event) {
    const std::string* target = _active ? _active->Transition(event) : nullptr;
    if (!target || !_pending.empty()) {
        return target != nullptr;
    }
    _pending = *target;
    if (!_isBusy) {
        TakePendingTransitions();
    }
    return true;
}

void StateGraph::TakePendingTransitions() {
    // The count is shared by all calls within a frame, so a loop of states that spreads over
    // several events is caught too.
    if (_frame != Time::Frame()) {
        _frame = Time::Frame();
        _transitionsThisFrame = 0;
    }
    while (!_pending.empty()) {
        if (++_transitionsThisFrame > MaxTransitionsPerFrame) {
            Console::Error(Format("StateGraph on {0}: the states {1} and others pass on in a loop; stopped",
                                  Object().GetName(), _pending));
            // From here the graph has no active state: updates return at once and events find no
            // transition.
            _pending.clear();
            Exit();
            return;
        }
        // Emptied before the new state is entered, because its actions may record the next target
        // here. The clear is needed as a moved-from string may still hold text.
        std::string target = std::move(_pending);
        _pending.clear();
        Exit();
        Enter(target);
    }
}

void StateGraph::Enter(const std::string& name) {
    GraphState* state = States.Find(name);
    if (!state) {
        Console::Error(Format("StateGraph on {0}: there is no state \"{1}\"", Object().GetName(), name));
        // The former state has already been left, so the graph stays idle.
        return;
    }
    _active = state;
    _activeName = name;
    _turn = 0;
    _hasReportedFinished = false;
    // Actions are made once and serve every visit to their state, so the marks of the last visit
    // must go.
    for (const std::unique_ptr<GraphAction>& action : state->Do) {
        action->_isEntered = false;
        action->_isFinished = false;
    }
    OnStateEntered.Invoke(name);
    const Busy busy(*this);
    if (_pending.empty() && EnterFromTurn()) {
        RaiseFinishedOnce();
    }
}

void StateGraph::Exit() {
    if (!_active) {
        return;
    }
    const GraphState* leaving = _active;
    // Cleared before the `OnExit` calls, so an event sent from one of them finds no transition and
    // cannot replace the target already chosen.
    _active = nullptr;
    _activeName.clear();
    const Busy busy(*this);
    for (const std::unique_ptr<GraphAction>& action : leaving->Do) {
        // In a state that runs in turn, actions whose turn never came get no `OnExit`; finished
        // ones do.
        if (action->_isEntered) {
            action->_isEntered = false;
            action->OnExit();
        }
    }
}

// Returns false as soon as an action has asked for a transition.
bool StateGraph::EnterFromTurn() {
    const GraphActionList& actions = _active->Do;
    if (_active->Run == GraphRun::Together) {
        for (const std::unique_ptr<GraphAction>& action : actions) {
            if (!EnterAction(*action)) {
                return false;
            }
        }
        return true;
    }
    // An action that finishes on entering passes the turn on at once: for waits of 0, 2 and 1
    // seconds without events, the turn stops at index 1 in the same call.
    for (; _turn < actions.size(); ++_turn) {
        if (!EnterAction(*actions[_turn])) {
            return false;
        }
        if (!actions[_turn]->IsFinished()) {
            return true;
        }
    }
    return true;
}

bool StateGraph::EnterAction(GraphAction& action) {
    // Set before the call, so an action that sends an event from `OnEnter` still gets its
    // `OnExit`.
    action._isEntered = true;
    action.OnEnter();
    return _pending.empty();
}

bool StateGraph::UpdateActions() {
    const GraphActionList& actions = _active->Do;
    const size_t first = _active->Run == GraphRun::Together ? 0 : _turn;
    // After the last turn the range is empty: with three actions and `_turn` at 3, both ends are
    // 3.
    const size_t end = _active->Run == GraphRun::Together ? actions.size() : std::min(_turn + 1, actions.size());
    for (size_t index = first; index < end; ++index) {
        GraphAction& action = *actions[index];
        if (action._isEntered && !action.IsFinished()) {
            action.OnUpdate();
            if (!_pending.empty()) {
                return false;
            }
        }
    }
    // The next action is entered in the frame in which the one before finished, but is first
    // updated in the following frame.
    if (_active->Run == GraphRun::InTurn && _turn < actions.size() && actions[_turn]->IsFinished()) {
        ++_turn;
        return EnterFromTurn();
    }
    return true;
}

// True for an empty list, so a state without actions reports finishing on entry. In turn, actions
// not yet reached are unfinished and hold it back.
bool StateGraph::AreAllFinished() const {
    for (const std::unique_ptr<GraphAction>& action : _active->Do) {
        if (!action->IsFinished()) {
            return false;
        }
    }
    return true;
}

void StateGraph::RaiseFinishedOnce() {
    if (_active && !_hasReportedFinished && AreAllFinished()) {
        // A state with no transition for this event stays active after its work is done; the mark
        // keeps later updates from raising it again.
        _hasReportedFinished = true;
        SendEvent(GraphState::FinishedEvent);
    }
}

SceneObject& GraphAction::Object() const {
    return _graph->Object();
}

GraphVariables& GraphAction::Variables() const {
    return _graph->Variables;
}

GraphAction* GraphAction::Next() const {
    return _index + 1 < _state->Do.size() ? _state->Do[_index + 1].get() : nullptr;
}

bool GraphAction::SendEvent(std::string_view event) {
    return _graph->SendEvent(event);
}

}  // namespace Engine
