/*
 * Sends reports to a local backend and checks what arrives there and what comes back. Each send
 * returns a promise that settles only as frames are stepped, so the tests wait for it before they
 * read the server's file of the session. The reading of the screenshot answer is also tested
 * alone, on plain strings without a server.
 */
#include "devtools/qa/report_internal.h"

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "core/routines/async_manager.h"
#include "engine/data/json.h"
#include "tests/app/game_test.h"
#include "tests/backend/local_backend.h"

namespace Game {
namespace {

using namespace testing;

constexpr char Session[] = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr char Url[] = "http://brassvale.local/reports/";

class ReportInternalTest : public Testing::GameTest {
protected:
    void SetUp() override {
        Backend.Connect();
        LoadProject();
    }

    /// The records that the server kept of the session, each with the name of its endpoint.
    std::vector<Engine::Json> Kept() const {
        // The server writes one file for each session, with one JSON record on each line. Without
        // a file the loop does not run and the result is empty, so a size check then fails.
        std::ifstream lines(DataFolder.Path() / "server" / "reports" / (std::string(Session) + ".jsonl"));
        std::vector<Engine::Json> records;
        for (std::string line; std::getline(lines, line);) {
            records.push_back(Engine::Json::Parse(line));
        }
        return records;
    }

    template <class T>
    bool Settle(const Engine::Promise<T>& promise) {
        // A rejected promise counts as settled too, so true says only that the wait is over.
        // Callers check separately which way it went.
        return StepUntil([&] { return !promise.IsPending(); }, 10);
    }

    Testing::LocalBackend Backend{DataFolder.Path()};
};

TEST_F(ReportInternalTest, SendsEachFormWithItsFieldsAsTheyAreGiven) {
    auto& host = Get<AsyncManager>();
    const Engine::Promise<> won = ReportInternal::LevelComplete(host, Url, Session, "3", false, "{}");
    const Engine::Promise<> lost = ReportInternal::LevelComplete(host, Url, Session, "4", true, "");
    // Both level reports are settled before the next one is sent, which makes the performance
    // record the third in the file.
    ASSERT_TRUE(Settle(won) && Settle(lost));
    // The total is sent as given, not summed from the parts.
    const Engine::Promise<> memory = ReportInternal::PushPerformance(host, Url, Session, 0, 1, 2, 3, 99, 0, 3);
    ASSERT_TRUE(Settle(memory));
    EXPECT_TRUE(won.IsResolved() && lost.IsResolved() && memory.IsResolved());

    // Records are looked up by position, so the order of sending matters: the won level is 0, the
    // lost one 1 and the memory figures 2.
    const std::vector<Engine::Json> kept = Kept();
    ASSERT_THAT(kept, SizeIs(3));
    EXPECT_EQ(kept[0]["failed_to_complete"].AsString(), "false");
    EXPECT_EQ(kept[1]["failed_to_complete"].AsString(), "true");
    EXPECT_EQ(kept[2]["mem"].AsString(), "99");
    EXPECT_EQ(kept[2]["mem_allocated"].AsString(), "3");
}

TEST_F(ReportInternalTest, AScreenshotComesBackWithTheIdThatTheServerGaveIt) {
    auto& host = Get<AsyncManager>();
    const auto shot = ReportInternal::Screenshot(host, Url, Session, "data:image/png;base64,iVBORw0KGgo=", "{}");
    ASSERT_TRUE(Settle(shot));
    std::string id;
    // No frame is stepped between this call and the check of the id, so a callback added to a
    // promise that is already resolved has to run at once.
    shot.Then(&host, [&id](const ReportInternal::ScreenshotDescription& description) { id = description.id; });
    EXPECT_THAT(id, Not(IsEmpty()));

    // The request itself goes through, but the refusal of the picture has to surface as a
    // rejection, not as a description with an empty id.
    const auto refused = ReportInternal::Screenshot(host, Url, Session, "not a picture", "");
    ASSERT_TRUE(Settle(refused));
    EXPECT_TRUE(refused.IsRejected());
}

TEST(ReportAnswerTest, ReadsTheScreenshotAnswer) {
    EXPECT_EQ(ReportInternal::ReadScreenshotAnswer(R"({"error": false, "error_message": "", "data": {"id": "7"}})").id,
              "7");
    // This answer has no data at all, so the error flag must be looked at before the id is read.
    // The server's message becomes the exception's message unchanged.
    EXPECT_THAT([] { ReportInternal::ReadScreenshotAnswer(R"({"error": true, "error_message": "disk full"})"); },
                ThrowsMessage<ReportInternal::ReportException>(StrEq("disk full")));
    // An answer that is not JSON gives the same exception type, so callers need not know the
    // parser's own errors.
    EXPECT_THROW(ReportInternal::ReadScreenshotAnswer("<html>busy</html>"), ReportInternal::ReportException);
}

}  // namespace
}  // namespace Game
