/*
 * Takes single addressable packs through downloads that succeed, fail, are cut short or are
 * paused, and reads the outcome from the pack's state, its last error, the recorded signals and
 * the bundle cache. Each test starts the services, makes a pack through its factory, calls Load
 * and steps the game until the pack stops loading. A recording holds only the signals fired after
 * Record was called, so it is opened before the load that it watches. After a failure the pack
 * waits in NeedReloading, and news of a working network makes it try again by itself.
 */
#include "content/packs/addressables_level_pack.h"

#include "content/network/network_manager.h"
#include "content/packs/addressables_halloween_level_pack.h"
#include "content/packs/addressables_strike5_level_pack.h"
#include "content/packs/pack_signals.h"
#include "content/services/free_space_manager.h"
#include "engine/assets/downloads/bundle_cache.h"
#include "engine/data/files.h"
#include "engine/device/device.h"
#include "level/states/game_state_signals.h"
#include "tests/content/packs/pack_server_test.h"

namespace Game {
namespace {

using namespace testing;
using Testing::CuttingProxy;

class AddressablesLevelPackTest : public Testing::PackServerTest {
protected:
    template <class Pack = AddressablesLevelPack>
    static std::shared_ptr<Pack> MakePack(int number) {
        // The second argument comes back as the last part of the load address: number 2 with "0"
        // gives "levelpack2 0".
        return Get<Factory<Pack, int, std::string>>().Create(number, "0");
    }

    // True means only that the loading has ended, well or badly, so callers check IsLoad or
    // GetState next. A pack that is not loading settles at once.
    bool StepUntilSettled(const AddressablesLevelPack& pack) {
        return StepUntil([&] { return !pack.IsLoading(); }, 10);
    }

    /// Starts and waits for the first probe of the network. Its news makes every pack that failed before it try
    /// again, so a test that counts the tries of a failing pack must not race it.
    void StartOnline() {
        Start();
        ASSERT_TRUE(StepUntil([] { return Get<NetworkManager>().IsNetworkAvailability(); }));
    }
};

TEST_F(AddressablesLevelPackTest, DownloadsItsLabelOnceAndAnnouncesIt) {
    Start();
    const auto& started = Record<StartedLoadingLevelPackSignal>();
    const auto& loaded = Record<LoadedLevelPackSignal>();
    const auto pack = MakePack(2);
    EXPECT_EQ(pack->GetLastLoadUrl(), "levelpack2 0");
    // With no download running the progress reads 1, before the load as well as after it.
    EXPECT_EQ(pack->GetDownloadProgress(), 1);

    pack->Load(EPackSource::Network);
    // The second call comes while the first load still runs. It announces a start of its own,
    // hence two started signals below, but only one loaded signal follows.
    pack->Load(EPackSource::Network);
    EXPECT_TRUE(pack->IsLoading());
    EXPECT_THAT(pack->GetDownloadProgress(), AllOf(Ge(0), Le(1)));
    ASSERT_TRUE(StepUntilSettled(*pack));

    EXPECT_TRUE(pack->IsLoad());
    // In megabytes: the second pack carries levels 11 and 12, a few small scenes and records.
    EXPECT_GT(pack->GetDownloadSize(), 0);
    EXPECT_LT(pack->GetDownloadSize(), 1);
    EXPECT_EQ(pack->GetDownloadProgress(), 1);
    ASSERT_EQ(started.size(), 2);
    EXPECT_EQ(started[0].Number, 2);
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0].Number, 2);
    EXPECT_EQ(loaded[0].PackSource, EPackSource::Network);
    EXPECT_EQ(loaded[0].LevelPackType, LevelPackType::LineLevels);
    EXPECT_GE(loaded[0].PackDownloadTime, 0);
    // The levels' assets can be loaded by key once their pack is in. The first 17 characters are
    // exactly "Settings of level", so the rest of the text is free to differ.
    EXPECT_EQ(Assets::Load<TextAsset>("Level19Settings")->Text.substr(0, 17), "Settings of level");
}

