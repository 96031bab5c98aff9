#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/field_codecs.h"
#include "engine/data/ordered_map.h"
#include "engine/graph/graph_action.h"

namespace Engine {

/// Whether a state's actions all start on entering it, or each after the one before has finished.
enum class GraphRun { Together, InTurn };

/// The actions of a state, written as a list of `Name: {parameters}`, or just `Name` for an action without any.
using GraphActionList = std::vector<std::unique_ptr<GraphAction>>;

/// One state of a graph: what it does, and where each event leads. When every action has finished, the state raises
/// the event "FINISHED".
struct GraphState {
    static constexpr char FinishedEvent[] = "FINISHED";

    GraphRun Run = GraphRun::Together;
    GraphActionList Do;
    /// Event to the name of the next state.
    OrderedMap<std::string, std::string> On;

    void Describe(Fields& fields);
    const std::string* Transition(std::string_view event) const;
};

template <>
struct FieldCodec<GraphActionList> {
    static void Read(GraphActionList& actions, const Json& json, FieldContext& context);
    static Json Write(const GraphActionList& actions, FieldContext& context);
};

}  // namespace Engine
