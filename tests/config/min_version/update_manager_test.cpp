/*
 * Tests the minimum-version check in three layers. The first calls UpdateManager's static
 * functions for choosing a platform's entry, reading the file and working out the gift. The second
 * loads the manager with a few installers against a content server, where the index decides which
 * files are asked for and the save keeps the versions last run and last rewarded. The third boots
 * the home screen as an updated player and follows the gift from the inbox letter to the coin
 * count.
 */
#include "config/min_version/update_manager.h"

#include <algorithm>
#include <limits>

#include "config/version/version_signals.h"
#include "core/localization/localization_system.h"
#include "engine/container/installer.h"
#include "engine/container/signal_bus.h"
#include "meta/currency/coin_manager.h"
#include "save/save_manager.h"
#include "shop/economic_system.h"
#include "shop/economy.h"
#include "social/mail/mail_manager.h"
#include "tests/backend/local_backend.h"
#include "tests/content/content_test.h"
#include "tests/ui/menu/home/home_screen_fixture.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/inbox/inbox_message_window.h"

namespace Game {
namespace {

using namespace testing;

class UpdateManagerTest : public Testing::GameTest {};

// Platform names are compared without regard to case or outer spaces, so " iOS " serves an iPhone
// build. A name that is not known, such as "windows", counts as Android.
TEST_F(UpdateManagerTest, AListEntryIsChosenByThePlatformOfTheBuild) {
    const std::vector<MinVersionFileData> list{{"2.15.0", 20, "android"}, {"2.16.0", 30, " iOS "}};
    EXPECT_EQ(UpdateManager::GetPlatform(" OSX"), RuntimePlatform::MacOS);
    EXPECT_EQ(UpdateManager::GetPlatform("windows"), RuntimePlatform::Android);

    Configs::Edit().Platform = RuntimePlatform::IPhone;
    EXPECT_EQ(UpdateManager::GetPlatformVersion(list, "2.14.0.1").min_version, "2.16.0");

    // With no entry for the platform, the result is built from the running version itself, which
    // can never be older than its own minimum, with level 10.
    Configs::Edit().Platform = RuntimePlatform::MacOS;
    const MinVersionFileData unmatched = UpdateManager::GetPlatformVersion(list, "2.14.0.1");
    EXPECT_EQ(unmatched.min_version, "2.14.0.1");
    EXPECT_EQ(unmatched.min_level, 10);
    EXPECT_EQ(unmatched.platform, "MacOS");

    // The editor has no entry of its own and takes the Android one.
    Configs::Edit().Platform = RuntimePlatform::Editor;
    EXPECT_EQ(UpdateManager::GetPlatformVersion(list, "2.14.0.1").min_version, "2.15.0");
}

TEST_F(UpdateManagerTest, TheFileIsReadInEitherFormAndAnythingElseIsEmpty) {
    Configs::Edit().Platform = RuntimePlatform::Android;
    // In the list the Android entry wins although it stands second. A lone object is taken as it
    // is, and the number 2 is read as the text "2" even though the level beside it is no number.
    // Text that does not parse and a bare array both give an empty minimum version.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"versions": [{"min_version": "2.15.0", "min_level": 3, "platform": "ios"},
                          {"min_version": "2.14.0", "min_level": 4, "platform": "android"}]})",
         "2.14.0"},
        {R"({"min_version": "2.15.0", "min_level": 5, "platform": "android"})", "2.15.0"},
        {R"({"min_version": 2, "min_level": "x"})", "2"},
        {"not json", ""},
        {"[1, 2]", ""},
    };
    for (const auto& [text, minVersion] : cases) {
        EXPECT_EQ(UpdateManager::ReadMinVersionData(text, "2.14.0.1").min_version, minVersion) << text;
    }
}

TEST_F(UpdateManagerTest, TheGiftDependsOnTheVersionLastRun) {
    // Coming from 2.13 the gift is just the coins passed in, 300. Coming from 2.11 it is a set of
    // six whose first count is 500, whatever amount was passed. The same old version gets nothing
    // when the new one is 2.15, so the gift depends on both ends of the update.
    EXPECT_THAT(UpdateManager::GetUpdateGifts("2.13.0.4", "2.14.0.1", 300),
                ElementsAre(ChestSetItem{.Count = 300, .ItemType = ChestSetItemType::Coin}));
    EXPECT_EQ(UpdateManager::GetUpdateGifts("2.11.2.0", "2.14.0.1", 300).size(), 6);
    EXPECT_EQ(UpdateManager::GetUpdateGifts("2.11.2.0", "2.14.0.1", 300)[0].Count, 500);
    EXPECT_THAT(UpdateManager::GetUpdateGifts("2.11.2.0", "2.15.0.0", 300), IsEmpty());
}

}  // namespace
}  // namespace Game

