/*
 * Feeds LevelSettingsManager by hand and checks which record it asks for, which answer it applies
 * and whom it tells. The save decides the request: its level type picks the number, the group and
 * the source, and certain signals make the manager ask again. A record reaches the manager either
 * straight through OnLevelSettingsLoaded or through the fake provider, which holds requests until
 * a test answers them. Once a record is taken, the manager exposes its own object, fires
 * LevelSettingsInitializedSignal and resolves the waiting updates.
 */
#include "level/settings/level_settings_manager.h"

#include "config/version/groups.h"
#include "level/settings/level_settings_signals.h"
#include "level/states/game_state_signals.h"
#include "save/save_manager.h"
#include "tests/app/game_test.h"
#include "tests/level/settings/fake_level_settings_provider.h"

namespace Game {
namespace {

using namespace testing;
using Source = LevelSettingsRequest::Source;

struct LevelSettingsManagerTest : Testing::GameTest {
    void SetUp() override {
        LoadProject();
        // The start-up goes on in real time; its scene switches must be over before the test's own scene.
        SettleInTheMenu();
        // Requests made from here on stay open until the test answers them, so the test alone
        // decides when and in which order the answers come.
        Provider().IsHolding = true;
    }

    static Fakes::FakeLevelSettings& Provider() { return Get<Fakes::FakeLevelSettings>(); }

    static LevelSettingsManager& Manager() { return Get<LevelSettingsManager>(); }
    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }

