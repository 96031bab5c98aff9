#include "config/min_version/update_manager.h"

#include "config/version/version_signals.h"
#include "engine/container/installer.h"
#include "engine/container/signal_bus.h"
#include "save/save_manager.h"
#include "tests/content/content_test.h"

namespace Game {
namespace {

using namespace testing;

class UpdateManagerTest : public Testing::GameTest {};

TEST_F(UpdateManagerTest, AListEntryIsChosenByThePlatformOfTheBuild) {
    const std::vector<MinVersionFileData> list{{"2.15.0", 20, "android"}, {"2.16.0", 30, " iOS "}};
    EXPECT_EQ(UpdateManager::GetPlatform(" OSX"), RuntimePlatform::MacOS);
    EXPECT_EQ(UpdateManager::GetPlatform("windows"), RuntimePlatform::Android);

    Configs::Edit().Platform = RuntimePlatform::IPhone;
    EXPECT_EQ(UpdateManager::GetPlatformVersion(list, "2.14.0.1").min_version, "2.16.0");

    Configs::Edit().Platform = RuntimePlatform::MacOS;
    const MinVersionFileData unmatched = UpdateManager::GetPlatformVersion(list, "2.14.0.1");
    EXPECT_EQ(unmatched.min_version, "2.14.0.1");
    EXPECT_EQ(unmatched.min_level, 10);
    EXPECT_EQ(unmatched.platform, "MacOS");

    Configs::Edit().Platform = RuntimePlatform::Editor;
    EXPECT_EQ(UpdateManager::GetPlatformVersion(list, "2.14.0.1").min_version, "2.15.0");
}

TEST_F(UpdateManagerTest, TheFileIsReadInEitherFormAndAnythingElseIsEmpty) {
    Configs::Edit().Platform = RuntimePlatform::Android;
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

const ComponentType<VersionChangeCounterInstaller> versionChangeCounterInstallerType;

namespace {

/// The check against a content network whose index lists what the test puts there.
class UpdateManagerCheckTest : public Testing::ContentTest {
protected:
    static constexpr std::string_view Version = "2.14.0.1";
    static constexpr std::string_view Common = "/content/2.14.0.1/common/";

    UpdateManagerCheckTest() {
        Configs::Edit().Version.Version = std::string(Version);
        Configs::Edit().Platform = RuntimePlatform::Android;
        Server.Put("/content/global/check.txt", "ok");
        List("");
    }

    void List(const std::string& names) {
        Server.Put(std::string(Common) + "available_configs.json", R"({"available_configs": [)" + names + "]}");
    }

    UpdateManager& Start() {
        Load({"CacheableDownloadHandlerInstaller", "NetworkManagerInstaller", "RemoteSettingsInstaller",
              "VersionChangeCounterInstaller", "UpdateManagerInstaller"});
        return Get<UpdateManager>();
    }

    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }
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
    const std::string oldest = R"({"min_version": "2.15.0", "min_level": 5, "platform": "android"})";
    Server.Put(std::string(Common) + "min_version.json", oldest);
    Server.Put("/content/global/min_version.json", oldest);

    const UpdateManager& manager = Start();

    ASSERT_TRUE(StepUntil([&] { return HasLogged("Minimum version info not found on server for global."); }, 10));
    EXPECT_FALSE(manager.IsNeedToUpdate());
    EXPECT_FALSE(Storage().GetNeedUpdate());
}

TEST_F(UpdateManagerCheckTest, OnlyAStartOfAnotherVersionAnnouncesIt) {
    Configs::Edit().Version.Version = "2.13.0.4";
    Start();
    EXPECT_EQ(Get<VersionChangeCounter>().Count, 0);
    Get<ISaveManager>().Save(true);
    Restart();
    Configs::Edit().Version.Version = std::string(Version);

    Start();

    EXPECT_EQ(Get<VersionChangeCounter>().Count, 1);
    EXPECT_EQ(Storage().GetLatestGameVersion(), Version);
}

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
