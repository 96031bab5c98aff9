/*
 * Stores header fields once their characters have been checked, so that a line break inside a
 * value cannot begin another header. `Set` is `TrySet` with the refusal turned into an exception.
 */
#include "engine/net/http_headers.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Engine {

namespace {

// Takes an unsigned char because `std::isalnum` is undefined for negative values.
bool IsNameCharacter(unsigned char character) {
    return std::isalnum(character) || std::string_view("!#$%&'*+-.^_`|~").find(character) != std::string_view::npos;
}

bool IsValueCharacter(unsigned char character) {
    return character == '\t' || !std::iscntrl(character);
}

// `auto&` lets `TrySet` get an iterator it can write through and `Find` a constant one.
auto FindField(auto& fields, std::string_view name) {
    const auto lower = [](unsigned char character) { return std::tolower(character); };
    return std::ranges::find_if(fields, [&](const HttpHeaders::Field& field) {
        return std::ranges::equal(field.Name, name, {}, lower, lower);
    });
}

}  // namespace

void HttpHeaders::Set(std::string_view name, std::string_view value) {
    if (!TrySet(name, value)) {
        throw std::invalid_argument("The header's name or value holds a character that HTTP does not allow");
    }
}

bool HttpHeaders::TrySet(std::string_view name, std::string_view value) {
    if (name.empty() || !std::ranges::all_of(name, IsNameCharacter) || !std::ranges::all_of(value, IsValueCharacter)) {
        return false;
    }
    // An existing field keeps its place and spelling: setting "ACCEPT" after "Accept" changes only
    // the value.
    if (const auto field = FindField(_fields, name); field != _fields.end()) {
        field->Value = value;
    } else {
        _fields.push_back({std::string(name), std::string(value)});
    }
    return true;
}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    const auto field = FindField(_fields, name);
    return field == _fields.end() ? std::nullopt : std::optional(field->Value);
}

}  // namespace Engine
