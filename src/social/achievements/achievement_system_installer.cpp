#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "social/achievements/achievement_signals.h"
#include "social/achievements/achievement_silent_handler.h"
#include "social/achievements/achievement_system.h"
#include "social/achievements/bonus_achievement_handler.h"
#include "social/achievements/booster_achievement_handler.h"
#include "social/achievements/dev_fast_message_achievement_handler.h"
#include "social/achievements/energy_storage_achievement_handler.h"
#include "social/achievements/social_interface_achievement_handler.h"

namespace Game {

/// The achievements of the whole run: the designer's list, the counting, the reports to the game service and the
/// checks of what an older save had done. The level's task and stock handlers come with the level's own installers.
///
///     AchievementSystemInstaller:
///       Settings: {Achievements: [{AchievementEventType: LevelComplete, Count: 10, Id: levels_10, GoogleId: ...}]}
class AchievementSystemInstaller final : public Installer {
public:
    AchievementSystem::Settings Settings;
    /// Where the game service takes reports; the game's own server stands in for the platform's.
    std::string AchievementServiceUrl = "http://brassvale.local/collect/achievements";

    void Describe(Fields& fields) override {
        fields("Settings", Settings);
        fields("AchievementServiceUrl", AchievementServiceUrl);
    }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<AchievementUnlockedSignal, AchievementProgressSignal>();
        container.BindValue(Settings).For<AchievementSystem>();
        container.BindValue(AchievementServiceUrl)
            .WithId("AchievementServiceUrl")
            .For<SocialInterfaceAchievementHandler>();
        container.Bind<AchievementSystem>();
        container.Bind<SocialInterfaceAchievementHandler>();
        container.Bind<BoosterAchievementHandler>();
        container.Bind<BonusAchievementHandler>();
        container.Bind<EnergyStorageAchievementHandler>();
        container.Bind<DevFastMessageAchievementHandler>();
        container.Bind<AchievementSilentHandler>();
    }
};

const ComponentType<AchievementSystemInstaller> achievementSystemInstallerType;

}  // namespace Game
