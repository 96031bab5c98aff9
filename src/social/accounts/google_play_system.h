#pragma once

#include "social/accounts/generic_social_system.h"

namespace Game {

/// The Play Games leaderboard that scores are reported to; designer data of the installer.
struct GooglePlayLeaderBoard {
    std::string Id;
};

/// The sign-in with Google Play Games. The token is a one-time server code: a fresh one is asked for before each
/// attach, and again after another profile turned out to hold the identity. Every line it logs is tagged `Social`.
class GooglePlaySystem final : public GenericSocialSystem {
public:
    static constexpr std::string_view ApiName = "googleplay";
    static constexpr std::string_view UserIDKey = "gp_user_id";
    static constexpr std::string_view TokenKey = "gp_access_token";

    void Initialize() override;
    Promise<> Login() override;
    Promise<> Logout() override;
    void LogStatus() const override;
    std::string GetLeaderBoardId() const override { return _leaderBoardId->Id; }
    AuthenticationType GetApiType() const override { return AuthenticationType::GooglePlay; }

    /// Resolves once a fresh server code is in `_token`, and stored.
    Promise<> GetNewAccessToken();

protected:
    Promise<> SocialAuthenticate() override;
    Promise<> SocialLogout() override;
    Promise<> SaveKeys() override;
    Promise<> DeleteKeys() override;
    Promise<> AttachBackend() override;
    Promise<> DetachBackend() override;
    Promise<> RenewToken() override { return GetNewAccessToken(); }
    bool IsPlatformSignedIn() const override;
    Services::ISignInPlatform& Platform() const override;

private:
    void Construct() override;

    /// The installer's Play Games board, empty when it names none.
    Inject<GooglePlayLeaderBoard> _leaderBoardId;
};

}  // namespace Game
