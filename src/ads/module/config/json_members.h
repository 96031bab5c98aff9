#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/data/json.h"

namespace Torvane {

/// Reading of the module's JSON records: a member is found by its exact name, an absent member leaves the field as it
/// is, and a member of the wrong kind throws `Engine::JsonError`, so that a malformed document is refused whole.
namespace JsonMembers {

void Read(const Engine::Json& object, std::string_view name, std::string& value);
void Read(const Engine::Json& object, std::string_view name, bool& value);
void Read(const Engine::Json& object, std::string_view name, int32_t& value);
void Read(const Engine::Json& object, std::string_view name, int64_t& value);
void Read(const Engine::Json& object, std::string_view name, float& value);
/// The member when it is an object, else null; a member of another kind throws.
const Engine::Json* FindObject(const Engine::Json& object, std::string_view name);
/// The member's items when it is an array; none when absent; a member of another kind throws.
const Engine::Json* FindArray(const Engine::Json& object, std::string_view name);
/// Throws unless the value is an object.
void ExpectObject(const Engine::Json& value, std::string_view what);

}  // namespace JsonMembers

}  // namespace Torvane
