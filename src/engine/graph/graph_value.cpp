/*
 * Looks up a graph's variables by name and kind, and converts them to and from data. `Get` and
 * `Set` both pass through `Require`, so they throw rather than change a variable's kind. The kind
 * serves as the index of the variant's alternative, so the two orders must match.
 */
#include "engine/graph/graph_value.h"

#include <stdexcept>

#include "engine/assets/templates/link.h"
#include "engine/data/field_codecs.h"
#include "engine/data/format.h"
#include "engine/data/json.h"
#include "engine/graph/graph_param.h"

namespace Engine {

namespace {

// Turns an index known only at run time into a type by counting up: for Float, index 2, the calls
// at 0 and 1 pass it on, and the one at 2 reads a float. Past the last alternative the value is
// left alone.
template <size_t Index = 0>
void ReadAlternative(GraphValue& value, size_t index, const Json& json, FieldContext& context) {
    if constexpr (Index < std::variant_size_v<GraphValue>) {
        if (Index != index) {
            return ReadAlternative<Index + 1>(value, index, json, context);
        }
        // The braces start it at zero, null or empty, so it is never indeterminate if the codec
        // sets nothing.
        std::variant_alternative_t<Index, GraphValue> alternative{};
        FieldCodec<decltype(alternative)>::Read(alternative, json, context);
        value = std::move(alternative);
    }
}

}  // namespace

const GraphValue* GraphVariables::Find(std::string_view name) const {
    for (const auto& [key, value] : _values) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

// `Set` casts the const off this result, which is allowed because it is itself called on a graph's
// variables that are not const.
const GraphValue& GraphVariables::Require(std::string_view name, GraphKind kind) const {
    const GraphValue* value = Find(name);
    if (!value) {
        throw std::runtime_error(Format("The graph has no variable \"{0}\"", name));
    }
    if (KindOf(*value) != kind) {
        throw std::runtime_error(Format("The graph variable \"{0}\" is {1}, not {2}", name, KindOf(*value), kind));
    }
    return *value;
}

void FieldCodec<GraphValue>::Read(GraphValue& value, const Json& json, FieldContext& context) {
    if (!json.IsObject() || json.Size() != 1) {
        return context.FailExpecting("one kind and its value, such as {Int: 3}", json);
    }
    const JsonMember& member = json.Members().front();
    const std::optional<GraphKind> kind = ParseEnum<GraphKind>(member.Key);
    if (!kind) {
        const FieldContext::Step step(context, member.Key);
        return context.Fail("a variable is Bool, Int, Float, Text, Object or Objects");
    }
    const FieldContext::Step step(context, member.Key);
    ReadAlternative(value, static_cast<size_t>(*kind), member.Value, context);
}

Json FieldCodec<GraphValue>::Write(const GraphValue& value, FieldContext& context) {
    return std::visit(
        [&](const auto& alternative) {
            using T = std::decay_t<decltype(alternative)>;
            return Json::Object({{EnumName(KindOf(value)), FieldCodec<T>::Write(alternative, context)}});
        },
        value);
}

Json Detail::WriteGraphVariableReference(const std::string& name, GraphKind kind) {
    return Json::Object({{"Variable", name}, {"Kind", EnumName(kind)}});
}

std::string Detail::ReadGraphVariableReference(const Json& json) {
    // The mark is the same for every type, so int stands for all. "@bush" gives "bush"; a lone "@"
    // gives an empty name, and so counts as a value written in place.
    if (json.IsString() && json.AsString().starts_with(GraphParam<int>::VariableMark)) {
        return json.AsString().substr(1);
    }
    if (json.IsObject() && json.Contains("Variable") && json.Contains("Kind")) {
        // The kind is not compared here; the content check and `Require` do that.
        return json["Variable"].AsString();
    }
    return {};
}

}  // namespace Engine
