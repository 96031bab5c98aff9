#pragma once

#include <string_view>

#include "engine/data/record_type.h"
#include "engine/graph/graph_value.h"

namespace Engine {

class Fields;
class SceneObject;
class StateGraph;
struct GraphState;

/// One step of a state of a `StateGraph`. The graph makes it from data by its registered name, then calls it in these
/// roles: `Reset` once when it is made, before its data is read; `OnEnter` when its state is entered (in a state that
/// runs in turn, when its turn comes); `OnUpdate` every frame until it finishes; `OnExit` when its state is left. It
/// ends by `Finish`, and may `SendEvent` at any time: the graph then takes that transition at once.
///
///     class Wait final : public GraphAction {
///         void OnUpdate() override { if ((_left -= Time::Delta()) <= 0) Finish(); }
///     };
///     const GraphActionType<Wait> waitType;   // "- Wait: {Seconds: 2}" in a graph's data
class GraphAction {
public:
    virtual ~GraphAction() = default;

    virtual void Describe(Fields& /*fields*/) {}
    /// Gives the designer parameters their first values.
    virtual void Reset() {}
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}

    bool IsFinished() const { return _isFinished; }
    /// The graph that runs it; only while its state is active.
    StateGraph& Graph() const { return *_graph; }
    /// The object of its graph.
    SceneObject& Object() const;
    GraphVariables& Variables() const;
    /// The action after this one in its state, or null for the last one.
    GraphAction* Next() const;

protected:
    void Finish() { _isFinished = true; }
    /// Whether the active state had a transition for the event.
    bool SendEvent(std::string_view event);

private:
    friend class StateGraph;

    StateGraph* _graph = nullptr;
    const GraphState* _state = nullptr;
    size_t _index = 0;
    bool _isEntered = false;
    bool _isFinished = false;
};

/// Registers an action under its class name, less the namespaces. One line in the action's source file.
template <class T>
class GraphActionType {
public:
    GraphActionType() : _type() {}

private:
    RecordType<T, GraphAction> _type;
};

}  // namespace Engine
