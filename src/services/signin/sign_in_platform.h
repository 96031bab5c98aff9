#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/owner.h"
#include "engine/data/json.h"

namespace Services {

/// The platform's own user, as its sign-in tells of it.
struct SignInUser {
    std::string Id;
    std::string Name;
    /// Empty when the player did not grant it.
    std::string Email;
};

/// The platform's picture of its user, which may still be loading (zero in size) just after a sign-in.
struct SignInPicture {
    int Width = 0;
    int Height = 0;
    std::string Png;
};

/// What a sign-in or a query answered: nothing went wrong when `Error` is empty.
struct SignInAnswer {
    std::string Error;
    bool IsCancelled = false;
    /// No answer came: the way to the platform is down, as when the device is offline.
    bool IsUnreachable = false;
    /// A query's answer.
    Engine::Json Result;

    bool IsSuccess() const { return Error.empty() && !IsCancelled; }
};

/// One account that a sign-in sheet offers.
struct SignInSheetAccount {
    /// What the platform knows the account by.
    std::string_view Key;
    /// What the player reads.
    std::string_view Name;
};

/// A request for the platform's sign-in sheet.
struct SignInSheetRequest {
    /// "Facebook" or "Google".
    std::string Platform;
    std::span<const SignInSheetAccount> Accounts;
};

/// The platform's sign-in sheet, which the game draws itself. Every sheet is answered once: with the chosen account's
/// key, or with nothing when the player turned it down.
class ISignInSheet {
public:
    using Answer = std::function<void(std::optional<std::string> accountKey)>;

    virtual ~ISignInSheet() = default;
    virtual void Show(const SignInSheetRequest& request, Answer answer) = 0;
};

/// A social platform's sign-in, as its kit offers it on a device: a signed-in user that the device remembers between
/// runs, the token that the backend takes as proof of the user, a fresh token on request, and queries about the user.
/// Every answer comes on a later frame, and not at all once its owner is gone.
class ISignInPlatform {
public:
    using Done = std::function<void(const SignInAnswer& answer)>;

    virtual ~ISignInPlatform() = default;

    /// As the backend names the identity: "Facebook", "Google".
    virtual std::string_view GetPlatform() const = 0;
    /// Whether the platform can sign in at all.
    virtual bool IsAvailable() const = 0;
    virtual bool IsSignedIn() const = 0;
    /// The signed-in user; empty fields when none.
    virtual const SignInUser& GetUser() const = 0;
    /// The token of the last sign-in or renewal; empty when none.
    virtual const std::string& GetToken() const = 0;
    /// None for an account without a picture.
    virtual std::optional<SignInPicture> GetUserPicture() const = 0;

    /// Shows the platform's sheet and signs the chosen account in.
    virtual void SignIn(const Engine::Owner* owner, Done done) = 0;
    /// Forgets the user on the device and takes the token back.
    virtual void SignOut() = 0;
    /// A new token for the signed-in user, as a one-time code is asked for again.
    virtual void RenewToken(const Engine::Owner* owner, Done done) = 0;
    /// Asks about the signed-in user, such as "/me?fields=id,name,email".
    virtual void Query(const Engine::Owner* owner, std::string_view path, Done done) = 0;
};

}  // namespace Services
