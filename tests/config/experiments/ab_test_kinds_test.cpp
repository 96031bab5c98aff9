/*
 * Toggles the concrete kinds of A/B tests by hand, without the manager, and checks what they write
 * to the active save and which signals they send. Toggle with a value selects that option, and
 * Toggle with only the container moves on to the next one. The tests read the effect back through
 * the storage, and the last one sends a mixed list through a save and reload to see that each kind
 * returns as itself.
 */
#include "config/experiments/ab_test_generic.h"
#include "config/experiments/abc_test_generic.h"
#include "config/experiments/flag_ab_tests.h"
#include "config/experiments/group_ab_tests.h"
#include "config/experiments/targeted_ab_tests.h"
#include "content/packs/pack_signals.h"
#include "save/save_manager.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;

class ABTestKindsTest : public Testing::GameTest {
protected:
    void SetUp() override {
        // The base fixture is prepared first; the installers are loaded on top of it.
        GameTest::SetUp();
        // Only the save, its neighbours and the version manager are loaded, so no manager starts
        // tests that would change the storage in between.
        _container = &LoadInstallers({"SaveManagerInstaller", "SaveNeighboursInstaller", "VersionManagerInstaller"});
    }

    DiContainer& Container() const { return *_container; }
    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }

private:
    // Borrowed from LoadInstallers and null until SetUp has run.
    DiContainer* _container = nullptr;
};

TEST_F(ABTestKindsTest, IdsMatchInBothSpellings) {
    ABTestGeneric test;
    test.Id = "BoostersRework";
    EXPECT_EQ(test.GetId(), "boosters_rework");
    EXPECT_TRUE(test.CompareId("BoostersRework"));
    EXPECT_TRUE(test.CompareId("boosters_rework"));
    EXPECT_FALSE(test.CompareId("Boosters"));
    // A capital starts a new word, but a digit does not: "V5" becomes "v5" and "Time1_19" keeps
    // its underscore without gaining another. CompareId needs the whole id, so a prefix such as
    // "Boosters" does not match.
    EXPECT_EQ(IBaseABTest::NormalizeId("RateWindowV5"), "rate_window_v5");
    EXPECT_EQ(IBaseABTest::NormalizeId("ExtraTime1_19"), "extra_time1_19");
}

TEST_F(ABTestKindsTest, TheLevelGroupTestsWriteTheGroupAndOnlyTheNewerOnesAnnounceIt) {
    // Recording starts before the first toggle, so the sizes below are running totals over the
    // whole test.
    const auto& changes = Record<LevelGroupChangedSignal>();

    ABCDETestLevelGroup balance;
    balance.Options = {"A", "B", "C", "D", "E"};
    // Index 3 is option "D", and the matching level group goes into the save.
    balance.Toggle(3, Container());
    EXPECT_EQ(Storage().GetLevelGroup(), GameLevelGroup::D);
    EXPECT_TRUE(Storage().GetIsGroupLevel());
    EXPECT_EQ(balance.GetOptionValue(), "D");
    EXPECT_EQ(changes.size(), 1);

    // Unlike the test above, this one needs no Options to be filled in before it is toggled.
    ABCTestLevelGroup abc;
    abc.Toggle(2, Container());
    EXPECT_EQ(Storage().GetLevelGroup(), GameLevelGroup::C);
    EXPECT_EQ(abc.GetOptionValue(), "C");
    EXPECT_EQ(changes.size(), 2);

    ABTestEconomy economy;
    ABTestLevel4Length level4;
    // Both older tests are handled through their common base, which offers the on and off form of
    // Toggle.
    for (ABTestLevelGroup* older :
         {static_cast<ABTestLevelGroup*>(&economy), static_cast<ABTestLevelGroup*>(&level4)}) {
        older->Toggle(true, Container());
        EXPECT_EQ(Storage().GetLevelGroup(), GameLevelGroup::B);
        // Without a value the test flips from on to off, which takes the group from B back to A.
        older->Toggle(Container());
        EXPECT_EQ(Storage().GetLevelGroup(), GameLevelGroup::A);
    }
    // The total is still 2, so the four toggles of the older tests changed the group without a
    // signal.
    EXPECT_EQ(changes.size(), 2);
}

TEST_F(ABTestKindsTest, OptionsWrapAroundAndTheExtraTimeTestNeverMoves) {
    ABCDETestEconomy inflation;
    inflation.Options = {"Control", "Inflation", "Inflation_increased", "Inflation_decreased", "Inflation_new_economy"};
    // An index beyond the list wraps around: 7 modulo 5 is 2, which is "Inflation_increased" and
    // economy group E3.
    inflation.Toggle(7, Container());
    EXPECT_EQ(inflation.GetOptionValue(), "Inflation_increased");
    EXPECT_EQ(Storage().GetEconomyGroup(), EconomyGroup::E3);

    MultipleTestGeneric sales;
    sales.Options = {"S1", "S2", "S3"};
    sales.Toggle(2, Container());
    // Moves on from the last option, index 2, and so starts again at "S1".
    sales.Toggle(Container());
    EXPECT_EQ(sales.GetOptionValue(), "S1");
    sales.SelectedOption = 9;  // As a damaged save may hold it.
    EXPECT_EQ(sales.GetOptionValue(), "");

    ABCDTestExtraTime extraTime;
    extraTime.Options = {"A", "B", "C", "D"};
    extraTime.Toggle(2, Container());
    extraTime.Toggle(Container());
    // Neither the explicit index 2 nor the step to the next option has moved the selection away
    // from 0.
    EXPECT_EQ(extraTime.SelectedArgumentIndex(), 0);

    ABCTestGeneric abc;
    abc.SelectedOption = 2;
    // With three options the step after index 2 leads back to "A".
    abc.Toggle(Container());
    EXPECT_EQ(abc.GetOptionValue(), "A");
}

