#pragma once

#include <string>
#include <vector>

namespace Engine {
class Json;
}

namespace Game {

/// How every patch reads its members: leniently, so that a member that is absent or of the wrong kind gives the
/// empty value instead of failing the file.
struct PatchValue {
    /// "_v", the patch's version.
    static constexpr const char* VersionKey = "_v";

    /// A whole number, or a text that holds one; 0 otherwise.
    static int Int(const Engine::Json& value);
    /// Any number, or a text that holds one; 0 otherwise.
    static double Number(const Engine::Json& value);
    /// A text as it is, another value as JSON, null or absent as the empty text.
    static std::string Text(const Engine::Json& value);
    /// Each item as by `Int`; empty for a value that is not an array.
    static std::vector<int> Ints(const Engine::Json& value);
    static std::vector<std::string> Texts(const Engine::Json& value);
};

}  // namespace Game