TEST_F(AddressablesLevelPackTest, APackOnTheDeviceFetchesNothing) {
    Start();
    const auto first = MakePack(2);
    first->Load(EPackSource::Network);
    ASSERT_TRUE(StepUntilSettled(*first));

    // Recording begins after the first pack has settled, so the single signal expected below
    // belongs to the second pack.
    const auto& loaded = Record<LoadedLevelPackSignal>();
    const auto again = MakePack(2);
    again->Load(EPackSource::Local);
    EXPECT_THAT(again->GetDownloadProgress(), AllOf(Ge(0), Le(1)));
    ASSERT_TRUE(StepUntilSettled(*again));

    EXPECT_TRUE(again->IsLoad());
    EXPECT_EQ(again->GetDownloadSize(), 0);
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0].PackSource, EPackSource::Local);
}

TEST_F(AddressablesLevelPackTest, EventPacksFetchTheirMapsTooAndKeepNoError) {
    StartOnline();
    const auto halloween = MakePack<AddressablesHalloweenLevelPack>(1);
    const auto strike = MakePack<AddressablesStrike5LevelPack>(3);
    EXPECT_EQ(halloween->GetLastLoadUrl(), "levelpack_halloween_1 0");
    EXPECT_EQ(strike->GetLastLoadUrl(), "levelpack_strike5_3 0");
    const auto& loaded = Record<LoadedLevelPackSignal>();

    halloween->Load(EPackSource::Network);
    strike->Load(EPackSource::Network);
    ASSERT_TRUE(StepUntilSettled(*halloween));
    ASSERT_TRUE(StepUntilSettled(*strike));

    EXPECT_TRUE(halloween->IsLoad());
    // The event pack brings a second bundle for its background under a label of its own. The
    // failed strike pack leaves nothing in the cache.
    EXPECT_THAT(BundleCache::GetLabels(), ElementsAre("levelpack_halloween_1", "levelpack_halloween_1_background"));
    // The strike-five event has no packs yet.
    EXPECT_EQ(strike->GetState(), EPackState::NeedReloading);
    // A failed main-line pack keeps the text of its error, but this event pack leaves it empty, so
    // its state is what shows the failure.
    EXPECT_EQ(strike->GetLastLoadError(), "");
    ASSERT_EQ(loaded.size(), 2);
    for (const LoadedLevelPackSignal& signal : loaded) {
        EXPECT_EQ(signal.LevelPackType, LevelPackType::EventsLevels);
        // A failed load ends with a loaded signal too. Here the time tells the two apart: above
        // zero for Halloween pack 1, zero for strike pack 3.
        EXPECT_EQ(signal.PackDownloadTime > 0, signal.Number == 1);
    }
    TakeErrors();
}

TEST_F(AddressablesLevelPackTest, AFailureSaysWhyAndWaitsForTheNetwork) {
    Start(false);
    const auto& loaded = Record<LoadedLevelPackSignal>();
    const auto& networkErrors = Record<NetworkErrorSignal>();
    const auto& spaceErrors = Record<SpaceErrorSignal>();
    const auto pack = MakePack(3);

    pack->Load(EPackSource::Network);
    ASSERT_TRUE(StepUntilSettled(*pack));

    EXPECT_EQ(pack->GetState(), EPackState::NeedReloading);
    EXPECT_THAT(pack->GetLastLoadError(), Not(IsEmpty()));
    EXPECT_EQ(networkErrors.size(), 1);
    EXPECT_TRUE(spaceErrors.empty());
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0].PackDownloadTime, 0);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Error downloading settings data: ")));

    // Without a network, news of it changes nothing.
    Bus().Fire<NetworkStatusChangedSignal>();
    EXPECT_EQ(pack->GetState(), EPackState::NeedReloading);
}

