/*
 * Loads the project against a local content server and checks which challenge time the downloaded
 * Lua script produces. The constructor publishes the check file and redirects the pack address
 * before anything loads. A test then calls Start, which publishes an index and a script, loads the
 * project and lets time pass, and only after that asks for a time. The same route covers scripts
 * that fail, where the caller must get no answer and the stored download data is cleared.
 */
#include "config/challenge/challenge_manager.h"

#include "config/experiments/ab_test_manager.h"
#include "content/downloads/cache.h"
#include "core/context/configs.h"
#include "engine/data/format.h"
#include "save/save_manager.h"
#include "tests/app/game_test.h"
#include "tests/content/downloads/content_server.h"

namespace Game {
namespace {

using namespace testing;

class ChallengeManagerTest : public Testing::GameTest {
protected:
    ChallengeManagerTest() {
        Server.Put("/content/global/check.txt", "ok");
        Configs::Edit().Urls.UrlGcdnPackServer = Server.Url + "/content/";
    }

    void Start(const std::string& indexEntry, std::string script) {
        // The path contains the running version, so the files are found only while Configs holds
        // the same version as here.
        const std::string folder = "/content/" + Configs::Get().Version.Version + "/common/";
        Server.Put(folder + "available_configs.json", R"({"available_configs": [")" + indexEntry + R"("]})");
        Server.Put(folder + "challenge_settings.txt", script);
        // The same script goes under the plain name and under CL1 to CL5, so the result does not
        // depend on which option the device draws.
        for (int option = 1; option <= 5; ++option) {
            Server.Put(folder + Format("challenge_settings_CL{0}.txt", option), script);
        }
        LoadProject();
        // The downloads need game time after the load; without these steps Ask could run before
        // the script has arrived.
        StepSeconds(2);
    }

    static std::pair<bool, float> Ask(float defaultTime, int level) {
        // The start value of -1 shows whether the manager writes the time. The failing cases
        // expect 0, so it must be written even when the answer is false.
        float time = -1;
        const bool hasAnswer = Get<ChallengeManager>().GetChallengeTime(defaultTime, level, time);
        return {hasAnswer, time};
    }

    Testing::ContentServer Server;
};

TEST_F(ChallengeManagerTest, TheDownloadedScriptSetsTheTime) {
    Start("challenge_settings", "function getchallengetime(time, level) return time + 10 end");

    EXPECT_EQ(Ask(120, 7), std::pair(true, 130.0f));
    EXPECT_EQ(Ask(60, 1), std::pair(true, 70.0f));
}

TEST_F(ChallengeManagerTest, TheOptionOfTheRunningTestChoosesTheScript) {
    Start("challenge_settings", "function getchallengetime(time, level) return time + 10 end");
    const auto test = Get<ABTestManager>().GetRunningMultipleTest("ChallengeTime");
    // Stops here on null, because the lines below dereference the test.
    ASSERT_NE(test, nullptr);

    EXPECT_THAT(test->GetOptionValue(), StartsWith("CL"));
    EXPECT_TRUE(HasLogged("Try load URL " + Server.Url + "/content/" + Configs::Get().Version.Version +
                          "/common/challenge_settings_" + test->GetOptionValue() + ".txt"));
}

TEST_F(ChallengeManagerTest, WithoutAScriptTheCallerKeepsItsOwnRule) {
    // Start is skipped, so the server has neither an index nor a script to offer.
    LoadProject();
    EXPECT_EQ(Ask(120, 7), std::pair(false, 0.0f));
}

TEST_F(ChallengeManagerTest, AnEntryWithItsEndingStillLeadsToADownloadOnceTheIndexHasLoaded) {
    // The index entry already carries ".txt". The script ignores the time, so level 7 gives 14
    // whatever the default is.
    Start("challenge_settings.txt", "function getchallengetime(time, level) return level * 2 end");
    EXPECT_EQ(Ask(120, 7), std::pair(true, 14.0f));
}

TEST_F(ChallengeManagerTest, ABrokenScriptIsLoggedOnEveryCallAndEmptiesTheDownloadCache) {
    // The scripts fail in different ways: an endless loop, a call to a library that is not there,
    // a result that fits a double but not a float, and a chunk that never defines the function.
    for (const char* script : {"function getchallengetime() while true do end end",
                               "function getchallengetime() return io.open('save.json') end",
                               "function getchallengetime() return 1e300 end", "return 1"}) {
        Start("challenge_settings", script);
        // Proves that there is something to clear; otherwise the check for an empty list further
        // down would pass without a download.
        ASSERT_THAT(Get<ISaveManager>().GetActiveStorage().GetETags(), Not(IsEmpty())) << script;

        EXPECT_EQ(Ask(120, 7), std::pair(false, 0.0f)) << script;
        EXPECT_EQ(Ask(120, 7), std::pair(false, 0.0f)) << script;

        // Two calls leave two errors, so the failure is not remembered silently after the first.
        // The first message must also mention the clearing of local data.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ChallengeManager: Challenge config broken, clear local data."),
                                              HasSubstr("ChallengeManager: Challenge config broken")))
            << script;
        EXPECT_THAT(Get<ISaveManager>().GetActiveStorage().GetETags(), IsEmpty()) << script;
        Restart();
        // The constructor sets the address only once per test, so each round sets it again before
        // the next Start loads the project.
        Configs::Edit().Urls.UrlGcdnPackServer = Server.Url + "/content/";
    }
}

}  // namespace
}  // namespace Game
