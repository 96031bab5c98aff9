/*
 * Drives the collector that decides which level packs to load, keeps the list of them in the save
 * and clears old downloads. A main-line level belongs to the pack level / 10 + 1, so levels 0 to
 * 39 fill packs 1 to 4. TryLoadLevelPack answers Load while a pack is still to come and Complete
 * when nothing has to be fetched; the tests then step until the collector is idle. The stored list
 * is what the next run, and the reload after a clearing, work from, so several tests depend on
 * whether a pack had arrived in time to be in it.
 */
#include "content/packs/level_packs_addressables_collector.h"

#include "content/bundles/addressable_manager.h"
#include "content/packs/pack_signals.h"
#include "engine/assets/downloads/bundle_cache.h"
#include "engine/data/files.h"
#include "save/save_manager.h"
#include "tests/content/packs/pack_server_test.h"

namespace Game {
namespace {

using namespace testing;

class LevelPacksAddressablesCollectorTest : public Testing::PackServerTest {
protected:
    void StartCollector(bool isServed = true) {
        Start(isServed, {"ContentLookupInstaller"});
        StepUntilStarted();
    }

    void StepUntilStarted() {
        // The collector's own first load may still be running when this returns; tests that need
        // it finished call StepUntilIdle next.
        ASSERT_TRUE(StepUntil([] { return Get<AddressableManager>().GetAddressables().IsResolved(); }, 5));
    }

    /// Stores the list of packs and the level, and starts a new run with them.
    void RestartWith(const std::vector<int>& packs, int currentLevel) {
        // This first run is unserved, so nothing beyond the shipped pack gets onto the device
        // before the restart. The caller starts the second run itself.
        StartCollector(false);
        // The list is optional, so it is given an empty vector before the loop writes through it.
        PackCollectorSettings settings{.PackSettings = std::vector<AddressablesLevelPack::Settings>{}};
        for (const int number : packs) {
            settings.PackSettings->push_back({.Number = number});
        }
        Storage().SetPackAddressablesCollectorSettings(std::optional(settings));
        Storage().SetCurrentLevel(currentLevel);
        // The changed storage has to be saved before the restart, or the new run would not find
        // it.
        Get<ISaveManager>().Save(true);
        Restart();
    }

    bool StepUntilIdle() {
        // Idle does not mean loaded, as a failed download ends the wait too.
        return StepUntil([] { return !Collector().IsLoadingLevelPack(); }, 10);
    }

    static LevelPacksAddressablesCollector& Collector() { return Get<LevelPacksAddressablesCollector>(); }
    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }

    static std::vector<int> StoredPacks() {
        const std::optional<PackCollectorSettings> stored = Storage().GetPackAddressablesCollectorSettings();
        std::vector<int> numbers;
        // Both the settings and the list in them have to be stored already, since neither is
        // checked here.
        for (const auto& pack : *stored->PackSettings) {
            numbers.push_back(pack.Number);
        }
        return numbers;
    }

    static std::vector<std::string> CachedVersions(const std::string& label) { return BundleCache::GetVersions(label); }
};

TEST_F(LevelPacksAddressablesCollectorTest, AFirstRunLoadsTheShippedPackFromTheDevice) {
    StartCollector();
    const auto& loaded = Record<LoadedLevelPackSignal>();
    ASSERT_TRUE(StepUntilIdle());

    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0].Number, 1);
    EXPECT_EQ(loaded[0].PackSource, EPackSource::Local);
    EXPECT_TRUE(Collector().IsLoadedCurrentLevelPack(EPackType::Simple));
    EXPECT_FALSE(Collector().IsLoadedCurrentLevelPack(EPackType::Halloween));
    EXPECT_THAT(StoredPacks(), ElementsAre(1));
    // The Halloween list is stored as an empty list and not left unset.
    EXPECT_THAT(*Storage().GetPackAddressablesCollectorSettings()->HalloweenPackSettings, IsEmpty());
    // An idle collector reports a progress of 0, unlike a single idle pack, which reports 1.
    EXPECT_EQ(Collector().GetDownloadProgress(), 0);
    EXPECT_EQ(Collector().GetPackDownloadTime(), 0);
}

