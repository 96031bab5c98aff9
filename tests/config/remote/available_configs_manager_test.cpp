/*
 * Tests the index that tells the game which config files the server has. A content server hands
 * out the index under the running version; the manager fetches it as the project loads, sends one
 * update signal when it is done and then answers by name. Broken indexes and failed requests are
 * told apart: the first ends as loaded but empty, the second never counts as loaded.
 */
#include "config/remote/available_configs_manager.h"

#include "content/downloads/cache.h"
#include "core/context/configs.h"
#include "save/save_manager.h"
#include "tests/app/game_test.h"
#include "tests/content/downloads/content_server.h"

namespace Game {
namespace {

using namespace testing;

class AvailableConfigsManagerTest : public Testing::GameTest {
protected:
    AvailableConfigsManagerTest() {
        Server.Put("/content/global/check.txt", "ok");
        Configs::Edit().Urls.UrlGcdnPackServer = Server.Url + "/content/";
    }

    // Call it before LoadProject, since the index is not asked for again in the same run.
    void ServeIndex(std::string text) {
        Server.Put("/content/" + Configs::Get().Version.Version + "/common/available_configs.json", std::move(text));
    }

    static AvailableConfigsManager& Index() { return Get<AvailableConfigsManager>(); }

    Testing::ContentServer Server;
};

TEST_F(AvailableConfigsManagerTest, AnswersForTheListedNamesWithoutTheirEndings) {
    ServeIndex(R"({"available_configs": ["patch_level.json", "noads.json", "min_version", "challenge_settings.txt"]})");
    LoadProject();
    const auto& updates = Record<AvailableConfigsUpdatedSignal>();
    // Until the index is loaded the answer is no, even for a name that it lists.
    EXPECT_FALSE(Index().IsConfigAvailableOnServer("patch_level.json"));

    ASSERT_TRUE(StepUntil([] { return Index().IsLoaded(); }, 20));

    EXPECT_EQ(updates.size(), 1);
    // The ending of the name asked for is dropped, so "noads.txt" finds the listed "noads.json",
    // and "min_version.json" finds an entry that has no ending.
    for (const char* name : {"patch_level.json", "patch_level", "min_version.json", "noads.txt"}) {
        EXPECT_TRUE(Index().IsConfigAvailableOnServer(name)) << name;
    }
    // An entry listed with .txt is found neither with its ending nor without it, and a capital
    // letter makes a different name.
    for (const char* name : {"patch_store.json", "challenge_settings", "challenge_settings.txt", "Patch_level"}) {
        EXPECT_FALSE(Index().IsConfigAvailableOnServer(name)) << name;
    }
}

TEST_F(AvailableConfigsManagerTest, AnIndexThatIsNoListLoadsEmptyAndIsAskedForInFullNextTime) {
    for (const char* text : {"[1, 2]", "{}", R"({"available_configs": "noads"})", "<html>"}) {
        EXPECT_THROW(AvailableConfigsManager::Parse(text), std::exception) << text;
    }
    // The first member is taken as the list whatever its key is, numbers in it become text, and
    // the "more" list after it is ignored.
    EXPECT_THAT(AvailableConfigsManager::Parse(R"({"files": ["a.json", 5], "more": ["b"]})"), ElementsAre("a", "5"));
    EXPECT_THAT(AvailableConfigsManager::Parse(R"({"list": []})"), IsEmpty());

    ServeIndex("<html>502</html>");
    LoadProject();
    const auto& updates = Record<AvailableConfigsUpdatedSignal>();
    ASSERT_TRUE(StepUntil([] { return Index().IsLoaded(); }, 20));

    EXPECT_EQ(updates.size(), 1);
    EXPECT_FALSE(Index().IsConfigAvailableOnServer("patch_level"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unexpected character")));
    // No tag is kept for the broken index and no copy is written even on quitting, so the next run
    // cannot be told that its copy is still current.
    EXPECT_THAT(Get<ISaveManager>().GetActiveStorage().GetETags(), IsEmpty());
    Quit();
    EXPECT_TRUE(std::filesystem::is_empty(DataFolder.Path() / "cfg"));
}

TEST_F(AvailableConfigsManagerTest, AFailedRequestIsNotRepeatedInTheRun) {
    LoadProject();
    const auto& updates = Record<AvailableConfigsUpdatedSignal>();
    // Long enough for a repeated request to show up in the server's count.
    StepSeconds(90);

    EXPECT_FALSE(Index().IsLoaded());
    EXPECT_THAT(updates, IsEmpty());
    EXPECT_TRUE(HasLogged("Available configs not loaded, URL: " + Server.Url + "/content/"));
    // The probe, the index, and the sale file, which is fetched without asking the index.
    EXPECT_EQ(Server.Gets, 3);
    EXPECT_TRUE(HasLogged("Config not loaded. URL: " + Server.Url + "/content/"));
}

}  // namespace
}  // namespace Game