namespace Game {

/// Counts the announcements of a new version from before the update check starts.
class VersionChangeCounter final : public Service, public IInitializable {
public:
    int Count = 0;

    void Initialize() override {
        _signalBus->Subscribe<GameVersionChangedSignal>(this, [this](const GameVersionChangedSignal&) { ++Count; });
    }

private:
    Inject<SignalBus> _signalBus;
};

class VersionChangeCounterInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<VersionChangeCounter>(); }
};

// Load picks installers by name, and this object makes the test's own installer known under its
// name.
const ComponentType<VersionChangeCounterInstaller> versionChangeCounterInstallerType;

namespace {

/// The check against a content network whose index lists what the test puts there.
class UpdateManagerCheckTest : public Testing::ContentTest {
protected:
    static constexpr std::string_view Version = "2.14.0.1";
    static constexpr std::string_view Common = "/content/2.14.0.1/common/";

    // Version and platform have to be set before Start, because the check runs as the installers
    // load. The index begins empty, and a test that wants a file to be asked for lists it first.
    UpdateManagerCheckTest() {
        Configs::Edit().Version.Version = std::string(Version);
        Configs::Edit().Platform = RuntimePlatform::Android;
        Server.Put("/content/global/check.txt", "ok");
        List("");
    }

    // The names are pasted into the JSON array as they come, so the caller writes the quotes and
    // commas. A later call replaces the whole index.
    void List(const std::string& names) {
        Server.Put(std::string(Common) + "available_configs.json", R"({"available_configs": [)" + names + "]}");
    }

    UpdateManager& Start() {
        // The counter is listed ahead of the update manager, so that its subscription is there
        // when the check announces a version.
        Load({"CacheableDownloadHandlerInstaller", "NetworkManagerInstaller", "RemoteSettingsInstaller",
              "BackendManagerInstaller", "NetworkTimeManagerInstaller", "ABTestManagerInstaller",
              "EconomicSystemInstaller", "VersionChangeCounterInstaller", "UpdateManagerInstaller"},
             {{"BackendManagerInstaller", R"({"BrainCloud": "backend/brain_cloud"})"},
              {"EconomicSystemInstaller", R"({"Economics": "settings/economy/economics"})"}});
        return Get<UpdateManager>();
    }

    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }

    /// The inbox that the gift goes into logs its player in here.
    Testing::LocalBackend Backend{DataFolder.Path()};
};

TEST_F(UpdateManagerCheckTest, AnOlderBuildThanThePlatformsMinimumNeedsAnUpdate) {
    List(R"("min_version")");
    Server.Put(std::string(Common) + "min_version.json",
               R"({"versions": [{"min_version": "2.14.0", "min_level": 3, "platform": "ios"},
                                {"min_version": "2.15.0", "min_level": 12, "platform": "android"}]})");

    const UpdateManager& manager = Start();
    ASSERT_TRUE(StepUntil([&] { return manager.IsNeedToUpdate(); }, 10));

    EXPECT_EQ(manager.GetMinVersionData().min_level, 12);
    EXPECT_TRUE(Storage().GetNeedUpdate());
    EXPECT_EQ(Storage().GetLatestGameVersion(), Version);
}

TEST_F(UpdateManagerCheckTest, AMissingFileFallsBackToTheGlobalOne) {
    List(R"("min_version", "min_version_global")");
    Server.Put("/content/global/min_version.json",
               R"({"min_version": "2.14.0", "min_level": 5, "platform": "android"})");

    const UpdateManager& manager = Start();

    ASSERT_TRUE(StepUntil([&] { return manager.GetMinVersionData().min_level == 5; }, 10));
    EXPECT_FALSE(manager.IsNeedToUpdate());
    EXPECT_TRUE(HasLogged("Update: Minimum version info not found on server for 2.14.0.1."));
}

TEST_F(UpdateManagerCheckTest, FilesThatTheIndexDoesNotListAreNeverAskedFor) {
    // Both files exist and ask for more than the running version, so fetching either would turn
    // the need for an update on. The index stays empty, and the log line for the global file marks
    // the end of the check.
    const std::string oldest = R"({"min_version": "2.15.0", "min_level": 5, "platform": "android"})";
    Server.Put(std::string(Common) + "min_version.json", oldest);
    Server.Put("/content/global/min_version.json", oldest);

    const UpdateManager& manager = Start();

    ASSERT_TRUE(StepUntil([&] { return HasLogged("Minimum version info not found on server for global."); }, 10));
    EXPECT_FALSE(manager.IsNeedToUpdate());
    EXPECT_FALSE(Storage().GetNeedUpdate());
}