TEST_F(LevelPacksAddressablesCollectorTest, StoredPacksLoadNearestToTheLevelFirst) {
    // Level 25 lies in pack 3, so the packs come in the order 3, 2, 1, by their distance from it.
    RestartWith({1, 2, 3}, 25);
    Start(true, {"ContentLookupInstaller"});
    // The recording is opened before the addressables are ready, because the loads start once they
    // are and would otherwise be missed.
    const auto& started = Record<StartedLoadingLevelPackSignal>();
    StepUntilStarted();
    ASSERT_TRUE(StepUntilIdle());

    ASSERT_EQ(started.size(), 3);
    EXPECT_THAT((std::vector{started[0].Number, started[1].Number, started[2].Number}), ElementsAre(3, 2, 1));
    // Packs from the stored list are asked for as local, even though pack 3 was never downloaded
    // in the unserved first run; the served second run supplies it.
    EXPECT_TRUE(HasLogged("Load #3 pack local"));
    // Level 29 is the last of pack 3, and level 30 would need pack 4, which was not stored.
    EXPECT_TRUE(Collector().IsLoadedLevelPackForLevel(29, EPackType::Simple));
    EXPECT_FALSE(Collector().IsLoadedLevelPackForLevel(30, EPackType::Simple));
    // A kind outside the three counts as the main line.
    EXPECT_TRUE(Collector().IsLoadedLevelPackForLevel(10, static_cast<EPackType>(7)));
}

TEST_F(LevelPacksAddressablesCollectorTest, APackIsDownloadedOnceWhenALevelOfItIsAskedFor) {
    StartCollector();
    ASSERT_TRUE(StepUntilIdle());
    const auto& started = Record<StartedLoadingLevelPackSignal>();

    // Level 15 gives 15 / 10 + 1 = 2, so pack 2 is fetched.
    EXPECT_EQ(Collector().TryLoadLevelPack(15, EPackType::Simple), ECheckingPackState::Load);
    EXPECT_THAT(Collector().GetLastLoadInfo(), ElementsAre(Pair("error", ""), Pair("url", "levelpack2 0")));
    EXPECT_TRUE(Collector().IsLoadingCurrentLevelPack(15));
    EXPECT_TRUE(Collector().IsLoadingLevelPack());
    EXPECT_THAT(Collector().GetDownloadProgress(), AllOf(Ge(0), Le(1)));
    // Asking again during the download gives the same answer but starts nothing, which the single
    // started signal for pack 2 confirms.
    EXPECT_EQ(Collector().TryLoadLevelPack(15, EPackType::Simple), ECheckingPackState::Load);
    ASSERT_TRUE(StepUntilIdle());

    // The shipped pack was loaded again after the clearing, and then the new one.
    EXPECT_THAT(started, Contains(Field(&StartedLoadingLevelPackSignal::Number, 2)).Times(1));
    EXPECT_EQ(Collector().TryLoadLevelPack(15, EPackType::Simple), ECheckingPackState::Complete);
    EXPECT_FALSE(Collector().IsLoadingCurrentLevelPack(15));
    // Pack 2 is in the stored list now that it has loaded.
    EXPECT_THAT(StoredPacks(), ElementsAre(1, 2));
}

TEST_F(LevelPacksAddressablesCollectorTest, LevelsBeyondThePacksNeedNoPack) {
    StartCollector();
    // Four packs of ten levels end at level 39, so level 40 has no pack and the log shows -1.
    Storage().SetCurrentLevel(40);
    const auto& started = Record<StartedLoadingLevelPackSignal>();

    EXPECT_FALSE(Collector().IsLoadedCurrentLevelPack(EPackType::Simple));
    EXPECT_TRUE(HasLogged("Check pack for loading: -1 Simple for level 40"));
    // Where no pack exists there is nothing to wait for, so the answer is Complete and not a
    // failure. The same holds for a negative level and for levels beyond the single pack of each
    // event.
    EXPECT_EQ(Collector().TryLoadNextLevelPack(EPackType::Simple), ECheckingPackState::Complete);
    EXPECT_EQ(Collector().TryLoadLevelPack(-1, EPackType::Simple), ECheckingPackState::Complete);
    // The strike-five event has one pack, of its first five levels.
    EXPECT_EQ(Collector().TryLoadLevelPack(5, EPackType::Strike5), ECheckingPackState::Complete);
    EXPECT_EQ(Collector().TryLoadLevelPack(30, EPackType::Halloween), ECheckingPackState::Complete);
    EXPECT_TRUE(started.empty());
}

