#pragma once

#include <string>

#include "backend/records/authentication_type.h"

namespace Game {

/// The social account that this device signed in with, kept for the next log-in. The user id is in the preferences
/// store; the token only in the protected credential store, never in the preferences, the save or a log.
struct StoredSocialIdentity {
    std::string UserId;
    std::string Token;

    bool IsComplete() const { return !UserId.empty() && !Token.empty(); }

    /// Whether the device has been signed in to that service.
    static bool Has(AuthenticationType service);
    /// A token that an older version left in the preferences store moves to the protected store.
    static StoredSocialIdentity Read(AuthenticationType service);
    /// The id in the preferences store and the token in the protected store, written at once.
    static void Write(AuthenticationType service, const StoredSocialIdentity& identity);
    /// A newer token of the same account.
    static void WriteToken(AuthenticationType service, std::string token);
    /// Both names in both stores, written at once.
    static void Delete(AuthenticationType service);
    /// Whether the backend's reason code says that the stored identity is no longer good.
    static bool IsRefusal(int reasonCode);
};

}  // namespace Game
