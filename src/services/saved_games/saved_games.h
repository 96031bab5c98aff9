#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Services {

/// The platform's saved games of the signed-in player, such as those of the Google Play games service.
class ISavedGames {
public:
    /// The name of the outcome of the open, such as "Success"; the bytes when it was "Success" and the read brought
    /// some. Called on the main thread.
    using Opened = std::function<void(std::string status, std::optional<std::string> bytes)>;

    virtual ~ISavedGames() = default;

    /// Opens the saved game from the cache or the network, keeping the most recently saved of two copies that
    /// disagree, and reads it.
    virtual void OpenAndRead(std::string_view name, Opened opened) = 0;
};

}  // namespace Services
