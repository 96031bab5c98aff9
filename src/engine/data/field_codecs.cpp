#include "engine/data/field_codecs.h"

#include <cmath>

#include "engine/data/numbers.h"
#include "engine/data/strings.h"

namespace Engine {

namespace {

std::optional<int64_t> WholeNumberIn(const Json& json) {
    if (json.IsString()) {
        return ParseInt64(json.AsString());
    }
    const bool isWhole = json.IsNumber() && static_cast<double>(json.AsInt64()) == json.AsDouble();
    return isWhole ? std::optional(json.AsInt64()) : std::nullopt;
}

bool ExpectOrNull(bool isExpected, std::string_view what, const Json& json, FieldContext& context) {
    if (!isExpected && !json.IsNull()) {
        context.FailExpecting(what, json);
        return false;
    }
    return true;
}

}  // namespace

void FieldCodec<bool>::Read(bool& value, const Json& json, FieldContext& context) {
    std::optional<bool> read = json.IsBool() ? json.AsBool() : ParseBool(json.AsString());
    if (json.IsInteger() && !context.IsStrict()) {
        read = json.AsInt64() != 0;
    }
    ExpectOrNull(read.has_value(), "true or false", json, context);
    value = read.value_or(value);
}

void FieldCodec<std::string>::Read(std::string& value, const Json& json, FieldContext& context) {
    if (ExpectOrNull(!json.IsArray() && !json.IsObject(), "a text", json, context)) {
        value = json.ToText();
    }
}

int64_t Detail::ReadInteger(int64_t old, int64_t min, int64_t max, const Json& json, FieldContext& context) {
    const std::optional<int64_t> value = WholeNumberIn(json);
    if (value && *value >= min && *value <= max) {
        return *value;
    }
    ExpectOrNull(false, value ? Format("a number from {0} to {1}", min, max) : "a whole number", json, context);
    return old;
}

double Detail::ReadReal(double old, const Json& json, FieldContext& context) {
    const std::optional<double> value = json.IsNumber() ? json.AsDouble() : ParseDouble(json.AsString());
    ExpectOrNull(value.has_value(), "a number", json, context);
    return value.value_or(old);
}

int64_t Detail::ReadEnum(int64_t old, const EnumTable& table, const Json& json, FieldContext& context) {
    if (json.IsArray()) {
        int64_t flags = 0;
        for (const Json& flag : json.Items()) {
            flags |= ReadEnum(0, table, flag, context);
        }
        return flags;
    }
    const std::optional<int64_t> value = json.IsNull() ? old : table.Parse(json.ToText(), !context.IsStrict());
    if (!value) {
        std::vector<std::string_view> names;
        for (const EnumTable::Entry& entry : table.Entries()) {
            names.push_back(entry.Name);
        }
        context.FailExpecting("one of " + Join(names, ", "), json);
    }
    return value.value_or(old);
}

Json Detail::WriteEnum(int64_t value, const EnumTable& table, const FieldContext& context) {
    const EnumTable::Entry* entry = context.WritesEnumsAsNumbers ? nullptr : table.Find(value);
    return entry ? Json(entry->Name) : Json(value);
}

bool Detail::ExpectList(const Json& json, FieldContext& context) {
    return ExpectOrNull(json.IsArray(), "a list", json, context);
}

bool Detail::ExpectList(const Json& json, size_t size, FieldContext& context) {
    return (json.IsArray() && json.Size() == size) || ExpectOrNull(false, Format("a list of {0}", size), json, context);
}

bool Detail::ExpectMap(const Json& json, FieldContext& context) {
    return ExpectOrNull(json.IsObject(), "a map", json, context);
}

}  // namespace Engine
