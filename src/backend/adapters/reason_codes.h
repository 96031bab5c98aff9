#pragma once

#include "services/backend/backend_client.h"

namespace Game {

/// The backend's reason codes that the game tells apart, by the backend's own names.
struct ReasonCodes {
    using Reason = int;

    /// An identity being attached belongs to another profile.
    static constexpr Reason SWITCHING_PROFILES = Services::BackendReason::SwitchingProfiles;
    static constexpr Reason MERGE_PROFILES = Services::BackendReason::MergeProfiles;
    /// A stored social identity is no longer good.
    static constexpr Reason UNABLE_TO_VALIDATE_PLAYER = Services::BackendReason::UnableToValidatePlayer;
    static constexpr Reason TOKEN_DOES_NOT_MATCH_USER = Services::BackendReason::TokenDoesNotMatchUser;
    static constexpr Reason TOKEN_INVALID = Services::BackendReason::TokenInvalid;
    static constexpr Reason TOKEN_EXPIRED = Services::BackendReason::TokenExpired;
    /// A log-in again is needed.
    static constexpr Reason PLAYER_SESSION_EXPIRED = Services::BackendReason::PlayerSessionExpired;
    /// Such as a team that the player is not in.
    static constexpr Reason MISSING_RECORD = Services::BackendReason::MissingRecord;
};

}  // namespace Game
