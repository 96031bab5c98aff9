#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "social/accounts/social_system_signals.h"
#include "social/profile/profile_balance_settings.h"
#include "social/profile/profile_manager.h"
#include "social/profile/profile_signals.h"

namespace Game {

/// The player's profile, and the signals of profile and board changes.
class ProfileManagerInstaller final : public Installer {
public:
    /// The name windows check names with the team rules' own mask instead.
    ProfileBalanceSettings BalanceSettings;

    void Describe(Fields& fields) override { fields("BalanceSettings", BalanceSettings); }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<ProfileChangedSignal, LeaderboardUpdatedSignal>();
        // The social sign-ins fire these and declare them as well; the profile hears them also where the project is
        // put together without the sign-ins.
        container.DeclareSignal<FacebookLoginChangedSignal, SocialSystemLoginChangedSignal>();
        container.BindValue(BalanceSettings);
        container.Bind<ProfileManager>();
    }
};

const ComponentType<ProfileManagerInstaller> profileManagerInstallerType;

void ProfileBalanceSettings::Describe(Fields& fields) {
    fields("AllowedCharactersMask", AllowedCharactersMask);
}

}  // namespace Game
