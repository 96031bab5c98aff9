#pragma once

#include <string>

#include "engine/data/field_codecs.h"
#include "engine/graph/graph_value.h"

namespace Engine {

/// A designer parameter of an action: a value written in place, or "@name" for one of the graph's variables, which
/// the action then reads, and may write, while it runs.
///
///     GraphParam<SceneObject*> Target;   // Target: ../Bush, or Target: "@bush"
///     ...
///     SceneObject* bush = Target.Get(Variables());
template <class T>
class GraphParam {
public:
    static constexpr char VariableMark = '@';

    GraphParam() = default;
    GraphParam(T value) : _value(std::move(value)) {}

    T Get(const GraphVariables& variables) const { return _variable.empty() ? _value : variables.Get<T>(_variable); }
    /// Only a parameter that names a variable can be set; a value written in place stays as it is.
    void Set(GraphVariables& variables, T value) const {
        if (!_variable.empty()) {
            variables.Set<T>(_variable, std::move(value));
        }
    }

    bool IsVariable() const { return !_variable.empty(); }
    const std::string& GetVariableName() const { return _variable; }

private:
    friend struct FieldCodec<GraphParam>;

    T _value{};
    std::string _variable;
};

namespace Detail {

/// Written data of a parameter that names a variable: {"Variable": name, "Kind": kind}, which the bake checks.
Json WriteGraphVariableReference(const std::string& name, GraphKind kind);
/// The variable that a parameter's data names, or empty for a value written in place.
std::string ReadGraphVariableReference(const Json& json);

}  // namespace Detail

template <class T>
struct FieldCodec<GraphParam<T>> {
    static void Read(GraphParam<T>& param, const Json& json, FieldContext& context) {
        param._variable = Detail::ReadGraphVariableReference(json);
        if (param._variable.empty()) {
            FieldCodec<T>::Read(param._value, json, context);
        }
    }
    static Json Write(const GraphParam<T>& param, FieldContext& context) {
        if (param.IsVariable()) {
            return Detail::WriteGraphVariableReference(param._variable, GraphKindOf<T>());
        }
        return FieldCodec<T>::Write(param._value, context);
    }
};

}  // namespace Engine
