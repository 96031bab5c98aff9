/*
 * Keeps the signed-in social account across two stores: the user id in `Preferences`, the token in
 * `Credentials`. Each method that is given a service gets its pair of key names from `KeysOf`, so
 * both stores use the same names. `Read` goes through `ReadToken`, which first moves a token still
 * lying in the preferences.
 */
#include "backend/identity/stored_social_identity.h"

#include <stdexcept>
#include <string_view>

#include "backend/adapters/reason_codes.h"
#include "engine/storage/credentials.h"
#include "engine/storage/preferences.h"

namespace Game {

using namespace Engine;

namespace {

struct IdentityKeys {
    std::string_view UserId;
    std::string_view Token;
};

// The views point at string literals, so they stay valid for the whole run. A service without a
// case throws, and so does every public method that is given it.
IdentityKeys KeysOf(AuthenticationType service) {
    switch (service) {
        case AuthenticationType::Facebook:
            return {"fb_user_id", "fb_access_token"};
        case AuthenticationType::GooglePlay:
            return {"gp_user_id", "gp_access_token"};
        case AuthenticationType::Steam:
            return {"steam_user_id", "steam_access_token"};
        default:
            throw std::invalid_argument("No identity of this kind is kept on the device");
    }
}

std::string ReadToken(std::string_view key) {
    // A token already in the protected store wins over one in the preferences. The copy is made
    // before the old entry is deleted, so a stop between the two steps does not lose the token.
    if (!Credentials::Has(key) && Preferences::HasKey(key)) {
        Credentials::Set(key, Preferences::GetString(key));
        Preferences::DeleteKey(key);
        Preferences::Flush();
    }
    return Credentials::Get(key);
}

}  // namespace

bool StoredSocialIdentity::Has(AuthenticationType service) {
    // Looks at the user id alone, so an identity that was found may still lack its token;
    // `IsComplete` tells after `Read`.
    return Preferences::HasKey(KeysOf(service).UserId);
}

StoredSocialIdentity StoredSocialIdentity::Read(AuthenticationType service) {
    const IdentityKeys keys = KeysOf(service);
    return {.UserId = Preferences::GetString(keys.UserId), .Token = ReadToken(keys.Token)};
}

void StoredSocialIdentity::Write(AuthenticationType service, const StoredSocialIdentity& identity) {
    const IdentityKeys keys = KeysOf(service);
    Preferences::SetString(keys.UserId, identity.UserId);
    Preferences::Flush();
    Credentials::Set(keys.Token, identity.Token);
}

void StoredSocialIdentity::WriteToken(AuthenticationType service, std::string token) {
    Credentials::Set(KeysOf(service).Token, std::move(token));
}

void StoredSocialIdentity::Delete(AuthenticationType service) {
    const IdentityKeys keys = KeysOf(service);
    // Both keys go from both stores: a token left in the preferences would be moved back by the
    // next `ReadToken`.
    for (const std::string_view key : {keys.UserId, keys.Token}) {
        Preferences::DeleteKey(key);
        Credentials::Delete(key);
    }
    Preferences::Flush();
}

bool StoredSocialIdentity::IsRefusal(int reasonCode) {
    using namespace Services::BackendReason;
    // Any other code returns false, so a failure of another kind does not count against the stored
    // identity.
    return reasonCode == UnableToValidatePlayer || reasonCode == TokenDoesNotMatchUser || reasonCode == TokenInvalid ||
           reasonCode == TokenExpired;
}

}  // namespace Game
