/*
 * Runs the remote settings manager in a loaded game against a local content server. A test lists
 * and serves patches, starts the project, records the loaded signal and steps the game until the
 * pass settles, then reads values through the manager, the save storage, the log and the copies in
 * the data folder. The server root has to be set before the project loads, and recording has to
 * come before settling. A level group change starts a further pass, which several tests use to
 * fetch again without a restart.
 */
#include "config/remote/remote_settings_manager.h"

#include "config/remote/available_configs_manager.h"
#include "content/downloads/cache.h"
#include "content/network/network_manager.h"
#include "core/context/configs.h"
#include "engine/data/files.h"
#include "save/save_manager.h"
#include "tests/app/game_test.h"
#include "tests/content/downloads/content_server.h"

namespace Game {
namespace {

using namespace testing;

// Only key "3" is present, so readings for level index 2 find it and other levels fall back to the
// value passed in.
constexpr const char* LevelPatch =
    R"({"_v": "L1", "levels": {"3": {"level_time": [150, 120], "level_star_capacity": [3, 5]}}})";

class RemoteSettingsManagerTest : public Testing::GameTest {
protected:
    RemoteSettingsManagerTest() {
        // The network check reads this file. Failing it makes the network count as unavailable,
        // which the test of the waiting pass relies on.
        Server.Put("/content/global/check.txt", "ok");
        SetRoot(Server.Url + "/content/");
    }

    // Tests that restart the game set the root again before Start, either to this server or to an
    // address that does not answer.
    static void SetRoot(const std::string& root) { Configs::Edit().Urls.UrlGcdnPackServer = root; }

    // The group goes into the active storage after loading and before any step, so the first pass
    // already picks the files of that group.
    void Start(GameLevelGroup group = GameLevelGroup::A) {
        LoadProject();
        Storage().SetLevelGroup(group);
    }

    /// Until the pass has sent its requests and their answers have come.
    void Settle() {
        // Reads through _loaded, so Record must have run since the latest Start.
        EXPECT_TRUE(StepUntil([this] { return !_loaded->empty(); }, 20));
        StepSeconds(1);
    }

    void Serve(const std::string& file, std::string content) {
        Server.Put("/content/" + Configs::Get().Version.Version + "/common/" + file, std::move(content));
    }

    void List(const std::vector<std::string>& files) {
        std::string index = R"({"available_configs": [)";
        for (const std::string& file : files) {
            // The address comparison spots the first element, which gets no comma before it. It
            // works because the loop takes a reference; a copied string would have another
            // address. Two names give ["a", "b"].
            index += (&file == files.data() ? "\"" : ", \"") + file + "\"";
        }
        Serve("available_configs.json", index + "]}");
    }

    // Copies carry the game version after the full file name, as in "patch_level.json_" plus the
    // version. The store copy is the one checked here without it.
    std::filesystem::path Copy(const std::string& name, bool isVersioned = true) const {
        return DataFolder.Path() / (isVersioned ? name + "_" + Configs::Get().Version.Version : name);
    }

    static RemoteSettingsManager& Manager() { return Get<RemoteSettingsManager>(); }
    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }

