/*
 * Loads the start-up scene and checks what becomes of the player's save, both in the local
 * preferences and among the cloud entities of a local backend. A test first stores the local text,
 * then logs in a seeding client to create the cloud saves, and only then loads the scene, because
 * the start-up compares the two. The object "Arrived" marks the end of a run; results are read
 * from the preferences, the log, the taken errors and the static login record of
 * BrainCloudInitializer. A table of cases covers the choice between the saves, and separate tests
 * cover the editor, a missing network, older and damaged data, and the "init" scene.
 */
#include "app/startup/initialize.h"

#include "backend/adapters/brain_cloud_user_entity_extensions.h"
#include "backend/startup/brain_cloud_initializer.h"
#include "core/context/configs.h"
#include "core/platform/game_store_helper.h"
#include "core/web/file_prefetcher.h"
#include "engine/assets/templates/scene_loading.h"
#include "engine/async/routine.h"
#include "engine/data/json.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/textures/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "level/states/game_manager.h"
#include "save/preferences_save_manager.h"
#include "save/save_manager.h"
#include "tests/app/game_test.h"
#include "tests/backend/local_backend.h"

namespace Game {
namespace {

using namespace testing;
namespace Preferences = Engine::Preferences;

std::string SaveWithLevel(int level) {
    PreferencesTextSaveStorage save;
    save.SetCurrentLevel(level);
    return save.GetJson();
}

// The text lands under the preferences key "Profile", which StoredLevel reads back.
void StoreLocalSave(int level) {
    PreferencesSaveManager::StoreAsOnlyProfile(SaveWithLevel(level));
}

int StoredLevel() {
    return PreferencesSaveManager::LoadContainerFromPrefs("Profile").GetCurrentLevel();
}

/// A cloud save as the backend's tools would leave it.
struct CloudSave {
    Json SaveData;
    // Makes the start-up take the cloud save even when its level is lower, as with 5 against a
    // local 30.
    bool ForceUse = false;
};

class InitializeTest : public Testing::GameTest {
protected:
    /// Logs in as this installation, the start-up later does the same, and gives the player these cloud saves.
    void PutCloudSaves(const std::vector<CloudSave>& saves) {
        // The entities are created through the static Wrapper in the session this log-in opens, so
        // it has to come before the loop.
        BrainCloudInitializer& seeder = LogIn();
        for (const CloudSave& save : saves) {
            const Json data = Json::Object({{"forceUse", save.ForceUse}, {"saveData", save.SaveData}});
            const Promise<std::string> made = BrainCloudUserEntityExtensions::EntityCreatePromise(
                *BrainCloudInitializer::Wrapper, BrainCloudUserEntityExtensions::SaveDataType, data.ToString());
            // Waiting for each entity before creating the next keeps their order, on which the
            // case with levels 7 and 20 depends. ASSERT_TRUE returns from the function, so the
            // helper has to be void.
            ASSERT_TRUE(StepUntil([&] { return made.IsDone(); }));
            // The value is not needed, but the call throws if the creation was refused, so a
            // failed seeding ends the test here.
            made.GetResult();
        }
        // The seeding client is gone before a test loads the start-up scene, which brings its own.
        seeder.Object().DestroyNow();
    }

    /// A second client of this installation, as the start-up's is.
    BrainCloudInitializer& LogIn() {
        auto& client = SceneObject::Create("Seeder").AddComponent<BrainCloudInitializer>();
        const RoutineHandle logIn = client.StartRoutine(client.Authenticate());
        // EXPECT and not ASSERT, because a function that returns a reference cannot leave through
        // ASSERT's empty return.
        EXPECT_TRUE(StepUntil([&] { return logIn.IsDone(); }));
        return client;
    }

    void RunStartUp() {
        Scenes::Load("startup");
        ASSERT_TRUE(StepUntil([] { return Scenes::Find("Arrived") != nullptr; }));
    }

    // Logs in once more through the static members the start-up used, so a test reads what it
    // needs from the login record before calling this.
    std::vector<SaveDataDescription> ListCloudSaves() {
        LogIn();
        const auto found = BrainCloudUserEntityExtensions::SaveDataSearchPromise(*BrainCloudInitializer::Wrapper);
        EXPECT_TRUE(StepUntil([&] { return found.IsDone(); }));
        return found.GetResult();
    }