    // Two fields are enough: Level, which the manager compares with the level asked for, and
    // FullTime, by which the tests tell one record from another.
    static LevelSettings Settings(int level, std::vector<int> fullTime = {90}) {
        LevelSettings settings;
        settings.Level = level;
        settings.FullTime = std::move(fullTime);
        return settings;
    }
};

TEST_F(LevelSettingsManagerTest, TheLevelTypeOfTheSaveChoosesTheRecord) {
    Storage().SetCurrentLevel(5);
    Storage().SetRandomLevel(40);
    Storage().SetStrikeLevel(3);
    Storage().SetHalloweenLevel(2);
    Storage().SetLevelGroup(GameLevelGroup::C);
    const auto choose = [](ELevelType type, bool isHalloweenTest = false) {
        Storage().SetTypeLevel(type);
        return LevelSettingsManager::ChooseRequest(&Storage(), isHalloweenTest);
    };

    EXPECT_EQ(choose(ELevelType::Current), (LevelSettingsRequest{5, GameLevelGroup::C, Source::Main}));
    // One below the saved current level: 5 - 1 = 4.
    EXPECT_EQ(choose(ELevelType::Previous), (LevelSettingsRequest{4, GameLevelGroup::C, Source::Main}));
    EXPECT_EQ(choose(ELevelType::Random), (LevelSettingsRequest{40, GameLevelGroup::C, Source::Main}));
    // The saved group C is not used from here on: strike levels are asked for in group A, and
    // Halloween ones in B, or in A when the test flag is set.
    EXPECT_EQ(choose(ELevelType::Strike5), (LevelSettingsRequest{3, GameLevelGroup::A, Source::Strike}));
    EXPECT_EQ(choose(ELevelType::Halloween), (LevelSettingsRequest{2, GameLevelGroup::B, Source::Halloween}));
    EXPECT_EQ(choose(ELevelType::Halloween, true), (LevelSettingsRequest{2, GameLevelGroup::A, Source::Halloween}));
    // Without a save the answer is a default-built request.
    EXPECT_EQ(LevelSettingsManager::ChooseRequest(nullptr, false), LevelSettingsRequest{});
}

TEST_F(LevelSettingsManagerTest, AsksAgainOnTheMenuALevelLoadAndChangesOutsidePlay) {
    // GetCurrentLevel throws until a first record has been taken, so one is delivered before the
    // triggers are tried.
    const LevelSettings first = Settings(0);
    Manager().OnLevelSettingsLoaded(&first);
    // The level asked for is the current one at once; its record may come later.
    const auto askedLevelAfter = [](const std::function<void()>& trigger) {
        // The saved level moves on before the trigger, so the returned number shows whether the
        // manager looked at the save again. Over the five calls the save runs from 1 to 5; the
        // last trigger leaves the manager at 4.
        Storage().SetCurrentLevel(Storage().GetCurrentLevel() + 1);
        trigger();
        return Manager().GetCurrentLevel();
    };

    EXPECT_EQ(askedLevelAfter([] { Bus().Fire(GameStateChangedSignal{GameState::LevelLoading, GameState::Menu}); }), 1);
    EXPECT_EQ(askedLevelAfter([] { Bus().Fire(GameStateChangedSignal{GameState::Menu, GameState::Victory}); }), 2);
    EXPECT_EQ(askedLevelAfter([] { Bus().Fire(LevelSettingsUpdatedSignal{3}); }), 3);
    EXPECT_EQ(askedLevelAfter([] { Bus().Fire(LevelGroupChangedSignal{}); }), 4);
    // Play itself asks for nothing.
    EXPECT_EQ(askedLevelAfter([] { Bus().Fire(GameStateChangedSignal{GameState::Gameplay, GameState::PreGameplay}); }),
              4);
}

TEST_F(LevelSettingsManagerTest, NothingCanBeReadBeforeTheFirstRecord) {
    // Reaching the menu does not count as having a record. Both getters throw then, instead of
    // returning a default that could pass for level 0.
    EXPECT_FALSE(Manager().IsInitialized());
    EXPECT_THROW(Manager().GetLevelSettings(), std::logic_error);
    EXPECT_THROW(Manager().GetCurrentLevel(), std::logic_error);
}

TEST_F(LevelSettingsManagerTest, ADeliveryIsAnnouncedWithTheFailuresOfTheLevelAndSettlesTheUpdate) {
    const auto& announced = Record<LevelSettingsInitializedSignal>();
    Storage().SetCurrentLevel(2);
    // Three failures of level 2 go into the save. The delivered record does not set FailCount, so
    // the 3 read back below was filled in by the manager.
    Storage().SetFailLevelCount(2, 3, ELevelType::Current);
    bool isResolved = false;
    Manager().UpdateLevelSettings().Then(this, [&isResolved] { isResolved = true; });

    const LevelSettings delivered = Settings(2);
    Manager().OnLevelSettingsLoaded(&delivered);

    EXPECT_TRUE(isResolved);
    EXPECT_EQ(Manager().GetCurrentLevel(), 2);
    EXPECT_EQ(Manager().GetLevelSettings().FailCount, 3);
    ASSERT_THAT(announced, SizeIs(1));
    // The signal points at the manager's own object and not at the local record, which ends with
    // the test.
    EXPECT_EQ(announced[0].LevelSettings, &Manager().GetLevelSettings());
}

TEST_F(LevelSettingsManagerTest, AnEarlierUpdateHearsTheOutcomeOfALaterOne) {
    int resolved = 0;
    Manager().UpdateLevelSettings().Then(this, [&resolved] { ++resolved; });
    Manager().UpdateLevelSettings().Then(this, [&resolved] { ++resolved; });

    const LevelSettings delivered = Settings(0);
    // One delivery settles both updates; the second call must not drop the callback of the first.
    Manager().OnLevelSettingsLoaded(&delivered);

    EXPECT_EQ(resolved, 2);
}

TEST_F(LevelSettingsManagerTest, OnlyTheAnswerToTheLatestRequestIsApplied) {
    // The menu asks for the level that the save points at; a script or a cloud save moves the save on before the
    // answer comes. Whichever of the two answers comes first, the record is the later level's.
    const auto& announced = Record<LevelSettingsInitializedSignal>();
    const LevelSettings older = Settings(1, {60});
    const LevelSettings latest = Settings(4, {240});
    // In the first round the older answer comes first and is passed over while the request stays
    // pending. In the second it comes last and must not overwrite level 4.
    for (const bool isLatestAnsweredFirst : {false, true}) {
        SCOPED_TRACE(isLatestAnsweredFirst ? "the latest answered first" : "answered in asking order");
        // The recorder keeps the signals of both rounds, so the growth is checked and not the
        // total.
        const size_t announcedBefore = announced.size();
        Storage().SetCurrentLevel(1);
        // Notes the level at the moment of resolving; a 1 in here would mean that the older answer
        // had settled the update.
        std::vector<int> resolvedWith;
        Manager().UpdateLevelSettings().Then(
            this, [&resolvedWith] { resolvedWith.push_back(Manager().GetLevelSettings().Level); });
        Storage().SetCurrentLevel(4);
        // Makes the manager ask a second time, now for level 4, while the request for level 1 is
        // still open.
        Bus().Fire(LevelSettingsUpdatedSignal{4});

        if (isLatestAnsweredFirst) {
            Provider().AnswerLatest(&latest);
            Provider().AnswerOldest(&older);
        } else {
            Provider().AnswerOldest(&older);
            EXPECT_TRUE(Manager().IsRequestPending());
            Provider().AnswerLatest(&latest);
        }

        EXPECT_FALSE(Manager().IsRequestPending());
        EXPECT_EQ(Manager().GetCurrentLevel(), 4);
        EXPECT_THAT(Manager().GetLevelSettings().FullTime, ElementsAre(240));
        EXPECT_THAT(resolvedWith, ElementsAre(4));
        EXPECT_EQ(announced.size(), announcedBefore + 1);
        // The older record says level 1 while the save says 4, so applying it would have logged a
        // mismatch error.
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }
}

TEST_F(LevelSettingsManagerTest, AMissingRecordKeepsTheLastOneAndRejectsTheUpdate) {
    const LevelSettings first = Settings(0, {120});
    Manager().OnLevelSettingsLoaded(&first);
    std::string error;
    Manager().UpdateLevelSettings().Catch(this, [&error](const std::exception& reason) { error = reason.what(); });

    // Null means that no record was found: the waiting update is rejected with the text below, and
    // the earlier record stays readable.
    Manager().OnLevelSettingsLoaded(nullptr);

    EXPECT_EQ(error, "No level settings founded");
    EXPECT_THAT(Manager().GetLevelSettings().FullTime, ElementsAre(120));
}

TEST_F(LevelSettingsManagerTest, WhatALevelHoldsOfTheRecordOutlivesTheNextDelivery) {
    const LevelSettings first = Settings(0, {120});
    Manager().OnLevelSettingsLoaded(&first);
    const LevelSettings& held = Manager().GetLevelSettings();

    const LevelSettings second = Settings(0, {150});
    Manager().OnLevelSettingsLoaded(&second);

    // The reference was taken before the second delivery and still reads 150, so the manager
    // writes into one lasting object. Replacing that object would leave such references dangling.
    EXPECT_THAT(held.FullTime, ElementsAre(150));
}

TEST_F(LevelSettingsManagerTest, ARecordOfAnotherLevelIsUsedAfterAnError) {
    const LevelSettings other = Settings(7);

    Manager().OnLevelSettingsLoaded(&other);

    // The save is at level 0 and the record says 7. The mismatch is only reported; the record is
    // used all the same.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[LevelSettingsManager] Current level number 0 not equal to level "
                                                    "at LevelSettings 7, check balance!")));
    EXPECT_EQ(Manager().GetLevelSettings().Level, 7);
}

}  // namespace
}  // namespace Game
