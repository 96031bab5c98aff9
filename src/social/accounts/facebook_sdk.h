#pragma once

#include <optional>

#include "engine/data/json.h"
#include "social/accounts/facebook_login_settings.h"
#include "social/accounts/generic_social_system.h"

namespace Game {

class CoinManager;
class EconomicSystem;
class RandomNameBuilder;

/// The sign-in with Facebook, asking for "public_profile" and "email". It reads the account's id, name and e-mail,
/// keeps them in the save, renames the player to the account's name on the first log-in of a save, grants the
/// first log-in's coins once a save, and takes the account's picture as the avatar. Every line it logs is tagged
/// `Social`, and none holds an id or a token.
class FacebookSDK final : public GenericSocialSystem {
public:
    static constexpr std::string_view ApiName = "facebook";
    static constexpr std::string_view UserIDKey = "fb_user_id";
    static constexpr std::string_view TokenKey = "fb_access_token";
    static constexpr std::string_view UsersLoginKey = "fb_login_users";

    void Initialize() override;
    Promise<> Login() override;
    Promise<> Logout() override;
    void LogStatus() const override;
    AuthenticationType GetApiType() const override { return AuthenticationType::Facebook; }

    /// The coins of the first log-in while the save has not had it, else 0.
    int GetGiftCount();
    const std::string& GetEmail() const { return _facebookLoginSettings.Email; }
    const std::string& GetId() const { return _facebookLoginSettings.Id; }
    bool IsInitialized() const;
    bool IsLoggedIn() const;

protected:
    Promise<> SocialAuthenticate() override;
    Promise<> SocialLogout() override;
    Promise<> SaveKeys() override;
    Promise<> DeleteKeys() override;
    Promise<> AttachBackend() override;
    Promise<> DetachBackend() override;
    Promise<> UpdateUser() override;
    bool IsPlatformSignedIn() const override { return IsLoggedIn(); }
    Services::ISignInPlatform& Platform() const override;

private:
    /// The token of this run's log-in dialog.
    struct AccessToken {
        std::string Token;
        std::string UserId;
    };

    void Construct() override;
    void OnFacebookInitialized();
    void ForceLoginCheck();
    Promise<> LoginWithPermissions(std::vector<std::string> permissions);
    void GrantFirstLoginGift();
    Promise<> LogPermission();
    Promise<> UpdateFacebookInfo(const Services::SignInAnswer& answer);
    Promise<> GetInfoFromApi();
    Promise<Services::SignInAnswer> ApiQuery(std::string path, std::string method);
    void StoreSettings();
    /// The token of this run's dialog, or the stored one, or one that an older save left in the record.
    std::string Credential() const;

    std::optional<AccessToken> _accessToken;
    FacebookLoginSettings _facebookLoginSettings;

    Inject<CoinManager> _coinManager;
    Inject<RandomNameBuilder> _randomNameBuilder;
    Inject<EconomicSystem> _economicSystem;
};

}  // namespace Game
