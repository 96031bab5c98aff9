#pragma once

#include "server/backend/call.h"

namespace Server {

/// The profile that holds the outside identity, such as ("Facebook", id); empty when none does.
std::string FindIdentityProfile(const Call& call, std::string_view type, std::string_view externalId);
/// Refuses the call when the token is not the one stored with the identity.
void CheckIdentityToken(const Call& call, std::string_view type, std::string_view externalId, std::string_view token);
/// Refuses a token that the test sign-in did not give its own account; other identities cannot be asked about.
void RequireIdentityToken(const Call& call, std::string_view type, std::string_view externalId, std::string_view token);
/// Binds the identity to the caller's profile, taking it from any other, with the token as its credential.
void BindIdentity(const Call& call, std::string_view type, std::string_view externalId, std::string_view token);
/// {"Facebook": "<external id>", ...}, in the order in which they were attached.
Json ReadIdentities(const Call& call, std::string_view profileId);

}  // namespace Server
