#pragma once

#include <exception>
#include <stdexcept>
#include <string>

#include "backend/records/authentication_type.h"
#include "engine/async/promise.h"

namespace Game {

/// A sign-in that did not complete for a reason that is no fault of the game: the player closed the platform's sheet,
/// or the platform could not be reached, as when the device is offline. The player is told by the result.
class SignInNotCompletedError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whether the failure of a sign-in or sign-out is a `SignInNotCompletedError`.
bool IsSignInNotCompleted(const std::exception_ptr& error);

/// A social platform that the player can connect the game to: it signs the player in on the platform, attaches the
/// account to the player's backend profile and remembers it on the device for the next log-in.
class ISocialSystem {
public:
    virtual ~ISocialSystem() = default;

    virtual Engine::Promise<> Login() = 0;
    virtual Engine::Promise<> Logout() = 0;
    /// The platform's leaderboard that the game reports its score to; empty when the platform has none.
    virtual std::string GetLeaderBoardId() const = 0;
    /// One status line in the log, without ids or tokens.
    virtual void LogStatus() const = 0;
    /// The platform reports the account as signed in.
    virtual bool IsLogged() const = 0;
    /// The account is attached to the current backend profile, or at least signed in on the platform.
    virtual bool IsAttached() const = 0;
    virtual AuthenticationType GetApiType() const = 0;
};

}  // namespace Game
