#include <fstream>
#include <map>
#include <thread>

#include <gmock/gmock.h>

#include "engine/data/files.h"
#include "engine/data/json.h"
#include "tests/abuse/abuse_run.h"
#include "tests/support/child_process.h"
#include "tests/support/temporary_folder.h"

namespace Testing {
namespace {

using namespace testing;

/// The game's own queue of events on the way to its receiver, one file an event.
std::filesystem::path EventCache(const TemporaryFolder& data) {
    return data.Path() / "Analytics" / "Cache";
}

/// How often each event id reached the built-in server's event receiver.
std::map<std::string, int> ReceivedEvents(const TemporaryFolder& data) {
    std::map<std::string, int> received;
    std::ifstream lines(data.Path() / "server" / "collector" / "custom.jsonl");
    for (std::string line; std::getline(lines, line);) {
        ++received[Engine::Json::Parse(line)["Id"].AsString()];
    }
    return received;
}

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    if (std::filesystem::exists(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
    }
    return names;
}

TEST(AnalyticsKillTest, EventsOfAGameKilledInPlayArriveOnceAfterTheNextStartPastADamagedQueueFile) {
    const TemporaryFolder data;
    for (const int moment : {2500, 5000}) {
        ChildProcess game(HeadlessGame(data.Path(), AbuseSeed() + 1));
        game.Write("bot 2 50\n");
        std::this_thread::sleep_for(std::chrono::milliseconds(moment));
        game.Kill();
    }
    // What the killed runs left queued, before the next start sends it.
    const std::vector<std::string> queued = FilesIn(EventCache(data));
    ASSERT_THAT(queued, Not(IsEmpty()));
    const std::string damaged = "3f1c2a9e-0b7d-4e5a-9c61-2d8f4b7a1e05";
    Engine::WriteFile(EventCache(data) / damaged, "{\"EventName\": \"level_st");

    ChildProcess game(HeadlessGame(data.Path(), AbuseSeed() + 2));
    EXPECT_TRUE(game.Play(std::string(PlayOneLevel) + "wait 40\n")) << Tail(game.GetOutput());
    EXPECT_EQ(game.Finish(), 0) << Tail(game.GetOutput());

    const auto received = ReceivedEvents(data);
    for (const std::string& id : queued) {
        EXPECT_THAT(received, Contains(Pair(id, 1))) << "a queued event was lost";
    }
    EXPECT_THAT(received, Each(Pair(_, 1))) << "an event arrived twice";
    // Everything that the killed runs queued has left; only the damaged file stays, set aside.
    EXPECT_THAT(FilesIn(EventCache(data)), ElementsAre(damaged + ".damaged"));
}

}  // namespace
}  // namespace Testing
