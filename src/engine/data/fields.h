#pragma once

#include <string_view>

#include "engine/data/field_codecs.h"

namespace Engine {

/// What a record shows its fields to. One `Describe` serves loading, saving and checking.
///
///     struct Reward {
///         Tool Item = Tool::Axe;
///         std::vector<int> Counts;
///
///         void Describe(Fields& fields) {
///             fields("Item", Item);
///             fields("Counts", Counts);
///         }
///     };
///
///     const Reward reward = FromJson<Reward>(Json::Parse(text));
///     Store(ToJson(reward).ToString());
///
/// A field that the data leaves out keeps its value. A header needs only `class Fields;`.
class Fields {
public:
    /// A field's value, whatever its type.
    struct Value {
        void* Address;
        void (*Read)(void* address, const Json& json, FieldContext& context);
        Json (*Write)(const void* address, FieldContext& context);
    };

    virtual ~Fields() = default;

    /// Takes any type that has a `FieldCodec`.
    template <class T>
    void operator()(std::string_view name, T& value) {
        Visit(name, {&value, &ReadAs<T>, &WriteAs<T>});
    }

    /// Whether the fields are being filled, for a record that has something to work out afterwards.
    virtual bool IsReading() const = 0;
    virtual FieldContext& GetContext() const = 0;

protected:
    virtual void Visit(std::string_view name, const Value& value) = 0;

private:
    template <class T>
    static void ReadAs(void* address, const Json& json, FieldContext& context) {
        FieldCodec<T>::Read(*static_cast<T*>(address), json, context);
    }

    template <class T>
    static Json WriteAs(const void* address, FieldContext& context) {
        return FieldCodec<T>::Write(*static_cast<const T*>(address), context);
    }
};

/// Reads over an existing value. Throws `FieldError` unless the context is lenient.
template <class T>
void ReadJson(T& value, const Json& json, FieldContext& context) {
    FieldCodec<T>::Read(value, json, context);
}

template <class T>
void ReadJson(T& value, const Json& json, Strictness strictness = Strictness::Typed) {
    FieldContext context(strictness);
    ReadJson(value, json, context);
}

template <class T>
T FromJson(const Json& json, Strictness strictness = Strictness::Typed) {
    T value{};
    ReadJson(value, json, strictness);
    return value;
}

template <class T>
Json ToJson(const T& value, FieldContext& context) {
    return FieldCodec<T>::Write(value, context);
}

template <class T>
Json ToJson(const T& value) {
    FieldContext context;
    return ToJson(value, context);
}

}  // namespace Engine