    Testing::ContentServer Server;
    // Null until Record runs. It then points at the growing list of recorded signals, so its size
    // counts finished passes.
    const std::vector<RemoteSettingsLoadedSignal>* _loaded = nullptr;
    void Record() { _loaded = &GameTest::Record<RemoteSettingsLoadedSignal>(); }
};

TEST_F(RemoteSettingsManagerTest, FetchesOnlyTheListedPatchesInTheFilesOfThePlayersGroup) {
    List({"patch_store.json", "patch_level.json", "patch_rate_v2.json"});
    Serve("patch_storeB.json",
          R"({"_v": "S7", "products": [{"type": "pack", "product_id": "coins_1", "coins": 100}]})");
    Serve("patch_levelB.json", LevelPatch);
    Serve("patch_rate_v2.json", R"({"level": 25, "trigger": "StarChest", "_v": "R2"})");
    // Served but not listed, so the pass must not ask for it.
    Serve("patch_chest_v2B.json", "{}");
    Start(GameLevelGroup::B);
    Record();
    const auto& answers = GameTest::Record<SomeRemoteSettingsLoadedSignal>();
    Settle();

    EXPECT_EQ(_loaded->size(), 1);
    // One such signal comes for each patch that arrived, in no fixed order, while the pass as a
    // whole fires its own signal once.
    EXPECT_THAT(answers,
                UnorderedElementsAre(Field(&SomeRemoteSettingsLoadedSignal::SettingsType, ERemoteSettingsType::Store),
                                     Field(&SomeRemoteSettingsLoadedSignal::SettingsType, ERemoteSettingsType::Level),
                                     Field(&SomeRemoteSettingsLoadedSignal::SettingsType, ERemoteSettingsType::Rate)));
    EXPECT_TRUE(HasLogged("Load balance from server: patch_levelB.json."));
    EXPECT_FALSE(HasLogged("Load chest patch from server."));
    EXPECT_EQ(Manager().GetRemoteStoreSettings()->Products.at(0).Id, "coins_1");
    // Level index 2 is key "3" of the patch, and its times replace the passed {60} as a whole.
    EXPECT_EQ(Manager().GetLevelFullTime(2, {60}, ELevelType::Current), (std::vector{150, 120}));
    EXPECT_EQ(Manager().GetRemoteRateSettings()->Level, 25);
    EXPECT_FALSE(Manager().IsLevelChestSetsAvailable());
    // No ua_balance.json is listed, so no item applies and the storage keeps "none".
    EXPECT_EQ(Storage().GetUaAbTestBalance(), "none");
    EXPECT_EQ(Storage().GetUaAbTestPatchLevel(), "none");
    // Copies take the listed name without the group letter: patch_storeB.json is kept as
    // patch_store.json.
    EXPECT_TRUE(std::filesystem::exists(Copy("patch_store.json", false)));
    EXPECT_TRUE(std::filesystem::exists(Copy("patch_level.json")));
    EXPECT_TRUE(std::filesystem::exists(Copy("patch_rate_v2.json")));
}

TEST_F(RemoteSettingsManagerTest, AChangedPatchReachesTheGameAndAnUnchangedOneCostsOneRevalidation) {
    List({"patch_level.json"});
    Serve("patch_levelA.json", LevelPatch);
    Start();
    Record();
    Settle();
    // Counters taken after the first pass, so that the differences below belong to the second one
    // alone.
    const int gets = Server.Gets;
    const int heads = Server.Heads;

    // A group change forgets the patch and asks again for the same file.
    Bus().Fire(LevelGroupChangedSignal{});
    // Read before any step: the patch is dropped while the signal is being fired, and "a" is the
    // version answered without one.
    EXPECT_EQ(Manager().GetRemoteLevelVersion(), "a");
    EXPECT_TRUE(StepUntil([] { return Manager().GetRemoteLevelVersion() == "L1"; }, 20));
    // The unchanged file costs one HEAD and no GET, so its content comes from the device copy.
    EXPECT_EQ(Server.Gets, gets);
    EXPECT_EQ(Server.Heads, heads + 1);

    Serve("patch_levelA.json", R"({"_v": "L2", "levels": {"3": {"level_time": [90]}}})");
    Bus().Fire(LevelGroupChangedSignal{});
    EXPECT_TRUE(StepUntil([] { return Manager().GetRemoteLevelVersion() == "L2"; }, 20));
    // One pass at the start and one for each of the two group changes.
    EXPECT_EQ(_loaded->size(), 3);
    EXPECT_EQ(Manager().GetLevelFullTime(2, {}, ELevelType::Current), std::vector{90});
}

TEST_F(RemoteSettingsManagerTest, WithoutTheServerTheCopiesOfTheLastRunApplyAndNothingIsLost) {
    List({"patch_level.json", "patch_chest_v2.json", "common_settings.json"});
    Serve("patch_levelA.json", LevelPatch);
    Serve("patch_chest_v2A.json", R"({"_v": "C1", "level_chest": [{"coins": 50}]})");
    Serve("common_settings.json", R"({"analytics_for_tier_2_3": true})");
    Start();
    Record();
    Settle();
    ASSERT_TRUE(Manager().IsLevelChestSetsAvailable());

    Restart();
    // Nothing answers on this port, so requests fail and only the copies from before the restart
    // can supply values.
    SetRoot("http://127.0.0.1:1/content/");
    Start();
    Record();
    StepSeconds(3);

    // No pass finishes without the server, yet the readings below already have their patches.
    EXPECT_THAT(*_loaded, IsEmpty());
    EXPECT_EQ(Manager().GetRemoteLevelVersion(), "L1");
    // The chest index 5 lies past the end of [3, 5], so the last capacity, 5, is used and not the
    // passed default 1.
    EXPECT_EQ(Manager().GetWinChestStarCapacity(2, 5, 1, ELevelType::Current), 5);
    EXPECT_EQ(Manager().GetRemoteChestVersion(), "C1");
    // With both patches present the general version is that of the chest patch, not "L1" of the
    // level patch.
    EXPECT_EQ(Manager().GetVersion(), "C1");
    // The common copy is read only after a group change.
    EXPECT_FALSE(Manager().GetCommonSettings().AnalyticsForTiers);
    Bus().Fire(LevelGroupChangedSignal{});
    EXPECT_TRUE(Manager().GetCommonSettings().AnalyticsForTiers);
    // The group change that brought in the common copy has also dropped the chest patch, so its
    // version is back to the default.
    EXPECT_EQ(Manager().GetRemoteChestVersion(), "a");
}

TEST_F(RemoteSettingsManagerTest, RubbishFromTheServerLeavesTheDefaults) {
    List({"patch_store.json", "patch_level.json", "patch_chest_v2.json", "patch_rate_v2.json", "common_settings.json",
          "floatrates_usd.json", "noads.json", "ua_balance.json"});
    for (const char* file : {"patch_storeA.json", "patch_levelA.json", "patch_chest_v2A.json", "patch_rate_v2.json",
                             "common_settings.json", "noads.json", "ua_balance.json"}) {
        Serve(file, "<html>502</html>");
    }
    // The currency rates live in the global folder, outside the versioned one that Serve writes
    // to.
    Server.Put("/content/global/floatrates_usd.json", "<html>502</html>");
    Start();
    Record();
    Settle();

    // Broken text still yields a level pack with an empty version, so this is "" and not the "a"
    // of an absent pack.
    EXPECT_EQ(Manager().GetVersion(), "");  // the level pack, empty but present
    EXPECT_EQ(Manager().GetLevelFullTime(2, {60}, ELevelType::Current), std::vector{60});
    EXPECT_FALSE(Manager().IsStoreExists());
    EXPECT_FALSE(Manager().IsRemoteRateSettings());
    EXPECT_FALSE(Manager().IsAdChestSetsAvailable());
    EXPECT_FALSE(Manager().GetCommonSettings().AnalyticsForTiers);
    EXPECT_EQ(Manager().GetCurrencySettings(), std::nullopt);
    EXPECT_FALSE(Manager().GetRemoteNoAdsSettings().has_value());
    EXPECT_TRUE(HasLogged("Error during loading 'noads.json'."));
    EXPECT_TRUE(HasLogged("[RemoteSettingsManager] Settings not found on server."));
    EXPECT_EQ(Storage().GetUaAbTestBalance(), "none");
    // The store, chest and rate files are asked for in full next time.
    for (const Cache& record : Storage().GetETags()) {
        EXPECT_THAT(record.Url,
                    Not(AnyOf(HasSubstr("patch_store"), HasSubstr("patch_chest"), HasSubstr("patch_rate"))));
    }
    EXPECT_FALSE(std::filesystem::exists(Copy("patch_store.json", false)));
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
}

TEST_F(RemoteSettingsManagerTest, APassThatWaitedForTheNetworkAsksForTheFilesOfTheGroupItFinds) {
    List({"patch_level.json"});
    Serve("patch_levelA.json", LevelPatch);
    Serve("patch_levelB.json", R"({"_v": "LB", "levels": {}})");
    // The delay leaves a gap between the request for the index and its answer, in which the
    // network can be taken away.
    Server.Delay("/content/" + Configs::Get().Version.Version + "/common/available_configs.json", 300);
    Start();
    Record();
    ASSERT_TRUE(StepUntil([this] { return HasLogged("Load available configs from server."); }, 20));
    // The network goes while the index is on its way, so the first pass waits for it.
    Server.Fail("/content/global/check.txt", 500);
    Get<NetworkManager>().ForceCheck();
    ASSERT_TRUE(StepUntil([] { return Get<AvailableConfigsManager>().IsLoaded(); }, 20));
    StepSeconds(1);
    ASSERT_FALSE(Get<NetworkManager>().IsNetworkAvailability());
    // The storage must hold the new group before the signal fires, since the pass takes the group
    // from there.
    Storage().SetLevelGroup(GameLevelGroup::B);
    Bus().Fire(LevelGroupChangedSignal{});

    Server.Put("/content/global/check.txt", "ok");
    Get<NetworkManager>().ForceCheck();
    // Both the waiting pass and the one started by the group change finish once the network is
    // back.
    EXPECT_TRUE(StepUntil([this] { return _loaded->size() == 2; }, 20));
    StepSeconds(1);

    // The waiting pass began under group A but chooses its file names when it resumes, so it asks
    // for group B too.
    EXPECT_FALSE(HasLogged("Load balance from server: patch_levelA.json."));
    EXPECT_EQ(Manager().GetRemoteLevelVersion(), "LB");
}

TEST_F(RemoteSettingsManagerTest, AnOfferThatCannotBeSoldKeepsTheOneThereWas) {
    List({"noads.json"});
    Serve("noads.json", R"({"noads": {"product_id": "noads_1", "price": 399, "price_usd": 3.99,
        "price_title": "3.99", "hard": 500}})");
    Start();
    Record();
    Settle();
    ASSERT_TRUE(Manager().GetRemoteNoAdsSettings().has_value());

    // A price of 0 makes the offer invalid. Reading it throws, and the manager logs that and
    // leaves its present offer alone.
    Serve("noads.json", R"({"noads": {"product_id": "noads_2", "price": 0}})");
    Bus().Fire(LevelGroupChangedSignal{});
    EXPECT_TRUE(StepUntil([this] { return _loaded->size() == 2; }, 20));
    StepSeconds(1);

    EXPECT_TRUE(HasLogged("Error during loading 'noads.json'."));
    // Unlike the level patch, the offer outlives a group change when no valid one follows it.
    EXPECT_EQ(Manager().GetRemoteNoAdsSettings()->ProductID, "noads_1");
}