TEST_F(AddressablesLevelPackTest, AFullDeviceIsASpaceErrorAndTheNetworkBringsAnotherTry) {
    StartOnline();
    const std::filesystem::path obstacle = DataFolder.Path() / "bundles/levelpack2";
    // A file lies at the label's own place in the cache, so the bundle cannot be stored there. The
    // pack reports that as a lack of space and not as a network error, without the disk having to
    // be full.
    WriteCacheFile(obstacle, "in the way");
    const auto& spaceErrors = Record<SpaceErrorSignal>();
    const auto& networkErrors = Record<NetworkErrorSignal>();
    const auto& loaded = Record<LoadedLevelPackSignal>();
    const auto pack = MakePack(2);

    pack->Load(EPackSource::Network);
    ASSERT_TRUE(StepUntilSettled(*pack));
    EXPECT_EQ(spaceErrors.size(), 1);
    EXPECT_TRUE(networkErrors.empty());
    EXPECT_EQ(pack->GetState(), EPackState::NeedReloading);
    TakeErrors();

    // The obstacle goes before the signal is fired, because the signal itself starts the next try.
    // The unqualified call finds std::filesystem::remove through the type of its argument.
    remove(obstacle);
    Bus().Fire<NetworkStatusChangedSignal>();
    ASSERT_TRUE(StepUntilSettled(*pack));
    EXPECT_TRUE(pack->IsLoad());
    // One signal comes from the failed try and one from the good one, so index 1 is the retry,
    // which still counts as a network load.
    ASSERT_EQ(loaded.size(), 2);
    EXPECT_EQ(loaded[1].PackSource, EPackSource::Network);
}

TEST_F(AddressablesLevelPackTest, ADownloadCutShortKeepsNothingAndTheNextWholeOneLoadsThePack) {
    CuttingProxy& proxy = StartProxy();
    // The path to cut is set before the services start, so the very first download of the pack
    // already meets it.
    proxy.CutPath = "levelpack2";
    Start();
    const auto pack = MakePack(2);
    // The assertions return from the lambda itself, which therefore has to return void.
    const auto tryAgain = [&] {
        // A lost download may make the game probe the network again, which it does every half minute.
        ASSERT_TRUE(StepUntil([] { return Get<NetworkManager>().IsNetworkAvailability(); }));
        Bus().Fire<NetworkStatusChangedSignal>();
        ASSERT_TRUE(StepUntilSettled(*pack));
    };

    pack->Load(EPackSource::Network);
    ASSERT_TRUE(StepUntilSettled(*pack));
    // The first try lost its connection. From here on the answer is still cut but the connection
    // is kept, so it is the hash check that refuses the short file.
    proxy.IsDroppingTheConnection = false;
    tryAgain();

    // Each of the two tries was cut at least once.
    EXPECT_GE(proxy.Cuts, 2);
    EXPECT_EQ(pack->GetState(), EPackState::NeedReloading);
    EXPECT_THAT(pack->GetLastLoadError(), HasSubstr("does not match its hash"));
    EXPECT_THAT(BundleCache::GetVersions("levelpack2"), IsEmpty());
    TakeErrors();

    // The same pack object recovers once whole answers come through; no new pack and no further
    // call of Load are needed.
    proxy.IsCutting = false;
    tryAgain();
    EXPECT_TRUE(pack->IsLoad());
    EXPECT_THAT(BundleCache::GetVersions("levelpack2"), SizeIs(1));
    EXPECT_EQ(Assets::Load<TextAsset>("Level19Settings")->Text.substr(0, 17), "Settings of level");
}

TEST_F(AddressablesLevelPackTest, APauseDuringTheDownloadIsAnnouncedAndTheEndStillIs) {
    Start();
    const auto& quits = Record<QuitLoadingLevelPackSignal>();
    const auto& loaded = Record<LoadedLevelPackSignal>();
    const auto pack = MakePack(2);

    pack->Load(EPackSource::Network);
    Bus().Fire(ApplicationPauseSignal{false});
    Bus().Fire(ApplicationPauseSignal{true});
    ASSERT_TRUE(StepUntilSettled(*pack));

    // Two pause signals were fired, with false and with true, but just one of them counts as
    // quitting the load.
    ASSERT_EQ(quits.size(), 1);
    EXPECT_GE(quits[0].PackDownloadTime, 0);
    EXPECT_EQ(pack->GetLastLoadError(), "application pause");
    ASSERT_EQ(loaded.size(), 1);
    // The pack did load, yet after a pause its time is given as 0, so a zero time alone does not
    // prove a failure.
    EXPECT_EQ(loaded[0].PackDownloadTime, 0);
    EXPECT_TRUE(pack->IsLoad());
}

}  // namespace
}  // namespace Game
