/*
 * Runs the pack facade against a fake collector and drives the handlers around it through signals
 * on the bus. The fake stands behind both interfaces that the facade is given, so a test can
 * change its flag or read its save count and see the effect through the manager. The last fixture
 * loads the real installers instead, to check which object answers as the comics provider.
 */
#include "content/packs/pack_manager.h"

#include "content/packs/level_group_handler.h"
#include "content/packs/pack_signals.h"
#include "content/packs/screen_unsleep_handler.h"
#include "engine/container/installer.h"
#include "engine/device/device.h"
#include "level/states/game_state_signals.h"
#include "save/save_manager.h"
#include "tests/content/content_test.h"

namespace Game {

/// Two packs downloading, of 20 and 30 megabytes, at a half and a quarter.
class TwoDownloads final : public Service, public IPackCollector, public ILoader {
public:
    // Answers all the loading questions at once. The size and progress below stay the same when it
    // is cleared, so zeros in the idle case can only come from the manager.
    bool IsLoading = true;
    int SaveCount = 0;

    // The mean of both packs, not weighted by size: (0.5 + 0.25) / 2 = 0.375. With 50 megabytes in
    // total the manager has to report 50 * 0.375 = 18.75 as the current amount.
    float GetDownloadProgress() override { return (0.5f + 0.25f) / 2; }
    float GetDownloadSize() override { return 20 + 30; }
    bool IsLoadingLevelPack() override { return IsLoading; }
    bool IsLoadingCurrentLevelPack(int /*level*/) override { return IsLoading; }
    double GetPackDownloadTime() override { return 0; }

    bool IsLoadedCurrentLevelPack(EPackType /*packType*/) override { return false; }
    ECheckingPackState TryLoadNextLevelPack(EPackType /*packType*/) override { return ECheckingPackState::Load; }
    ECheckingPackState TryLoadLevelPack(int /*level*/, EPackType /*packType*/) override {
        return ECheckingPackState::Complete;
    }
    bool IsLoadedAllLevelPacks() override { return false; }
    bool IsLoadingAllLevelPacks() override { return IsLoading; }
    void LoadAllLevelPacks() override {}
    void SaveSettings() override { ++SaveCount; }
    bool IsLoadedLevelPackForLevel(int /*level*/, EPackType /*packType*/) override { return false; }
    void RemoveAllPack() override {}
    std::map<std::string, std::string> GetLastLoadInfo() override { return {{"url", "levelpack2 0"}, {"error", ""}}; }
};

class PackManagerTestInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        // One instance has to answer for both interfaces and for its own type. With separate ones,
        // a test that clears `IsLoading` would not reach the collector that the manager asks.
        container.Bind<TwoDownloads>().As<IPackCollector, ILoader>();
        container.Bind<PackManager>();
    }
};

// The fixture asks for this installer by its class name as text, so a rename has to be made in
// `SetUp` too.
const ComponentType<PackManagerTestInstaller> packManagerTestInstallerType;

namespace {

using namespace testing;

class PackManagerTest : public Testing::ContentTest {
protected:
    void SetUp() override { Load({"PackManagerTestInstaller"}); }

