#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// The keys that mean something by themselves. Letters, digits and signs arrive as typed text.
enum class Key {
    Escape,  ///< The back key.
    Enter,
    Space,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    LeftControl,
    LeftShift,
};

constexpr int KeyCount = static_cast<int>(Key::LeftShift) + 1;

/// The enumerator's name.
std::string_view NameOfKey(Key key);
/// Ignores case.
std::optional<Key> FindKey(std::string_view name);

}  // namespace Engine