TEST_F(RemoteSettingsManagerTest, AFailedRequestDeletesTheCopyButKeepsTheRecordForThisRun) {
    List({"patch_level.json", "patch_rate_v2.json"});
    Serve("patch_levelA.json", LevelPatch);
    Serve("patch_rate_v2.json", R"({"level": 25, "trigger": "LevelChest"})");
    Start();
    Record();
    Settle();

    // The data folder survives the restart, so the second run begins with the copies saved by the
    // first.
    Restart();
    SetRoot(Server.Url + "/content/");
    List({"patch_level.json", "patch_rate_v2.json"});
    Serve("patch_levelA.json", "");
    Server.Put("/content/" + Configs::Get().Version.Version + "/common/patch_levelA.json", "-", "-");
    Serve("patch_rate_v2.json", R"({"level": 25, "trigger": "LevelChest"})");
    Start();
    Record();
    Settle();

    EXPECT_TRUE(HasLogged("[RemoteSettingsManager] Level patch not found, remove it locally."));
    // The version comes from the copy read at the start of this run. Deleting the file does not
    // unload what was read, so the next run is the first to miss it.
    EXPECT_EQ(Manager().GetRemoteLevelVersion(), "L1");
    EXPECT_FALSE(std::filesystem::exists(Copy("patch_level.json")));
    // The failure of one patch leaves the copies of the others in place.
    EXPECT_TRUE(std::filesystem::exists(Copy("patch_rate_v2.json")));
}

