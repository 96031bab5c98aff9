/*
 * Answers whether an identity is bound to the profile, and writes the log-in out as text. The
 * search covers `Identities` alone, so the one in `currentAuthType` counts only if it is listed
 * there too.
 */
#include "backend/records/authentication_description.h"

#include <algorithm>

#include "engine/data/format.h"

namespace Game {

bool AuthenticationDescription::IsIdentityExists(AuthenticationType type) const {
    return std::ranges::find(Identities, type) != Identities.end();
}

std::string AuthenticationDescription::ToString() const {
    return Format("User: {0},\n", userDescription.ToString()) + Format("Auth type: {0},\n", currentAuthType) +
           Format("Location: {0},\n", locationInfo.ToString()) +
           Format("Created: {0}, last login: {1}, previous login: {2}", created, lastLogin, previousLogin);
}

}  // namespace Game
