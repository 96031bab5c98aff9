/*
 * Gives the module unwelcome answers on purpose and checks that each ends as a failed download
 * with a retry set. The routes are in place before the server starts, and its address becomes the
 * module's remote address. A test picks the configuration's answer through RequestConfig, which
 * sets Mode before the step that sends the request. The server's handlers read Mode on threads of
 * their own, so it is atomic.
 */
#include <atomic>

#include "engine/data/files.h"
#include "engine/graphics/textures/bitmap.h"
#include "tests/ads/module/ad_module_fixture.h"
#include "tests/support/test_web_server.h"

namespace Torvane::Testing {
namespace {

/// A content server that misbehaves as a test tells it to.
class AdSystemUntrustedAnswersTest : public AdModuleTest {
protected:
    enum class Answer { Redirect, Oversized, Good };

    AdSystemUntrustedAnswersTest() {
        const std::filesystem::path picture = DataFolder.Path() / "picture.png";
        // A size of 120 by 120 is large enough to pass the size check, so the missing length is
        // what makes this file fail.
        Engine::Bitmap(120, 120, Engine::Pixel{10, 20, 30, 255}).SavePng(picture);
        _picture = Engine::ReadFile(picture);
        _server.Routes.Get("/adconfig.json",
                           [this](const httplib::Request&, httplib::Response& response) { AnswerConfig(response); });
        _server.Routes.Get("/a.png", [this](const httplib::Request&, httplib::Response& response) {
            // Sent in chunks, so without a Content-Length.
            response.set_chunked_content_provider("image/png", [this](size_t offset, httplib::DataSink& sink) {
                // The provider is called again with the offset reached so far. The first call
                // writes the whole picture, and the next finds the offset at its end and finishes
                // the body.
                if (offset < _picture.size()) {
                    sink.write(_picture.data() + offset, _picture.size() - offset);
                } else {
                    sink.done();
                }
                return true;
            });
        });
        Settings.IsRemoteAssetDownloadEnabled = true;
        Settings.RemoteUrl = _server.Start();
    }

    AdSystemRuntimeState& State() { return *Module->RuntimeStateHolder().State; }

    void RequestConfig(Answer answer) {
        Mode = answer;
        State().DownloadRemoteConfigTimer = 0;
        Step();
        // Waiting for the request alone could end before it has started, so the flag that one is
        // still wanted must be down too.
        ASSERT_TRUE(StepUntil([this] { return !State().RemoteConfigRequest && !State().ShouldLoadRemoteConfig; }, 10));
    }

    std::atomic<Answer> Mode = Answer::Good;

private:
    void AnswerConfig(httplib::Response& response) const {
        switch (Mode.load()) {
            case Answer::Redirect:
                response.set_redirect("file:///etc/hostname");
                return;
            case Answer::Oversized:
                // The version's letters alone fill the limit, and the JSON around them takes the
                // body over it. The text is otherwise valid, so only its size can fail it.
                response.set_content(
                    R"({"Version": ")" + std::string(AdSystemResourceManager::MaxConfigBytes, 'x') + R"("})",
                    "application/json");
                return;
            case Answer::Good:
                response.set_content(R"({"Version": "good", "Interstitials": [{"Id": "a", "Image": "a.png"}]})",
                                     "application/json");
                return;
        }
    }

    // Declared before the server: members are destroyed in reverse order, so the server goes
    // before the picture that its handlers read.
    std::string _picture;
    ::Testing::TestWebServer _server;
};

TEST_F(AdSystemUntrustedAnswersTest, RedirectsAwayFromTheWebOversizedBodiesAndUnmeasuredFilesFail) {
    Make();
    RequestConfig(Answer::Redirect);
    EXPECT_FALSE(State().IsRemoteConfigLoaded);
    // A redirect to a file address and an oversized body both count as failures and set the 900
    // second interval.
    EXPECT_NEAR(State().DownloadRemoteConfigTimer, 900, 1);

    RequestConfig(Answer::Oversized);
    EXPECT_FALSE(State().IsRemoteConfigLoaded);
    EXPECT_NEAR(State().DownloadRemoteConfigTimer, 900, 1);
    EXPECT_EQ(Module->RuntimeStateHolder().Config.Version, "embedded-1");

    // The good answer from the same server shows that the two failures came from the answers and
    // not from the connection.
    RequestConfig(Answer::Good);
    ASSERT_TRUE(State().IsRemoteConfigLoaded);
    const auto& record = State().RemoteResourceState.at("a.png");
    // The retry timer rises above zero only when the attempt is over, so the error is settled by
    // then.
    ASSERT_TRUE(StepUntil([&record] { return record->DownloadTimer > 0; }, 10));
    EXPECT_FALSE(record->Ready);
    EXPECT_EQ(record->LatestError, "Invalid downloaded file");
    EXPECT_TRUE(HasLog("'Content-Length' is not present"));
}

}  // namespace
}  // namespace Torvane::Testing