TEST_F(RemoteSettingsManagerTest, AUaItemNamesItsOwnLevelPatch) {
    List({"ua_balance.json", "patch_level.json", "patch_strike5.json"});
    Serve("ua_balance.json", R"({"ua_balance": [{"ua_ab_test_balance": "fast", "af_campaign": ["spring"],
        "ab_test_balance": ["C"], "name_patch_level": "patch_level_x"}]})");
    // This file is not in the index and no patch_levelC.json is served, so version "L1" can only
    // come through the name in the UA item.
    Serve("patch_level_x.json", LevelPatch);
    Serve("patch_strike5C.json", R"({"_v": "K1", "levels": {}})");
    Start(GameLevelGroup::C);
    // An item applies only if both its group and its campaign match, so the campaign must be set
    // before the pass runs.
    Storage().SetAppsFlyerCampaign("spring");
    Record();
    Settle();

    EXPECT_EQ(Manager().GetRemoteLevelVersion(), "L1");
    // The item names no strike5 patch, so that one falls back to the file of group C, and its
    // stored name stays "none".
    EXPECT_EQ(Manager().GetStrike5PatchVersion(), "K1");
    EXPECT_EQ(Storage().GetUaAbTestBalance(), "fast");
    EXPECT_EQ(Storage().GetUaAbTestPatchLevel(), "patch_level_x");
    EXPECT_EQ(Storage().GetUaAbTestPatchStrike5(), "none");
    EXPECT_TRUE(std::filesystem::exists(Copy("patch_level_x.json")));
    // The name operations name the group's file.
    EXPECT_EQ(Manager().GetLevelConfigName(), "patch_levelC.json");
}