    static PackManager& Manager() { return Get<PackManager>(); }
    static TwoDownloads& Downloads() { return Get<TwoDownloads>(); }
};

TEST_F(PackManagerTest, TellsTheMeanProgressOfTheDownloadsAndNothingWhenIdle) {
    EXPECT_FLOAT_EQ(Manager().GetDownloadTotalInMegabytes(), 50);
    EXPECT_FLOAT_EQ(Manager().GetDownloadProgress(), 0.375f);
    EXPECT_FLOAT_EQ(Manager().GetDownloadCurrentInMegabytes(), 18.75f);
    EXPECT_EQ(Manager().GetLastLoadInfo().at("url"), "levelpack2 0");

    Downloads().IsLoading = false;
    EXPECT_EQ(Manager().GetDownloadTotalInMegabytes(), 0);
    EXPECT_EQ(Manager().GetDownloadProgress(), 0);
    EXPECT_EQ(Manager().GetDownloadCurrentInMegabytes(), 0);
}

TEST_F(PackManagerTest, StoresThePackListWhenTheGameGoesToTheBackground) {
    // A signal with `false` tells of the return to the foreground and must not save.
    Bus().Fire(ApplicationPauseSignal{false});
    EXPECT_EQ(Downloads().SaveCount, 0);
    Bus().Fire(ApplicationPauseSignal{true});
    EXPECT_EQ(Downloads().SaveCount, 1);

    // Disposal saves once itself, which takes the count from 1 to 2, and also ends the
    // subscription: the pause fired after it leaves the count at 2.
    Manager().Dispose();
    EXPECT_EQ(Downloads().SaveCount, 2);
    Bus().Fire(ApplicationPauseSignal{true});
    EXPECT_EQ(Downloads().SaveCount, 2);
}

TEST_F(PackManagerTest, NamesThePlatformFolder) {
    EXPECT_EQ(PackManager::Platform(), PlatformSuffix::Android);
    EXPECT_EQ(PackManager::PlatformPath(), "android");
}

TEST_F(PackManagerTest, KeepsTheScreenAwakeWhilePacksOfAnyKindDownload) {
    ScreenUnsleepHandler& handler = Get<ScreenUnsleepHandler>();
    const auto start = [](int number) { Bus().Fire(StartedLoadingLevelPackSignal{number}); };
    const auto finish = [](int number, LevelPackType type) {
        Bus().Fire(LoadedLevelPackSignal{.Number = number, .LevelPackType = type});
    };

    // The same number started twice makes one entry, so a single finish is enough to clear it.
    start(1);
    start(1);
    start(2);
    EXPECT_THAT(handler.GetLoadingPacks(), ElementsAre(1, 2));
    EXPECT_TRUE(Device::IsScreenKeptAwake());
    // A finished pack that never started is ignored and must not let the screen sleep while 1 and
    // 2 are still loading.
    finish(7, LevelPackType::LineLevels);
    EXPECT_THAT(handler.GetLoadingPacks(), ElementsAre(1, 2));
    // Event pack 1 and main-line pack 1 are one entry.
    finish(1, LevelPackType::EventsLevels);
    // The last entry goes here, and only an empty list lets the screen sleep again.
    finish(2, LevelPackType::LineLevels);

    EXPECT_THAT(handler.GetLoadingPacks(), IsEmpty());
    EXPECT_FALSE(Device::IsScreenKeptAwake());
    EXPECT_TRUE(HasLogged("Screen never sleep"));
    EXPECT_TRUE(HasLogged("Screen can sleep"));
}

TEST_F(PackManagerTest, MovesTheLevelGroupOnUnlessItHasNoNextOne) {
    ISaveStorage& storage = Get<ISaveManager>().GetActiveStorage();
    // A reference to a growing record, taken before the first change so that it sees both halves
    // of the test.
    const auto& changes = Record<LevelGroupChangedSignal>();

    // Group C moves to A, not to the letter after it.
    storage.SetLevelGroup(GameLevelGroup::C);
    Get<LevelGroupHandler>().LevelGroupChange();
    EXPECT_EQ(storage.GetLevelGroup(), GameLevelGroup::A);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_TRUE(HasLogged("New level group: A"));

    storage.SetLevelGroup(GameLevelGroup::E);
    // Group E has no successor. The throw has to come before the storage is written and the signal
    // is fired, so the group stays E and the record stays at one change.
    EXPECT_THAT([] { Get<LevelGroupHandler>().LevelGroupChange(); },
                ThrowsMessage<std::exception>(HasSubstr("Need next group for E")));
    EXPECT_EQ(storage.GetLevelGroup(), GameLevelGroup::E);
    EXPECT_EQ(changes.size(), 1);
}

// Has no `SetUp` of its own, so the fake collector above is not installed and the test picks the
// real bindings.
class PackManagerContentTest : public Testing::ContentTest {};

TEST_F(PackManagerContentTest, TheFacadeIsTheComicsProviderThoughTheCollectorDrawsThem) {
    Load({"NetworkManagerInstaller", "ContentLookupInstaller"});
    // Both sides are addresses of the same base, so they are equal only if one object stands
    // behind both bindings.
    EXPECT_EQ(&Get<IComicsProvider>(), static_cast<IComicsProvider*>(&Get<PackManager>()));
}

}  // namespace
}  // namespace Game