TEST_F(LevelPacksAddressablesCollectorTest, ClearingRemovesDownloadsThatDoNotShipAndTheStoredOnesComeAgain) {
    StartCollector();
    Collector().TryLoadLevelPack(10, EPackType::Simple);
    // Pack 2 has to arrive before the next request, because only then is it in the stored list and
    // loaded again after the clearing.
    ASSERT_TRUE(StepUntilIdle());
    const std::vector<std::string> pack2 = CachedVersions("levelpack2");
    ASSERT_EQ(pack2.size(), 1);
    const auto& started = Record<StartedLoadingLevelPackSignal>();

    // Asking for pack 3 clears the older downloads within this call, so the cache can be checked
    // before any further step.
    Collector().TryLoadLevelPack(20, EPackType::Simple);

    EXPECT_TRUE(HasLogged("START OLD PACKS CLEAR"));
    EXPECT_TRUE(HasLogged("CLEAR cache bundle name: levelpack2 ver: " + pack2[0]));
    EXPECT_TRUE(HasLogged("OLD PACKS CLEAR FINISHED"));
    EXPECT_THAT(CachedVersions("levelpack2"), IsEmpty());
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_THAT(started, Contains(Field(&StartedLoadingLevelPackSignal::Number, 2)));
    EXPECT_TRUE(Collector().IsLoadedLevelPackForLevel(10, EPackType::Simple));
    EXPECT_TRUE(Collector().IsLoadedLevelPackForLevel(20, EPackType::Simple));
    // The pack comes back in the same version as before.
    EXPECT_THAT(CachedVersions("levelpack2"), ElementsAre(pack2[0]));
}

TEST_F(LevelPacksAddressablesCollectorTest, APackDroppedByTheClearingBeforeItCameIsForgotten) {
    StartCollector();
    ASSERT_TRUE(StepUntilIdle());
    const auto& loaded = Record<LoadedLevelPackSignal>();
    // There is no wait after this call, so pack 2 is still on its way when the next request
    // clears.
    Collector().TryLoadLevelPack(10, EPackType::Simple);
    // Pack 2 is not in the stored list yet, so the clearing drops it.
    Collector().TryLoadLevelPack(20, EPackType::Simple);
    ASSERT_TRUE(StepUntilIdle());
    // An answer to the dropped download could still arrive late, so the game runs on for a second
    // before the signals are checked.
    StepSeconds(1);

    EXPECT_THAT(loaded, Not(Contains(Field(&LoadedLevelPackSignal::Number, 2))));
    EXPECT_FALSE(Collector().IsLoadedLevelPackForLevel(10, EPackType::Simple));
    EXPECT_TRUE(Collector().IsLoadedLevelPackForLevel(20, EPackType::Simple));
    EXPECT_THAT(StoredPacks(), ElementsAre(1, 3));
}

TEST_F(LevelPacksAddressablesCollectorTest, NoClearingDuringOtherKindsOfLevelsOrForEventPacks) {
    StartCollector();
    Collector().TryLoadLevelPack(10, EPackType::Simple);
    ASSERT_TRUE(StepUntilIdle());
    const auto& started = Record<StartedLoadingLevelPackSignal>();
    struct Case {
        ELevelType LevelType;
        EPackType PackType;
        int Level;
    };
    // Each case asks for a pack that is not loaded yet: level 20 needs pack 3, level 30 pack 4,
    // and Halloween level 0 the first Halloween pack.
    for (const Case& test :
         {Case{ELevelType::Random, EPackType::Simple, 20}, Case{ELevelType::Strike5, EPackType::Simple, 30},
          Case{ELevelType::Current, EPackType::Halloween, 0}}) {
        // The clearing looks at the stored type of level during the request, so the type is set
        // first.
        Storage().SetTypeLevel(test.LevelType);
        Collector().TryLoadLevelPack(test.Level, test.PackType);
        EXPECT_THAT(CachedVersions("levelpack2"), SizeIs(1));
    }
    // The packs on the device were not loaded again.
    EXPECT_THAT(started, Not(Contains(Field(&StartedLoadingLevelPackSignal::Number, 2))));
    EXPECT_TRUE(HasLogged("SKIP OLD PACKS CLEAR"));
    // This line comes from the first case: the Random type is reported as a challenge.
    EXPECT_TRUE(
        HasLogged("Try clear old packs: isChallenge: True, isStrike: False, isHalloween: False, "
                  "have activeEvents: False, packType: Simple"));
    EXPECT_TRUE(HasLogged("Load start Halloween 1"));
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_TRUE(Collector().IsLoadedLevelPackForLevel(0, EPackType::Halloween));
    // Event packs are kept in a list of their own, apart from the main line's.
    EXPECT_THAT(Storage().GetPackAddressablesCollectorSettings()->HalloweenPackSettings,
                Optional(ElementsAre(Field(&AddressablesLevelPack::Settings::Number, 1))));
}

