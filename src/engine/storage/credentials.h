#pragma once

#include <string>
#include <string_view>

/// Identities and tokens. They have a file of their own that only its owner can read, so that a save can be shared or
/// removed without them. Every change is written at once.
namespace Engine::Credentials {

/// The empty text when absent.
std::string Get(std::string_view key);
bool Has(std::string_view key);
void Set(std::string_view key, std::string value);
void Delete(std::string_view key);

}  // namespace Engine::Credentials