TEST_F(RemoteSettingsManagerTest, EveryReadingAnswersItsDefaultWhileItsPatchIsAbsent) {
    // No index is served and the game is not stepped, so the readings show the state before any
    // patch.
    Start(GameLevelGroup::B);

    EXPECT_EQ(Manager().GetVersion(), "a");
    EXPECT_EQ(Manager().GetConfigName(), "none");
    EXPECT_EQ(Manager().GetLevelChallengeTime(0, 40, ELevelType::Random), 40);
    EXPECT_EQ(Manager().GetLevelGoals(0, {"clear logs"}, ELevelType::Current), std::vector<std::string>{"clear logs"});
    EXPECT_EQ(Manager().GetProductPriceInCoins("hammer", 30), 30);
    EXPECT_FALSE(Manager().IsPriceExists("hammer"));
    EXPECT_FALSE(Manager().IsRewardForDayAvailable(EDay::Day3));
    EXPECT_THAT(Manager().GetLevelChestSets(), IsEmpty());
    // An absent strike5 pack answers an empty version, where the level pack answers "a".
    EXPECT_EQ(Manager().GetStrike5PatchVersion(), "");
    EXPECT_TRUE(HasLogged("patch_strike5.json patch on device not found."));
    const RemoteCommonSettings* common = &Manager().GetCommonSettings();
    EXPECT_FALSE(common->AnalyticsForTiers);
    // Repeated calls must give the same object, since callers hold a reference to it.
    EXPECT_EQ(&Manager().GetCommonSettings(), common);
}

TEST_F(RemoteSettingsManagerTest, LevelReadingsChooseThePackByTheLevelType) {
    List({"patch_level.json"});
    Serve("patch_levelB.json", R"({"_v": "L3", "levels": {"3": {"level_time": [150], "level_challenge_time": 45,
        "level_difficulty": 2, "level_star_capacity": [3, 5], "goals": [], "resources_on_start": ["2_wood"]}}})");
    Start(GameLevelGroup::B);
    Record();
    Settle();

    EXPECT_EQ(Manager().GetConfigName(), "patch_levelB.json");
    EXPECT_EQ(Manager().GetVersion(), "L3");
    // Random levels read the same pack as the current one, while Previous and Strike5 below do not
    // and get the passed default.
    EXPECT_EQ(Manager().GetLevelChallengeTime(2, 0, ELevelType::Random), 45);
    EXPECT_EQ(Manager().GetLevelDifficulty(2, 0, ELevelType::Previous), 0);
    EXPECT_EQ(Manager().GetLevelDifficulty(2, 0, ELevelType::Strike5), 0);
    // The second argument picks the chest: index 0 gives 3, and index 2, past the end of [3, 5],
    // gives the last value, 5. The default 9 is not used.
    EXPECT_EQ(Manager().GetWinChestStarCapacity(2, 0, 9, ELevelType::Current), 3);
    EXPECT_EQ(Manager().GetWinChestStarCapacity(2, 2, 9, ELevelType::Current), 5);
    // The patch has an empty goals list, which counts as no goals and leaves the passed ones
    // standing. The missing log line below confirms that path.
    EXPECT_EQ(Manager().GetLevelGoals(2, {"collect 3 Wood"}, ELevelType::Current),
              std::vector<std::string>{"collect 3 Wood"});
    EXPECT_EQ(Manager().GetLevelResourcesOnStart(2, {}, ELevelType::Current),
              (ResourceStacks{{2, EResourceType::Wood}}));
    EXPECT_FALSE(HasLogged("Get Current goals from remote settings."));
}

}  // namespace
}  // namespace Game
