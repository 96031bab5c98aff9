#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

struct JsonMember;

/// Text that is not JSON. The message says what was wrong and where.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep the order of their members, and integers keep all 64 bits.
///
///     Json request = Json::Object({{"level", 3}, {"tags", Json::Array({"new", "hard"})}});
///     request["name"] = name;
///     Send(request.ToString());
///
///     const Json reply = Json::Parse(body);
///     const int coins = reply["wallet"]["coins"].AsInt();  // 0 when anything on the way is missing
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };

    /// Deeper nesting is refused, so that hostile input cannot exhaust the stack.
    static constexpr int MaxDepth = 128;

    Json();
    Json(std::nullptr_t) : Json() {}
    template <std::same_as<bool> Bool>
    Json(Bool value) : Json() {
        SetBool(value);
    }
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    Json(Integer value) : Json() {
        SetInteger(static_cast<int64_t>(value));
    }
    /// Keeps the float's shortest digits: 0.1f is written "0.1".
    Json(float value);
    Json(double value);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array(std::vector<Json> items = {});
    static Json Object();
    /// Of two members with one key, the later value stays, in the earlier place.
    static Json Object(std::vector<JsonMember> members);

    /// Also accepts comments, trailing commas, single quotes and bare keys. Throws `JsonError`.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);

    /// On one line, without spaces.
    std::string ToString() const;
    /// The same, with <, >, &, ' and " inside strings written as numeric escapes.
    std::string ToHtmlSafeString() const;
    std::string ToIndentedString(int indent = 2) const;
    /// A string as it is, null as nothing, and anything else as JSON.
    std::string ToText() const;

    Kind GetKind() const { return static_cast<Kind>(_value.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInteger() const { return GetKind() == Kind::Integer; }
    bool IsNumber() const { return IsInteger() || GetKind() == Kind::Real; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    /// These give the fallback for a value of another kind or out of range. Integers drop a fraction.
    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    int64_t AsInt64(int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    /// These are empty for a value of another kind.
    const std::string& AsString() const;
    const std::vector<Json>& Items() const;
    const std::vector<JsonMember>& Members() const;

    /// The number of items or members.
    size_t Size() const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// These give null when there is no such member or item.
    const Json& Get(std::string_view key) const;
    const Json& operator[](std::string_view key) const { return Get(key); }
    const Json& operator[](size_t index) const;

    /// These make the value an object or an array if it is not one. A missing member is added as null.
    Json& operator[](std::string_view key);
    Json& Set(std::string_view key, Json value);
    Json& Add(Json item);
    std::vector<Json>& EditItems();
    std::vector<JsonMember>& EditMembers();
    bool Remove(std::string_view key);

    /// The order of members does not count, and 1 equals 1.0.
    bool operator==(const Json& other) const;

private:
    void SetBool(bool value);
    void SetInteger(int64_t value);

    std::variant<std::monostate, bool, int64_t, double, std::string, std::vector<Json>, std::vector<JsonMember>> _value;
};

struct JsonMember {
    std::string Key;
    Json Value;
};

}  // namespace Engine
