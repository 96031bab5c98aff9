/*
 * Holds a JSON tree with one variant per value. `GetKind` casts the variant's index, so its
 * alternatives must keep the order of `Kind`. Reads of another kind or a missing place give a
 * fallback, a static empty value or the shared null, so lookups can be chained without checks.
 * Edits go through `EditItems` and `EditMembers`, which replace a value of another kind by an
 * empty container. Members lie in a vector in the order they were added, and lookups search it
 * from the front.
 */
#include "engine/data/json.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/data/numbers.h"

namespace Engine {

namespace {

template <class T, class Variant>
const T& HeldOrEmpty(const Variant& variant) {
    static const T empty;
    const T* held = std::get_if<T>(&variant);
    return held ? *held : empty;
}

const Json& NullJson() {
    static const Json null;
    return null;
}

}  // namespace

Json::Json() = default;
// Goes through the shortest text, since a plain cast would turn 0.1f into 0.10000000149011612.
Json::Json(float value) : _value(ParseDouble(ShortestText(value)).value_or(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(std::string_view text) : _value(std::string(text)) {}
Json::Json(const char* text) : _value(std::string(text)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Taking `other` by value makes it safe to assign a value from inside this one, as in `json =
// json["a"]`: the part is copied before its parent is destroyed.
Json& Json::operator=(Json other) noexcept {
    _value = std::move(other._value);
    return *this;
}

void Json::SetBool(bool value) {
    _value = value;
}

void Json::SetInteger(int64_t value) {
    _value = value;
}

Json Json::Array(std::vector<Json> items) {
    Json array;
    array._value = std::move(items);
    return array;
}

Json Json::Object() {
    Json object;
    object.EditMembers();
    return object;
}

namespace {

constexpr size_t FewMembers = 32;

// Small lists are compared pair by pair, at most 496 comparisons for 32 members, without
// allocating. Longer ones use a set to avoid quadratic time.
bool HasRepeatedKey(const std::vector<JsonMember>& members) {
    if (members.size() > FewMembers) {
        std::unordered_set<std::string_view> keys;
        return !std::ranges::all_of(members, [&](const JsonMember& member) { return keys.insert(member.Key).second; });
    }
    for (auto member = members.begin(); member != members.end(); ++member) {
        if (std::any_of(members.begin(), member,
                        [&](const JsonMember& earlier) { return earlier.Key == member->Key; })) {
            return true;
        }
    }
    return false;
}

}  // namespace

Json Json::Object(std::vector<JsonMember> members) {
    Json object;
    std::vector<JsonMember>& kept = object.EditMembers();
    // Keys are nearly always distinct, and the members then stay as they are.
    if (!HasRepeatedKey(members)) {
        kept = std::move(members);
        return object;
    }
    // `places` holds views of keys and pointers to values inside `kept`, so the vector must not
    // reallocate while it is filled. The keys a, b, a with 1, 2, 3 end as a = 3, b = 2.
    kept.reserve(members.size());
    std::unordered_map<std::string_view, Json*> places;
    for (JsonMember& member : members) {
        if (members.size() <= FewMembers) {
            object.Set(member.Key, std::move(member.Value));
        } else if (const auto place = places.find(member.Key); place != places.end()) {
            *place->second = std::move(member.Value);
        } else {
            // The move comes first, because the view must refer to the key in its final place.
            kept.push_back(std::move(member));
            places.emplace(kept.back().Key, &kept.back().Value);
        }
    }
    return object;
}

std::string Json::ToText() const {
    return IsString() || IsNull() ? AsString() : ToString();
}

bool Json::AsBool(bool fallback) const {
    return IsBool() ? std::get<bool>(_value) : fallback;
}

int Json::AsInt(int fallback) const {
    const int64_t value = AsInt64(fallback);
    // 3000000000 does not fit an `int` and gives the fallback instead of wrapping.
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

int64_t Json::AsInt64(int64_t fallback) const {
    if (IsInteger()) {
        return std::get<int64_t>(_value);
    }
    // Casting a double outside the range is undefined, so the bound is tested first. NaN fails the
    // comparison and also gives the fallback; 2.9 gives 2 and -2.9 gives -2.
    return IsNumber() && std::abs(AsDouble()) < 0x1p63 ? static_cast<int64_t>(AsDouble()) : fallback;
}

float Json::AsFloat(float fallback) const {
    return static_cast<float>(AsDouble(fallback));
}

double Json::AsDouble(double fallback) const {
    if (IsInteger()) {
        return static_cast<double>(std::get<int64_t>(_value));
    }
    return IsNumber() ? std::get<double>(_value) : fallback;
}

const std::string& Json::AsString() const {
    return HeldOrEmpty<std::string>(_value);
}

const std::vector<Json>& Json::Items() const {
    return HeldOrEmpty<std::vector<Json>>(_value);
}

const std::vector<JsonMember>& Json::Members() const {
    return HeldOrEmpty<std::vector<JsonMember>>(_value);
}

size_t Json::Size() const {
    return IsArray() ? Items().size() : Members().size();
}

const Json* Json::Find(std::string_view key) const {
    for (const JsonMember& member : Members()) {
        if (member.Key == key) {
            return &member.Value;
        }
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::Get(std::string_view key) const {
    const Json* member = Find(key);
    return member ? *member : NullJson();
}

const Json& Json::operator[](size_t index) const {
    return index < Items().size() ? Items()[index] : NullJson();
}

Json& Json::operator[](std::string_view key) {
    if (Json* member = Find(key)) {
        return *member;
    }
    // Adding may move the other members, so references from earlier calls do not survive a new
    // key.
    EditMembers().push_back({std::string(key), Json()});
    return EditMembers().back().Value;
}

Json& Json::Set(std::string_view key, Json value) {
    return (*this)[key] = std::move(value);
}

Json& Json::Add(Json item) {
    return EditItems().emplace_back(std::move(item));
}

std::vector<Json>& Json::EditItems() {
    return IsArray() ? std::get<std::vector<Json>>(_value) : _value.emplace<std::vector<Json>>();
}

std::vector<JsonMember>& Json::EditMembers() {
    return IsObject() ? std::get<std::vector<JsonMember>>(_value) : _value.emplace<std::vector<JsonMember>>();
}

bool Json::Remove(std::string_view key) {
    // The kind is tested first because `EditMembers` would turn any other value into an empty
    // object.
    return IsObject() && std::erase_if(EditMembers(), [&](const JsonMember& member) { return member.Key == key; }) > 0;
}

bool Json::operator==(const Json& other) const {
    if (GetKind() != other.GetKind()) {
        return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    }
    switch (GetKind()) {
        case Kind::Null:
        case Kind::Bool:
            return AsBool() == other.AsBool();
        case Kind::Integer:
            // Compared as integers, since large neighbours such as 9007199254740992 and
            // 9007199254740993 become equal as doubles.
            return AsInt64() == other.AsInt64();
        case Kind::Real:
            return AsDouble() == other.AsDouble();
        case Kind::String:
            return AsString() == other.AsString();
        case Kind::Array:
            return Items() == other.Items();
        case Kind::Object:
            break;
    }
    // With distinct keys, equal sizes and a match for each member here leave no room for an extra
    // one in `other`.
    return Size() == other.Size() && std::ranges::all_of(Members(), [&](const JsonMember& member) {
               const Json* counterpart = other.Find(member.Key);
               return counterpart && *counterpart == member.Value;
           });
}

}  // namespace Engine
