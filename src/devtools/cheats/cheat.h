#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/enum.h"

namespace Game {

/// A value that a cheat hands to its action, with the text by which the developer menu shows it.
class CheatValue {
public:
    CheatValue(int value) : _value(value), _text(std::to_string(value)) {}
    CheatValue(std::string text) : _value(text), _text(std::move(text)) {}
    CheatValue(const char* text) : CheatValue(std::string(text)) {}

    template <Engine::NamedEnum E>
    CheatValue(E value) : _value(value), _text(Engine::EnumName(value)) {}

    /// Throws `std::bad_any_cast` when the value is of another type.
    template <class T>
    T As() const {
        return std::any_cast<T>(_value);
    }

    const std::string& Text() const { return _text; }

private:
    std::any _value;
    std::string _text;
};

/// A developer cheat as the registry keeps it. Shared read-only once registered.
struct Cheat {
    using Action = std::function<void(const CheatValue&)>;

    bool Switchable = false;                     ///< Shown as a switch over `Arguments`; otherwise a button.
    std::vector<CheatValue> Arguments;           ///< The switch's choices; a button hands its first one.
    std::optional<std::vector<Action>> Actions;  ///< The menu and the bot always run the first.
    std::string Id;
    std::string LocalKitId;  ///< The text key of its label.
};

/// After a registration, or after a request to remove one.
struct CheatUpdatedSignal {
    std::string CheatId;
    bool Registered = false;
};

}  // namespace Game
