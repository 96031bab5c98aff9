/*
 * Feeds DifficultyManager with passed and failed attempts and checks the time assist, the resource
 * assist and the records that follow from them. The manager and the assertions work on the same
 * active save storage. Order matters: attempts go in first, then
 * EnsureDifficultySettingsInitialized settles the level's assist from the history so far, and
 * GetTimeAssist reads it.
 */
#include "level/difficulty/difficulty_manager.h"

#include "devtools/cheats/cheat_system.h"
#include "level/difficulty/difficulty_signals.h"
#include "level/settings/level_settings.h"
#include "save/save_manager.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;

struct DifficultyManagerTest : Testing::GameTest {
    static DifficultyManager& Load() {
        return LoadInstallers({"VersionManagerInstaller", "CheatSystemInstaller", "SaveManagerInstaller",
                               "SaveNeighboursInstaller", "DifficultyManagerInstaller"})
            .Resolve<DifficultyManager>();
    }

    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }

    /// One passed attempt with that many boosts on each level.
    void UseBoosts(int level, int boosts) { Difficulty.OnLevelPassed(level, boosts, false, 60, 50); }

    // Set up while the fixture is constructed, after its GameTest base, so the services are there
    // before a test body runs. Load() is static and so needs nothing from the half-built fixture.
    DifficultyManager& Difficulty = Load();
};

TEST_F(DifficultyManagerTest, TheFirstLevelsGetTheStartAssistWithoutAnEvaluation) {
    const auto& created = Record<DifficultyInitializedForLevelSignal>();

    Difficulty.EnsureDifficultySettingsInitialized(14);
    // The repeated call must change nothing: the list below expects a single signal for both.
    Difficulty.EnsureDifficultySettingsInitialized(14);

    EXPECT_EQ(Difficulty.GetTimeAssist(14), 1);
    // Still 0, as level 14 got its assist without an evaluation.
    EXPECT_EQ(Storage().GetLastDifficultyChangedLevel(), 0);
    EXPECT_THAT(created, ElementsAre(AllOf(Field(&DifficultyInitializedForLevelSignal::Level, 14),
                                           Field(&DifficultyInitializedForLevelSignal::TimeAssist, 1))));
}

TEST_F(DifficultyManagerTest, EvaluatesEveryFifthLevelFromTheBoostsOfThePreviousOnes) {
    // Each call adds an attempt on the level before, so the calls below build up one shared
    // history and cannot be reordered freely.
    const auto assistAt = [this](int level, int boostsBefore) {
        UseBoosts(level - 1, boostsBefore);
        Difficulty.EnsureDifficultySettingsInitialized(level);
        return Difficulty.GetTimeAssist(level);
    };

    // The two boosts on level 14 meet the need of 2.
    EXPECT_EQ(assistAt(15, 2), 1);
    EXPECT_EQ(Storage().GetLastDifficultyChangedLevel(), 15);
    // Carried over, whatever the boosts, until the next evaluation.
    EXPECT_EQ(assistAt(16, 0), 1);
    EXPECT_EQ(assistAt(19, 0), 1);
    // Levels 0 to 19 took 2 boosts, and level 20 needs 2 as well; only a level of 120 needs 3.
    EXPECT_EQ(assistAt(20, 0), 1);
    EXPECT_EQ(Storage().GetLastDifficultyChangedLevel(), 20);
    // The boosts of level 14 are too far back to count here. With them the sum would be 3, but the
    // single boost of level 39 stays below the need of 2.
    EXPECT_EQ(assistAt(40, 1), 0);
}

TEST_F(DifficultyManagerTest, OneBoostAtLevelFifteenGivesNoAssist) {
    // One boost is below the need of 2, so the evaluation at level 15 yields no assist.
    UseBoosts(3, 1);

    Difficulty.EnsureDifficultySettingsInitialized(15);

    EXPECT_EQ(Difficulty.GetTimeAssist(15), 0);
}

TEST_F(DifficultyManagerTest, TheNeedOfBoostsGrowsWithTheLevel) {
    // The upper edge belongs to the lower band: 120 still needs 2, while 121 needs 3.
    EXPECT_EQ(Difficulty.GetNeedBoostUsed(120), 2);
    EXPECT_EQ(Difficulty.GetNeedBoostUsed(121), 3);
    EXPECT_EQ(Difficulty.GetNeedBoostUsed(181), 4);
    EXPECT_EQ(Difficulty.GetNeedBoostUsed(0), 2);
}