TEST_F(ABTestKindsTest, FlagTestsKeepTheirOptionInTheSave) {
    ABTestHintTutorial hints;
    hints.Toggle(true, Container());
    ABTestMulticlick multiclick;
    multiclick.Toggle(true, Container());
    ABTestNewCDN cdn;
    cdn.Toggle(true, Container());
    // The first toggle of the CDN test happens before this declaration and the recording, so only
    // the two toggles that follow are counted.
    Bus().Declare<ChangeS3ServerSignal>();
    const auto& serverChanges = Record<ChangeS3ServerSignal>();
    cdn.Toggle(false, Container());
    cdn.Toggle(true, Container());
    // Recording starts only now, so the single change counted below comes from the stars test and
    // not from the flag tests above.
    const auto& changes = Record<LevelGroupChangedSignal>();
    ABTestStars stars;
    stars.Toggle(false, Container());

    EXPECT_TRUE(Storage().GetIsHintTutorial());
    // The multiclick test keeps its flag under this key, so the key must stay as it is for
    // existing saves to be read.
    EXPECT_TRUE(Storage().Get<bool>("return_home"));
    EXPECT_TRUE(Storage().GetIsNewCDN());
    // The stars option is stored as a text, unlike the flags above; off is "0".
    EXPECT_EQ(Storage().Get<std::string>("stars_test"), "0");
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(serverChanges.size(), 2);
    EXPECT_EQ(stars.GetOptionValue(), "DISABLED");
    EXPECT_THAT(stars.Arguments(), ElementsAre("ENABLED", "DISABLED"));
    // The enabled option comes first in the arguments, so a test that is off has index 1.
    EXPECT_EQ(stars.SelectedArgumentIndex(), 1);
}

TEST_F(ABTestKindsTest, RunningTestsLoadBackWithTheirKindAndFields) {
    auto group = std::make_shared<ABTestForConcreteGroup>();
    group->Id = "Hints";
    group->Enabled = true;
    group->EnabledGroups = {GameLevelGroup::B, GameLevelGroup::C};
    // A handler is code and cannot be saved. It is set here so that its absence after the reload
    // can be checked.
    group->StartHandler = [](DiContainer&, ABTestManager&, ABTestGeneric&) {};
    auto level4 = std::make_shared<ABTestLevel4Length>();
    level4->Chance = 7;
    auto balance = std::make_shared<ABCDETestLevelGroup>();
    balance->Options = {"A", "B"};
    balance->SelectedOption = 1;
    balance->Version = 3;
    auto moreAds = std::make_shared<ABCDETestMoreAds>();
    moreAds->DisabledCountries = {"RU"};

    Storage().SetRunningABTests({group, level4});
    Storage().SetRunningMultipleTests({balance, moreAds});
    // The save is written before the reload; otherwise the reload would not bring back the lists
    // just set.
    Get<ISaveManager>().Save(true);
    Get<ISaveManager>().Reload();

    const auto tests = Storage().GetRunningABTests();
    ASSERT_EQ(tests.size(), 2);
    // The lists hold base pointers, so the cast is what proves that the concrete kind was
    // restored. The order of the list is kept as well.
    const auto* loadedGroup = dynamic_cast<const ABTestForConcreteGroup*>(tests[0].get());
    ASSERT_NE(loadedGroup, nullptr);
    EXPECT_EQ(loadedGroup->GetOptionValue(), "ENABLED");
    EXPECT_THAT(loadedGroup->EnabledGroups, ElementsAre(GameLevelGroup::B, GameLevelGroup::C));
    EXPECT_FALSE(loadedGroup->StartHandler);
    ASSERT_NE(dynamic_cast<const ABTestLevel4Length*>(tests[1].get()), nullptr);
    EXPECT_EQ(tests[1]->GetChance(), 7);

    const auto multiple = Storage().GetRunningMultipleTests();
    ASSERT_EQ(multiple.size(), 2);
    EXPECT_NE(dynamic_cast<const ABCDETestLevelGroup*>(multiple[0].get()), nullptr);
    // The options and the selected index both have to survive for index 1 to read as "B".
    EXPECT_EQ(multiple[0]->GetOptionValue(), "B");
    const auto* loadedAds = dynamic_cast<const ABCDETestMoreAds*>(multiple[1].get());
    ASSERT_NE(loadedAds, nullptr);
    EXPECT_THAT(loadedAds->GetDisabledCountries(), ElementsAre("RU"));
}

}  // namespace
}  // namespace Game