TEST_F(UpdateManagerCheckTest, OnlyAStartOfAnotherVersionAnnouncesIt) {
    // A first start on a fresh save has no earlier version to differ from, so it announces nothing
    // and just records 2.13.0.4.
    Configs::Edit().Version.Version = "2.13.0.4";
    Start();
    EXPECT_EQ(Get<VersionChangeCounter>().Count, 0);
    // Writes the recorded version out before the restart; the next start compares against it.
    Get<ISaveManager>().Save(true);
    Restart();
    Configs::Edit().Version.Version = std::string(Version);

    Start();

    EXPECT_EQ(Get<VersionChangeCounter>().Count, 1);
    EXPECT_EQ(Storage().GetLatestGameVersion(), Version);
}

// With no rewarded version in the save, IsNeedReward stores the running one and answers no, so the
// question itself changes the save. An older recorded version together with the need-update flag
// makes the gift due. The window's callback then clears the flag, after which nothing is due.
TEST_F(UpdateManagerCheckTest, TheGiftIsDueAfterAnUpdateFromAVersionWithARecordedReward) {
    UpdateManager* manager = &Start();
    EXPECT_FALSE(manager->IsNeedReward());  // Only records this version.
    EXPECT_EQ(Storage().GetLatestRewardVersion(), Version);

    Storage().SetLatestRewardVersion("2.13.0.4");
    Storage().SetNeedUpdate(true);
    EXPECT_TRUE(manager->IsNeedReward());
    manager->RewardWindowCallback();
    EXPECT_FALSE(Storage().GetNeedUpdate());
    EXPECT_FALSE(manager->IsNeedReward());
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

/// A player who was asked to update, back in the menu on the newer build.
class UpdateGiftTest : public HomeScreenTest {
protected:
    static constexpr std::string_view Version = "2.14.0.1";

    // Boots twice. The first boot gives access to a save, which is filled as the older build would
    // have left it and written out; the second boot then runs as the new version and finds that
    // save.
    void SetUp() override {
        HomeScreenTest::SetUp();
        ISaveStorage& storage = Storage();
        storage.SetNeedUpdate(true);
        storage.SetLatestRewardVersion("2.13.0.4");
        storage.SetLatestGameVersion("2.13.0.4");
        Get<ISaveManager>().Save(true);
        Restart();
        Configs::Edit().Version.Version = std::string(Version);
        HomeScreenTest::SetUp();
    }

    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }
    static InboxMessageWindow& Window() { return Get<MenuWindowManager>().GetWindow<InboxMessageWindow>(); }
};

TEST_F(UpdateGiftTest, TheLetterBringsTheEconomysCoinsAndTakingItEndsTheAskToUpdate) {
    const int coinGift = Get<EconomicSystem>().CurrentEconomy().CoinSettings.UpdateGift;
    const int coinsBefore = Get<CoinManager>().GetCount();
    // Returns a pointer into the manager's own inbox, or null while the letter is not there.
    const auto findLetter = [] {
        const std::vector<InboxMessage>& inbox = Get<MailManager>().GetInbox();
        const auto found = std::ranges::find(inbox, UpdateManager::UpdateLetterId, &InboxMessage::MailID);
        return found != inbox.end() ? &*found : nullptr;
    };

    // It comes once the menu is idle.
    ASSERT_TRUE(StepUntil([&] { return findLetter() != nullptr; }, 10));
    // Taken as a copy, since the inbox can change while the later steps run.
    const InboxMessage letter = *findLetter();
    EXPECT_EQ(letter.Title, Get<LocalizationSystem>()._("ui.window.inbox_message.update.title"));
    EXPECT_TRUE(letter.Autorun);
    // The highest possible priority, so no other letter can rank above this one.
    EXPECT_EQ(letter.Priority, std::numeric_limits<int>::max());
    ASSERT_EQ(letter.Gifts.size(), 1);
    EXPECT_EQ(letter.Gifts[0].Type, ChestSetItemType::Coin);
    EXPECT_EQ(letter.Gifts[0].Count, coinGift);
    // Delivery alone does not end the ask to update; the flag falls only once the gift is taken
    // below.
    EXPECT_TRUE(Storage().GetNeedUpdate());

    Get<MenuWindowManager>().Show<InboxMessageWindow>({letter});
    // The button does not react from the first frame, so a press has to wait for it.
    ASSERT_TRUE(StepUntil([] { return Window().ContinueButton().Interactable(); }, 5));
    Press(Window().ContinueButton().Object());
    ASSERT_TRUE(StepUntil([] { return !Window().IsShowing(); }, 3));

    // The gift was read from the economy before the letter came, so the sum holds whatever amount
    // the settings give.
    EXPECT_EQ(Get<CoinManager>().GetCount(), coinsBefore + coinGift);
    EXPECT_FALSE(Storage().GetNeedUpdate());
    EXPECT_EQ(Storage().GetLatestRewardVersion(), Version);
}

}  // namespace
}  // namespace Game