TEST_F(DifficultyManagerTest, PreviousLevelsAreCountedDownToZeroWithinTheRange) {
    UseBoosts(0, 1);
    UseBoosts(2, 2);
    Difficulty.OnLevelFailed(4, 4);

    // From level 5 the count goes down over levels 4 to 0 and stops there, although the range is
    // 20: 4 + 0 + 2 + 0 + 1 = 7. Boosts of a failed attempt count too.
    EXPECT_EQ(Difficulty.GetPreviousLevelBoostUsedCount(5, 20), 7);
    // A range of 2 covers levels 4 and 3 only, which gives 4 + 0.
    EXPECT_EQ(Difficulty.GetPreviousLevelBoostUsedCount(5, 2), 4);
    EXPECT_EQ(Difficulty.GetPreviousLevelBoostUsedCount(0, 20), 0);
    EXPECT_EQ(Difficulty.GetPreviousLevelBoostUsedCount(5, 0), 0);
    // From level 2, a range of 2 reaches the boost on level 0, while a range of 1 sees only level
    // 1, which has none.
    EXPECT_TRUE(Difficulty.GetPreviousLevelBoostUsed(2, 2));
    EXPECT_FALSE(Difficulty.GetPreviousLevelBoostUsed(2, 1));
}

TEST_F(DifficultyManagerTest, PicksTheFullTimeOfTheAssistClampedToTheArray) {
    const std::vector<int> fullTime{90, 120};

    // The assist is an index into the times: 1 picks 120, 5 is held to the last entry and -1 to
    // the first. An empty array gives 0 instead of an access out of range.
    EXPECT_EQ(DifficultyManager::GetTimeWithAssist(fullTime, 1), 120);
    EXPECT_EQ(DifficultyManager::GetTimeWithAssist(fullTime, 5), 120);
    EXPECT_EQ(DifficultyManager::GetTimeWithAssist(fullTime, -1), 90);
    EXPECT_EQ(DifficultyManager::GetTimeWithAssist(std::vector<int>{}, 1), 0);
}

TEST_F(DifficultyManagerTest, AttemptsAreSavedWithTheirFlags) {
    Difficulty.OnLevelPassed(7, 1, true, 80, 70);
    Difficulty.OnLevelFailed(7, 0);

    const LevelDifficultyData data = Difficulty.GetLevelDifficultyData(7);
    ASSERT_THAT(data.Records, SizeIs(2));
    EXPECT_EQ(data.Records[0].Flags,
              LevelDifficultyPassFlags::Victory | LevelDifficultyPassFlags::Star | LevelDifficultyPassFlags::BoostUsed);
    // A failure has no flag of its own; it shows by the lack of Victory.
    EXPECT_EQ(data.Records[1].Flags, LevelDifficultyPassFlags::None);
    // The largest 32-bit int stands as the time of a failed attempt.
    EXPECT_EQ(data.Records[1].LevelTime, 2147483647);
    EXPECT_EQ(data.GetFailCount(), 1);
}

TEST_F(DifficultyManagerTest, TheResourceAssistFollowsTheFailuresButNeverOnAChallenge) {
    LevelSettings settings;
    settings.Level = 9;
    settings.PredictedFailCount = 2;
    EXPECT_EQ(Difficulty.GetResourceAssistLevel(settings), 0);

    for (int attempt = 0; attempt < 3; ++attempt) {
        Difficulty.OnLevelFailed(9, 0);
    }
    EXPECT_EQ(Difficulty.GetResourceAssistLevel(settings), 2);

    // Only the level type changes here; the same three failures that gave 2 now give 0.
    Storage().SetTypeLevel(ELevelType::Random);
    EXPECT_EQ(Difficulty.GetResourceAssistLevel(settings), 0);
}

TEST_F(DifficultyManagerTest, TheCheatsRewriteTheCurrentLevel) {
    CheatSystem& cheats = Get<CheatSystem>();
    // The cheats work on the current level, so it is chosen before they run.
    Storage().SetCurrentLevel(30);

    ASSERT_TRUE(cheats.TryCheatAction("fail_count_switch", 0, 3));
    EXPECT_EQ(Storage().GetFailLevelCount(30, ELevelType::Current), 3);
    // One record more than the three failures asked for.
    EXPECT_THAT(Difficulty.GetLevelDifficultyData(30).Records, SizeIs(4));

    ASSERT_TRUE(cheats.TryCheatAction("difficulty_switch", 0, 0));
    EXPECT_EQ(Difficulty.GetTimeAssist(30), 0);
    // Setting the difficulty also clears the level's attempts, so the four records from above are
    // gone.
    EXPECT_THAT(Difficulty.GetLevelDifficultyData(30).Records, IsEmpty());
}

}  // namespace
}  // namespace Game
