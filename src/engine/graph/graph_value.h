#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/data/enum.h"
#include "engine/data/ordered_map.h"

namespace Engine {

class FieldContext;
class Json;
class SceneObject;
template <class T>
struct FieldCodec;

/// The kinds of value that a graph's variables and parameters hold.
enum class GraphKind { Bool, Int, Float, Text, Object, Objects };

/// One variable of a graph. The alternatives are in the order of `GraphKind`.
using GraphValue = std::variant<bool, int, float, std::string, SceneObject*, std::vector<SceneObject*>>;

template <class T>
constexpr GraphKind GraphKindOf();
template <>
constexpr GraphKind GraphKindOf<bool>() {
    return GraphKind::Bool;
}
template <>
constexpr GraphKind GraphKindOf<int>() {
    return GraphKind::Int;
}
template <>
constexpr GraphKind GraphKindOf<float>() {
    return GraphKind::Float;
}
template <>
constexpr GraphKind GraphKindOf<std::string>() {
    return GraphKind::Text;
}
template <>
constexpr GraphKind GraphKindOf<SceneObject*>() {
    return GraphKind::Object;
}
template <>
constexpr GraphKind GraphKindOf<std::vector<SceneObject*>>() {
    return GraphKind::Objects;
}

inline GraphKind KindOf(const GraphValue& value) {
    return static_cast<GraphKind>(value.index());
}

/// The variables of one graph, declared in its data with their kinds and first values. Actions read and write them
/// through their parameters; a variable keeps the kind that it was declared with.
class GraphVariables {
public:
    using Map = OrderedMap<std::string, GraphValue>;

    /// Null for a name that was not declared.
    const GraphValue* Find(std::string_view name) const;
    /// Throws for a name that was not declared, or a value of another kind.
    template <class T>
    const T& Get(std::string_view name) const {
        return std::get<T>(Require(name, GraphKindOf<T>()));
    }
    template <class T>
    void Set(std::string_view name, T value) {
        const_cast<GraphValue&>(Require(name, GraphKindOf<T>())) = std::move(value);
    }

    Map& Values() { return _values; }
    const Map& Values() const { return _values; }

private:
    const GraphValue& Require(std::string_view name, GraphKind kind) const;

    Map _values;
};

/// A variable is written with its kind: `{Int: 3}`, `{Object: ../Bush}`, `{Objects: [A, B]}`, `{Text: hello}`.
template <>
struct FieldCodec<GraphValue> {
    static void Read(GraphValue& value, const Json& json, FieldContext& context);
    static Json Write(const GraphValue& value, FieldContext& context);
};

}  // namespace Engine
