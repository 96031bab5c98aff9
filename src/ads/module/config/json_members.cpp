/*
 * Looks up JSON members and checks their kind before any value is taken. The overloads of Read and
 * the two finders go through FindOfKind, which separates an absent member, returned as null, from
 * one of the wrong kind, which throws. Fields are assigned only after the checks, so a refused
 * member leaves its field as it was.
 */
#include "ads/module/config/json_members.h"

#include <cmath>
#include <limits>

#include "engine/data/format.h"

namespace Torvane::JsonMembers {

namespace {

// The kind test comes in as a pointer to a member function, and `kind` is merely its wording for
// the error message.
const Engine::Json* FindOfKind(const Engine::Json& object, std::string_view name, bool (Engine::Json::*isKind)() const,
                               std::string_view kind) {
    const Engine::Json* member = object.Find(name);
    if (!member) {
        return nullptr;
    }
    if (!(member->*isKind)()) {
        throw Engine::JsonError(Engine::Format("'{0}' is not {1}", name, kind));
    }
    return member;
}

template <class Integer>
void ReadInteger(const Engine::Json& object, std::string_view name, Integer& value) {
    const Engine::Json* member = FindOfKind(object, name, &Engine::Json::IsNumber, "a number");
    if (!member) {
        return;
    }
    const double number = member->AsDouble();
    // For int32_t, 3.0 passes, while 2.5 and 2147483648 throw. NaN is refused too, since it
    // differs even from itself.
    if (number != std::floor(number) || number < static_cast<double>(std::numeric_limits<Integer>::min()) ||
        number > static_cast<double>(std::numeric_limits<Integer>::max())) {
        throw Engine::JsonError(Engine::Format("'{0}' is not a whole number in range", name));
    }
    // Integers skip the double because it cannot hold each one above 2^53: 9007199254740993 would
    // become 9007199254740992.
    value = member->IsInteger() ? static_cast<Integer>(member->AsInt64()) : static_cast<Integer>(number);
}

}  // namespace

void Read(const Engine::Json& object, std::string_view name, std::string& value) {
    if (const Engine::Json* member = FindOfKind(object, name, &Engine::Json::IsString, "a text")) {
        value = member->AsString();
    }
}

void Read(const Engine::Json& object, std::string_view name, bool& value) {
    if (const Engine::Json* member = FindOfKind(object, name, &Engine::Json::IsBool, "true or false")) {
        value = member->AsBool();
    }
}

void Read(const Engine::Json& object, std::string_view name, int32_t& value) {
    ReadInteger(object, name, value);
}

void Read(const Engine::Json& object, std::string_view name, int64_t& value) {
    ReadInteger(object, name, value);
}

// Unlike the integer overloads, this takes fractions and makes no range check.
void Read(const Engine::Json& object, std::string_view name, float& value) {
    if (const Engine::Json* member = FindOfKind(object, name, &Engine::Json::IsNumber, "a number")) {
        value = member->AsFloat();
    }
}

const Engine::Json* FindObject(const Engine::Json& object, std::string_view name) {
    return FindOfKind(object, name, &Engine::Json::IsObject, "an object");
}

const Engine::Json* FindArray(const Engine::Json& object, std::string_view name) {
    return FindOfKind(object, name, &Engine::Json::IsArray, "an array");
}

void ExpectObject(const Engine::Json& value, std::string_view what) {
    if (!value.IsObject()) {
        throw Engine::JsonError(Engine::Format("{0} is not an object", what));
    }
}

}  // namespace Torvane::JsonMembers
