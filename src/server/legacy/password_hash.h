#pragma once

#include <string>
#include <string_view>

namespace Server {

/// A password kept so that a stolen database does not give it away: a slow, salted digest.
struct PasswordHash {
    /// The digest of a password with a new salt, as "pbkdf2-sha256$<rounds>$<salt>$<digest>".
    static std::string Make(std::string_view password, std::string_view salt);
    /// Whether the password is the one that made the stored text. Takes as long whatever the answer.
    static bool Matches(std::string_view password, std::string_view stored);
};

}  // namespace Server
