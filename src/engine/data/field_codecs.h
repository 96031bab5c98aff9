#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/enum.h"
#include "engine/data/field_context.h"
#include "engine/data/json.h"
#include "engine/data/record_type.h"

namespace Engine {

class Fields;

/// How a type is read from and written to JSON. Specialise it to let fields have a new type:
///
///     template <>
///     struct FieldCodec<Angle> {
///         static void Read(Angle& angle, const Json& json, FieldContext& context);
///         static Json Write(const Angle& angle, FieldContext& context);
///     };
///
/// Null empties a text, a collection, an optional or a pointer, and leaves other values as they are.
template <class T>
struct FieldCodec;

template <class T>
concept Described = requires(T& record, Fields& fields) { record.Describe(fields); };

/// A type with a short text form, such as "2 Food". Unless it is also `Described`, its `ToString()` writes it.
template <class T>
concept ParsedFromText = requires(std::string_view text) {
    { T::TryParse(text) } -> std::same_as<std::optional<T>>;
};

namespace Detail {

using DescribeFunction = void (*)(void* record, Fields& fields);

void ReadRecord(void* record, DescribeFunction describe, const Json& json, FieldContext& context);
Json WriteRecord(const void* record, DescribeFunction describe, FieldContext& context);
int64_t ReadInteger(int64_t old, int64_t min, int64_t max, const Json& json, FieldContext& context);
double ReadReal(double old, const Json& json, FieldContext& context);
int64_t ReadEnum(int64_t old, const EnumTable& table, const Json& json, FieldContext& context);
Json WriteEnum(int64_t value, const EnumTable& table, const FieldContext& context);
/// These fail, and return false, for another kind of value.
bool ExpectList(const Json& json, FieldContext& context);
bool ExpectList(const Json& json, size_t size, FieldContext& context);
bool ExpectMap(const Json& json, FieldContext& context);

template <class T>
void ReadItem(T& item, const Json& list, size_t index, FieldContext& context) {
    const FieldContext::Step step(context, index);
    FieldCodec<T>::Read(item, list[index], context);
}

template <class List>
Json WriteList(const List& list, FieldContext& context) {
    Json json = Json::Array();
    for (const auto& item : list) {
        json.Add(FieldCodec<typename List::value_type>::Write(item, context));
    }
    return json;
}

template <class T>
void ReadTextForm(T& value, const Json& json, FieldContext& context) {
    if (std::optional<T> parsed = T::TryParse(json.ToText())) {
        value = std::move(*parsed);
    } else if (!json.IsNull()) {
        context.Fail("cannot make sense of " + json.ToString());
    }
}

}  // namespace Detail

template <>
struct FieldCodec<bool> {
    static void Read(bool& value, const Json& json, FieldContext& context);
    static Json Write(bool value, FieldContext&) { return value; }
};

template <>
struct FieldCodec<std::string> {
    static void Read(std::string& value, const Json& json, FieldContext& context);
    static Json Write(const std::string& value, FieldContext&) { return value; }
};

template <>
struct FieldCodec<Json> {
    static void Read(Json& value, const Json& json, FieldContext&) { value = json; }
    static Json Write(const Json& value, FieldContext&) { return value; }
};

/// An unsigned 64-bit value is stored as the signed one with the same bits.
template <std::integral T>
struct FieldCodec<T> {
    using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == sizeof(int64_t), int64_t, T>>;

    static void Read(T& value, const Json& json, FieldContext& context) {
        value = static_cast<T>(Detail::ReadInteger(value, Limits::min(), Limits::max(), json, context));
    }
    static Json Write(T value, FieldContext&) { return value; }
};

template <std::floating_point T>
struct FieldCodec<T> {
    static void Read(T& value, const Json& json, FieldContext& context) {
        value = static_cast<T>(Detail::ReadReal(value, json, context));
    }
    static Json Write(T value, FieldContext&) { return value; }
};

/// A name, a number, or a list of flags.
template <NamedEnum T>
struct FieldCodec<T> {
    static void Read(T& value, const Json& json, FieldContext& context) {
        value = static_cast<T>(Detail::ReadEnum(static_cast<int64_t>(value), EnumTableOf<T>(), json, context));
    }
    static Json Write(T value, FieldContext& context) {
        return Detail::WriteEnum(static_cast<int64_t>(value), EnumTableOf<T>(), context);
    }
};

template <Described T>
struct FieldCodec<T> {
    static void Read(T& record, const Json& json, FieldContext& context) {
        if constexpr (ParsedFromText<T>) {
            if (json.IsString() || json.IsNumber()) {
                return Detail::ReadTextForm(record, json, context);
            }
        }
        Detail::ReadRecord(&record, &Describe, json, context);
    }
    static Json Write(const T& record, FieldContext& context) {
        return Detail::WriteRecord(&record, &Describe, context);
    }
    static void Describe(void* record, Fields& fields) { static_cast<T*>(record)->Describe(fields); }
};

template <ParsedFromText T>
    requires(!Described<T>)
struct FieldCodec<T> {
    static void Read(T& value, const Json& json, FieldContext& context) { Detail::ReadTextForm(value, json, context); }
    static Json Write(const T& value, FieldContext&) { return value.ToString(); }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, FieldContext& context) {
        if (json.IsNull()) {
            value.reset();
            return;
        }
        if (!value) {
            value = T();
        }
        FieldCodec<T>::Read(*value, json, context);
    }
    static Json Write(const std::optional<T>& value, FieldContext& context) {
        return value ? FieldCodec<T>::Write(*value, context) : Json();
    }
};

