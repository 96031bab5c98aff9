#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "social/accounts/facebook_sdk.h"
#include "social/accounts/google_play_system.h"
#include "social/accounts/sign_in_platforms.h"
#include "social/accounts/social_system_signals.h"
#include "social/accounts/social_systems.h"

namespace Game {

/// The social sign-ins, on every platform, and their signals. It goes into the project scope after the backend and
/// the profile.
class SocialSystemInstaller final : public Installer {
public:
    /// The Play Games leaderboard that scores are reported to.
    std::string GooglePlayLeaderBoardId;

    void Describe(Fields& fields) override { fields("GooglePlayLeaderBoardId", GooglePlayLeaderBoardId); }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<FacebookLoginChangedSignal, SocialSystemLoginChangedSignal,
                                SocialSystemRebindSocialIdSignal, SteamLoginCompleteSignal>();
        container.Bind<SignInPlatforms>();
        container.BindValue(GooglePlayLeaderBoard{GooglePlayLeaderBoardId}).For<GooglePlaySystem>();
        container.Bind<FacebookSDK>();
        container.Bind<GooglePlaySystem>();
        container.Bind<SocialSystems>();
    }
};

const ComponentType<SocialSystemInstaller> socialSystemInstallerType;

}  // namespace Game