    // Built after the base class, whose DataFolder it needs, and destroyed before it.
    Testing::LocalBackend Backend{DataFolder.Path()};
};

TEST_F(InitializeTest, AFirstRunWithoutNetworkWritesNoSaveAndStillLoadsTheNextScene) {
    Testing::LocalBackend::Disconnect();
    Scenes::Load("startup");
    EXPECT_EQ(Scenes::Find("Loading/Label")->GetComponent<Engine::Text>()->GetText(), "Loading...");

    ASSERT_TRUE(StepUntil([] { return Scenes::Find("Arrived") != nullptr; }));
    EXPECT_FALSE(BrainCloudInitializer::IsAuthenticated);
    // Neither the list of profiles nor a profile may appear: "save_data" holds the list, "Profile"
    // the save itself.
    EXPECT_FALSE(Preferences::HasKey("save_data"));
    EXPECT_FALSE(Preferences::HasKey("Profile"));
    EXPECT_TRUE(HasLogged("Auto load scene: startup_target"));
    EXPECT_FALSE(HasLogged("Initialize: Authenticated"));
}

struct ReconcileCase {
    std::string Name;
    // Without a value no local save is stored at all, which is not the same as a save at level 0.
    std::optional<int> LocalLevel;
    std::vector<CloudSave> Cloud;
    int ExpectedLevel;
    std::string ExpectedLog;
    // The level noted in the login record when a cloud save is adopted, such as 9 when 9 beats 3.
    // It stays 0 when the local save is kept.
    int ExpectedLastLevel = 0;
    int ExpectedErrors = 0;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the case.
void PrintTo(const ReconcileCase& reconcile, std::ostream* stream) {
    *stream << reconcile.Name;
}

class InitializeReconcileTest : public InitializeTest, public WithParamInterface<ReconcileCase> {};

TEST_P(InitializeReconcileTest, KeepsOrReplacesTheLocalSave) {
    const ReconcileCase& reconcile = GetParam();
    if (reconcile.LocalLevel) {
        StoreLocalSave(*reconcile.LocalLevel);
    }
    PutCloudSaves(reconcile.Cloud);

    RunStartUp();
    EXPECT_EQ(TakeErrors().size(), reconcile.ExpectedErrors);
    EXPECT_EQ(StoredLevel(), reconcile.ExpectedLevel);
    EXPECT_TRUE(HasLogged(reconcile.ExpectedLog)) << reconcile.ExpectedLog;
    EXPECT_EQ(BrainCloudInitializer::AuthDescription().userDescription.last_level, reconcile.ExpectedLastLevel);
    // The cloud entity is named in the login record whichever save wins.
    EXPECT_FALSE(BrainCloudInitializer::AuthDescription().saveEntityId.empty());
}

const auto saveOf = [](int level) { return Json::Parse(SaveWithLevel(level)); };

// The cloud level must be strictly higher to win: 12 against 12 keeps the local save, 9 against 3
// replaces it. The flag overrides this, so 5 replaces 30, but a forced save that is empty or
// unreadable leaves level 4 in place. Of two cloud saves the first listed is taken, 7 and not the
// higher 20. Trailing values left out of a case default to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, InitializeReconcileTest,
    Values(ReconcileCase{"EqualLevelsKeepTheLocalSave",
                         12,
                         {{saveOf(12)}},
                         12,
                         "Initialize: Downloaded data is obsolete with progress 12"},
           ReconcileCase{"AHigherCloudLevelReplacesIt",
                         3,
                         {{saveOf(9)}},
                         9,
                         "Initialize: CloudLevel > localLevel [9>3], replace local data",
                         9},
           ReconcileCase{"ForcedUseReplacesAHigherLocalLevel",
                         30,
                         {{saveOf(5), true}},
                         5,
                         "Initialize: ForceUse flag detected, replace local data",
                         5},
           ReconcileCase{
               "AnEmptyForcedSaveAdoptsNothing", 4, {{Json::Object({}), true}}, 4, "Initialize: Accepted save_data: "},
           ReconcileCase{"AnUnreadableForcedSaveAdoptsNothing",
                         4,
                         {{Json("no save at all"), true}},
                         4,
                         "Initialize: Accepted save_data: ",
                         0,
                         1},
           ReconcileCase{"OfTwoSavesTheFirstListedCounts",
                         std::nullopt,
                         {{saveOf(7)}, {saveOf(20)}},
                         7,
                         "Initialize: Warning, multiple save_data detected [2]. User: ",
                         7}),
    [](const TestParamInfo<ReconcileCase>& info) { return info.param.Name; });

TEST_F(InitializeTest, InTheEditorTheCloudSaveIsNamedButNotTakenWithoutALocalOne) {
    Configs::Edit().IsEditor = true;
    PutCloudSaves({{saveOf(8)}});

    RunStartUp();
    EXPECT_FALSE(BrainCloudInitializer::AuthDescription().saveEntityId.empty());
    EXPECT_FALSE(Preferences::HasKey("Profile"));
    EXPECT_FALSE(HasLogged("Initialize: Accepted save_data"));
}

TEST_F(InitializeTest, TheCloudSaveCannotBeSwitchedOffOutsideTheEditor) {
    StoreLocalSave(3);
    PutCloudSaves({{saveOf(9)}});

    Scenes::Load("startup");
    // The flag is cleared after the load but before the first step, so the start-up already finds
    // it off. Level 9 replacing 3 then proves that the comparison ran all the same.
    Scenes::FindComponent<Initialize>()->UpdateLocalSaveOnStartup = false;
    ASSERT_TRUE(StepUntil([] { return Scenes::Find("Arrived") != nullptr; }));
    EXPECT_TRUE(HasLogged("but platform is not Editor. Force ON"));
    EXPECT_EQ(StoredLevel(), 9);
}

TEST_F(InitializeTest, ALocalSaveThatTheCloudLacksIsUploadedAndNamedInTheLoginRecord) {
    StoreLocalSave(6);

    RunStartUp();
    EXPECT_TRUE(HasLogged("Initialize: Migrate with Local"));
    // Read before ListCloudSaves logs in again. It must match the id of the single uploaded
    // entity.
    const std::string entityId = BrainCloudInitializer::AuthDescription().saveEntityId;
    const std::vector<SaveDataDescription> cloud = ListCloudSaves();
    ASSERT_EQ(cloud.size(), 1);
    EXPECT_EQ(cloud[0].id, entityId);
    EXPECT_EQ(PreferencesSaveManager::LoadContainerFromString(cloud[0].save_data).GetCurrentLevel(), 6);
    EXPECT_EQ(StoredLevel(), 6);
}

TEST_F(InitializeTest, TheOverrideFileIsPrefetchedFromThePlatformsCommonFolder) {
    Configs::Edit().Urls.S3PlatformDirectory = "tablet";
    // The file is looked up by version, platform directory and store, as in
    // "<version>/common/tablet_<store>/ab.json", so the directory is set before both this path and
    // the scene load.
    const std::string folder =
        Configs::Get().Version.Version + "/common/tablet_" + GameStoreHelper::GetAbbreviatedStore();
    Backend.PutContent(folder + "/ab.json", R"({"tests": []})");

    Scenes::Load("startup");
    ASSERT_TRUE(StepUntil([] { return FilePrefetcher::IsPreFetched("ab.json"); }, 5));
    EXPECT_EQ(FilePrefetcher::GetPreFetched("ab.json"), R"({"tests": []})");
}

TEST_F(InitializeTest, ALegacyChannelSaveIsFoundAndRewrittenInTheCurrentLayout) {
    Testing::LocalBackend::Disconnect();
    PreferencesTextSaveStorage common;
    // The channel "Beta" leads to the key "save_data_beta", whose list names two profiles.
    // "Missing" has no text and is passed over; the text of "Old" moves to "Profile", and the new
    // list under "save_data" names that one alone.
    common.Write(PreferencesSaveManager::ReferenceListKey, {{"Missing", "Missing.dat"}, {"Old", "Old.dat"}});
    Preferences::SetString("save_channel", "Beta");
    Preferences::SetString("save_data_beta", common.GetJson());
    Preferences::SetString("Old", SaveWithLevel(14));

    RunStartUp();
    const std::vector<SaveStorageReference> references =
        PreferencesSaveManager::LoadContainerFromPrefs("save_data").Read(PreferencesSaveManager::ReferenceListKey);
    EXPECT_THAT(references, ElementsAre(SaveStorageReference{"Profile", "Profile.dat"}));
    EXPECT_EQ(StoredLevel(), 14);
}

TEST_F(InitializeTest, UnreadableLocalDataCountsAsNoSave) {
    Testing::LocalBackend::Disconnect();
    PreferencesSaveManager::StoreAsOnlyProfile("not a save");

    RunStartUp();
    // The reading, and the keeping of the text beside the new save that will take its place.
    EXPECT_THAT(TakeErrors(), SizeIs(2));
    // Without a network no cloud save can take its place, so the unreadable text stays under its
    // key and a copy is kept beside it.
    EXPECT_EQ(Preferences::GetString("Profile"), "not a save");
    EXPECT_EQ(Preferences::GetString("Profile.damaged-1"), "not a save");
}

TEST_F(InitializeTest, ADamagedListOfProfilesStillComparesTheIntactProfileWithTheCloud) {
    StoreLocalSave(30);
    // The outer JSON is whole, but the list inside its string breaks off, so only the list is
    // unreadable. The profile's level 30 still counts against the cloud's 5, and the list is
    // rebuilt from the profile.
    Preferences::SetString("save_data", R"({"reference_list": "{\"Val"})");
    PutCloudSaves({{saveOf(5)}});

    RunStartUp();
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_TRUE(HasLogged("Initialize: Downloaded data is obsolete with progress 30"));
    EXPECT_EQ(StoredLevel(), 30);
    EXPECT_THAT(
        PreferencesSaveManager::LoadContainerFromPrefs("save_data").Read(PreferencesSaveManager::ReferenceListKey),
        ElementsAre(SaveStorageReference{"Profile", "Profile.dat"}));
}

// "a.b" would become "a_b", which exists, so the dotted entry is dropped and "own" stays. "x.y.z"
// has no such rival and becomes "x_y_z". The retired "ad_energy_reward_records" disappears
// whatever it holds.
TEST(InitializeValidation, DropsRetiredKeysAndMendsDottedOnesWithoutOverwriting) {
    PreferencesTextSaveStorage save;
    save.LoadFromJSON(R"({"a.b": "dotted", "a_b": "own", "x.y.z": "deep", "ad_energy_reward_records": "[]"})");

    EXPECT_EQ(Json::Parse(Initialize::ValidateSaveData(save)), Json::Parse(R"({"a_b": "own", "x_y_z": "deep"})"));
}

TEST_F(InitializeTest, TheFirstSceneLeadsToTheServicesAndTheGameStateMachine) {
    StoreLocalSave(2);
    Scenes::Load("init");
    EXPECT_EQ(Scenes::GetProjectContainer(), nullptr);

    ASSERT_TRUE(StepUntil([] { return Scenes::GetProjectContainer() != nullptr; }));
    EXPECT_NE(Scenes::FindScene("empty"), nullptr);
    EXPECT_EQ(Scenes::FindScene("init"), nullptr);
    const auto& manager = Scenes::GetProjectContainer()->Resolve<GameManager>();
    // Either state counts as arrival, since the state machine may open on the menu or on a comic.
    EXPECT_TRUE(StepUntil([&] {
        return manager.GetCurrentState() == GameState::Menu || manager.GetCurrentState() == GameState::Comics;
    }));
    EXPECT_EQ(Scenes::GetProjectContainer()->Resolve<ISaveManager>().GetActiveStorage().GetCurrentLevel(), 2);
}

TEST_F(InitializeTest, TheNextSceneShowsTheCardsValleyFromThePageAlreadyRead) {
    Scenes::Load("init");
    Step(2);
    // Holds the lifetime of the atlas page and not a pointer to the sprite, which may go away with
    // the first scene. If the page is still alive once "empty" is loaded, it was carried over and
    // not released in between.
    const Lifetime page = Scenes::Find("Valley")->RequireComponent<Image>().GetSprite()->Atlas->GetLifetime();

    ASSERT_TRUE(StepUntil([] { return Scenes::FindScene("empty") != nullptr; }));
    Step(2);
    EXPECT_TRUE(page.IsAlive());
}

}  // namespace
}  // namespace Game