TEST_F(LevelPacksAddressablesCollectorTest, AFailedDownloadIsLeftOutOfTheStoredListAndWaits) {
    StartCollector(false);
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(Collector().TryLoadLevelPack(15, EPackType::Simple), ECheckingPackState::Load);
    ASSERT_TRUE(StepUntilIdle());
    TakeErrors();

    EXPECT_FALSE(Collector().IsLoadedLevelPackForLevel(15, EPackType::Simple));
    EXPECT_FALSE(Collector().IsLoadingCurrentLevelPack(15));
    // A failed pack is not taken as complete: the next request tries again, and the load info then
    // carries no error from the earlier try.
    EXPECT_EQ(Collector().TryLoadLevelPack(15, EPackType::Simple), ECheckingPackState::Load);
    EXPECT_THAT(Collector().GetLastLoadInfo().at("error"), IsEmpty());
    EXPECT_THAT(StoredPacks(), ElementsAre(1));
}

TEST_F(LevelPacksAddressablesCollectorTest, ADamagedCachedPackIsRefusedAndDownloadedAgain) {
    StartCollector();
    Collector().TryLoadLevelPack(10, EPackType::Simple);
    ASSERT_TRUE(StepUntilIdle());
    // Saving here puts pack 2 into the list that the run after the restart reads.
    Get<ISaveManager>().Save(true);
    const std::vector<std::string> pack2 = CachedVersions("levelpack2");
    ASSERT_EQ(pack2.size(), 1);
    // The file keeps its path and version but no longer its content, so the new run finds the pack
    // in the cache and has to reject it.
    WriteFile(BundleCache::GetPath("levelpack2", pack2[0]), "damaged");

    Restart();
    Start(true, {"ContentLookupInstaller"});
    StepUntilStarted();
    ASSERT_TRUE(StepUntilIdle());

    EXPECT_TRUE(HasLogged("The cached bundle \"levelpack2\" is damaged and is dropped"));
    EXPECT_TRUE(Collector().IsLoadedLevelPackForLevel(10, EPackType::Simple));
    EXPECT_THAT(CachedVersions("levelpack2"), ElementsAre(pack2[0]));
    EXPECT_THAT(StoredPacks(), ElementsAre(1, 2));
}

TEST_F(LevelPacksAddressablesCollectorTest, LoadingEveryPackIsAnnouncedUntilAllHaveCome) {
    StartCollector();
    ASSERT_TRUE(StepUntilIdle());
    const auto& states = Record<PackLoadStateChanged>();
    EXPECT_FALSE(Collector().IsLoadingAllLevelPacks());

    Collector().LoadAllLevelPacks();
    EXPECT_TRUE(Collector().IsLoadingAllLevelPacks());
    EXPECT_FALSE(Collector().IsLoadedAllLevelPacks());
    ASSERT_TRUE(StepUntilIdle());

    EXPECT_TRUE(Collector().IsLoadedAllLevelPacks());
    EXPECT_FALSE(Collector().IsLoadingAllLevelPacks());
    // The states are announced once for the whole set, one Load and one Complete, and not for each
    // pack.
    EXPECT_THAT(states, ElementsAre(Field(&PackLoadStateChanged::State, EPackLoadState::Load),
                                    Field(&PackLoadStateChanged::State, EPackLoadState::Complete)));
    EXPECT_THAT(StoredPacks(), ElementsAre(1, 2, 3, 4));
}

}  // namespace
}  // namespace Game
