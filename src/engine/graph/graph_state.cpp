/*
 * Turns the written list of a state into live actions and back. On reading, each entry becomes a
 * record with the action's name under the type key, from which the registered type is made, reset
 * and filled; on writing, the name moves back out to be the entry's only key.
 */
#include "engine/graph/graph_state.h"

#include "engine/data/fields.h"
#include "engine/data/json.h"

namespace Engine {

namespace {

/// An entry of the list as the record reader wants it: the name under "$type" beside the parameters.
Json AsRecord(const Json& entry, FieldContext& context) {
    if (entry.IsString()) {
        return Json::Object({{std::string(RecordTypeKey), entry.AsString()}});
    }
    // A null value counts as no parameters, so "Wait:" with nothing after it reads like a bare
    // "Wait".
    if (!entry.IsObject() || entry.Size() != 1 ||
        !(entry.Members().front().Value.IsObject() || entry.Members().front().Value.IsNull())) {
        context.FailExpecting("an action, such as Wait: {Seconds: 1}", entry);
        return {};
    }
    const JsonMember& action = entry.Members().front();
    Json record = action.Value.IsNull() ? Json::Object() : action.Value;
    // Works on a copy, so the entry keeps its form: {Wait: {Seconds: 2}} gives a record of
    // "$type": "Wait" and "Seconds": 2.
    record.EditMembers().insert(record.EditMembers().begin(), {std::string(RecordTypeKey), action.Key});
    return record;
}

std::unique_ptr<GraphAction> ReadAction(const Json& record, FieldContext& context) {
    std::unique_ptr<GraphAction> action(
        static_cast<GraphAction*>(Detail::MakeRecord(typeid(GraphAction), record, context)));
    if (action) {
        // Must come before the read, or the first values would overwrite the written ones.
        action->Reset();
        FieldCodec<GraphAction>::Read(*action, record, context);
    }
    return action;
}

}  // namespace

void GraphState::Describe(Fields& fields) {
    fields("Run", Run);
    fields("Do", Do);
    fields("On", On);
}

// The result points into `On` and is null when the state does not answer the event.
const std::string* GraphState::Transition(std::string_view event) const {
    for (const auto& [name, target] : On) {
        if (name == event) {
            return &target;
        }
    }
    return nullptr;
}

void FieldCodec<GraphActionList>::Read(GraphActionList& actions, const Json& json, FieldContext& context) {
    actions.clear();
    if (json.IsNull()) {
        return;
    }
    if (!json.IsArray()) {
        return context.FailExpecting("a list of actions", json);
    }
    for (size_t index = 0; index < json.Size(); ++index) {
        const FieldContext::Step step(context, index);
        const Json record = AsRecord(json[index], context);
        // An entry that was refused adds nothing, so the list can be shorter than its data.
        if (record.IsObject()) {
            if (std::unique_ptr<GraphAction> action = ReadAction(record, context)) {
                actions.push_back(std::move(action));
            }
        }
    }
}

Json FieldCodec<GraphActionList>::Write(const GraphActionList& actions, FieldContext& context) {
    std::vector<Json> entries;
    for (const std::unique_ptr<GraphAction>& action : actions) {
        Json record = FieldCodec<std::unique_ptr<GraphAction>>::Write(action, context);
        // A copy, because the next line removes the member that it comes from.
        const std::string name = record[RecordTypeKey].AsString();
        record.Remove(RecordTypeKey);
        entries.push_back(Json::Object({{name, std::move(record)}}));
    }
    return Json::Array(std::move(entries));
}

}  // namespace Engine
