#pragma once

#include "backend/records/authentication_type.h"
#include "backend/records/location_description.h"
#include "backend/records/user_description.h"
#include "config/sdk/sdk_availability_description.h"

namespace Game {

/// What a log-in tells of the player.
struct AuthenticationDescription {
    /// The player's cloud save; empty while there is none.
    std::string saveEntityId;
    /// Set by whoever logged in.
    AuthenticationType currentAuthType = AuthenticationType::Anonymous;
    UserDescription userDescription;
    LocationDescription locationInfo;
    SDKAvailabilityDescription sdkAvailabilitiesDescription;
    /// The social identities bound to the profile.
    std::vector<AuthenticationType> Identities;
    Engine::DateTime created;
    Engine::DateTime lastLogin;
    Engine::DateTime previousLogin;

    bool IsIdentityExists(AuthenticationType type) const;
    std::string ToString() const;
};

}  // namespace Game