/// Vectors, deques and sets.
template <class List>
    requires(
        !Described<List> && !requires { typename List::mapped_type; } &&
        requires(List& list, typename List::value_type item) { list.insert(list.end(), std::move(item)); })
struct FieldCodec<List> {
    static void Read(List& list, const Json& json, FieldContext& context) {
        if (!Detail::ExpectList(json, context)) {
            return;
        }
        // Items are read where they stay, because a link inside one may be filled in later.
        if constexpr (requires { *list.data(); }) {
            list = List(json.Size());
            for (size_t index = 0; index < list.size(); ++index) {
                Detail::ReadItem(list[index], json, index, context);
            }
        } else {
            list.clear();
            for (size_t index = 0; index < json.Size(); ++index) {
                typename List::value_type item{};
                Detail::ReadItem(item, json, index, context);
                list.insert(list.end(), std::move(item));
            }
        }
    }
    static Json Write(const List& list, FieldContext& context) { return Detail::WriteList(list, context); }
};

template <class T, size_t Size>
struct FieldCodec<std::array<T, Size>> {
    static void Read(std::array<T, Size>& list, const Json& json, FieldContext& context) {
        if (Detail::ExpectList(json, Size, context)) {
            for (size_t index = 0; index < Size; ++index) {
                Detail::ReadItem(list[index], json, index, context);
            }
        }
    }
    static Json Write(const std::array<T, Size>& list, FieldContext& context) {
        return Detail::WriteList(list, context);
    }
};

/// A list of two.
template <class First, class Second>
struct FieldCodec<std::pair<First, Second>> {
    static void Read(std::pair<First, Second>& pair, const Json& json, FieldContext& context) {
        if (Detail::ExpectList(json, 2, context)) {
            Detail::ReadItem(pair.first, json, 0, context);
            Detail::ReadItem(pair.second, json, 1, context);
        }
    }
    static Json Write(const std::pair<First, Second>& pair, FieldContext& context) {
        return Json::Array(
            {FieldCodec<First>::Write(pair.first, context), FieldCodec<Second>::Write(pair.second, context)});
    }
};

/// Any map whose keys are texts, numbers or enumerations.
template <class Map>
    requires(!Described<Map> && requires { typename Map::mapped_type; })
struct FieldCodec<Map> {
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    static void Read(Map& map, const Json& json, FieldContext& context) {
        if (!Detail::ExpectMap(json, context)) {
            return;
        }
        map.clear();
        if constexpr (requires { map.reserve(0); }) {
            map.reserve(json.Size());
        }
        for (const JsonMember& member : json.Members()) {
            const FieldContext::Step step(context, member.Key);
            const size_t problemCount = context.Problems.size();
            Key key{};
            FieldCodec<Key>::Read(key, member.Key, context);
            if (context.Problems.size() == problemCount) {
                FieldCodec<Value>::Read(map[key], member.Value, context);
            }
        }
    }
    static Json Write(const Map& map, FieldContext& context) {
        FieldContext keyContext;
        std::vector<JsonMember> members;
        for (const auto& [key, value] : map) {
            members.push_back(
                {FieldCodec<Key>::Write(key, keyContext).ToText(), FieldCodec<Value>::Write(value, context)});
        }
        return Json::Object(std::move(members));
    }
};

/// An owning pointer. For a class with subclasses, "$type" says which `RecordType` it is.
template <class Pointer>
    requires requires(Pointer& pointer, typename Pointer::element_type* raw) { pointer.reset(raw); }
struct FieldCodec<Pointer> {
    using T = std::remove_const_t<typename Pointer::element_type>;

    static void Read(Pointer& pointer, const Json& json, FieldContext& context) {
        if (std::unique_ptr<T> made = json.IsNull() ? nullptr : Make(json, context)) {
            FieldCodec<T>::Read(*made, json, context);
            pointer = std::move(made);
        } else {
            pointer.reset();
        }
    }
    static Json Write(const Pointer& pointer, FieldContext& context) {
        if (!pointer) {
            return {};
        }
        const T& record = *pointer;
        Json json = FieldCodec<T>::Write(record, context);
        if (typeid(record) != typeid(T)) {
            Detail::AddRecordType(json, typeid(T), typeid(record), context);
        }
        return json;
    }

private:
    static std::unique_ptr<T> Make(const Json& json, FieldContext& context) {
        if constexpr (!std::is_abstract_v<T>) {
            if (!std::is_polymorphic_v<T> || !json.Contains(RecordTypeKey)) {
                return std::make_unique<T>();
            }
        }
        return std::unique_ptr<T>(static_cast<T*>(Detail::MakeRecord(typeid(T), json, context)));
    }
};

}  // namespace Engine
