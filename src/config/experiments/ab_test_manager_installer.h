#pragma once

#include "config/experiments/ab_test_configuration.h"
#include "engine/container/installer.h"

namespace Game {

/// Binds the experiments and their manager for the whole run.
class ABTestManagerInstaller final : public Installer {
public:
    /// The game's experiments, running or retired. A test's id is the name of its value.
    enum class ABTests {
        LevelsGroup,
        ReturnHome,
        Economy,
        Hints,
        Multiclick,
        Level4Length,
        NewEconomy,
        Cancel,
        HintTutorial,
        ABCLevelGroup,
        ABCDELevelGroup = ABCLevelGroup,
        AdTypes,
        WorkerTruckHighlight,
        TutorialsTest,
        DoubleTripleAdTest,
        BalanceTest,
        StarTest,
        ChallengeBalance,
        Help,
        Event,
        FpsTest,
        ExtraTime,
        ExtraTime2,
        ExtraTime1_19,
        Intro,
        Strike5,
        Strike5Enabled,
        AdChest,
        AdChest2,
        V1V2,
        KeyEvent,
        OldPlatforms,
        OldPlatformsV2,
        RussianAds,
        InfinityBooster,
        AdTestEconomy,
        PremiumMarketSale,
        SalesGroup,
        RateWindow,
        ChallengeTime,
        HalloweenBalance,
        BoostersRework,
        AdsForPayers,
        MoreAds,
        PriceOfBoosters,
        NewCDN,
        RateWindowV2,
        Balance,
        RateWindowV3,
        RateWindowV4,
        Inflation,
        StarsChest,
        RateWindowV5,
        PushNotifications,
        LevelPerformance,
        Interstitial,
        EconomyMigration,
    };

    /// A designer may replace any of the three lists.
    ABTestConfiguration Configuration = ABTestConfiguration::MakeDefault();

    void Describe(Fields& fields) override;
    void InstallBindings(DiContainer& container) override;
};

using ABTests = ABTestManagerInstaller::ABTests;

}  // namespace Game
