/*
 * Runs the web request functions against a local HTTP server and checks how answers, error
 * statuses and lost connections reach the returned promises. A test starts a request with an owner
 * as its host, steps the engine until the promise is done and then reads the result or the
 * exception. The route handlers answer from fixture fields, which a test fills before the request,
 * and record there what they received.
 */
#include "core/web/async_web_request.h"

#include <atomic>

#include "engine/data/compression.h"
#include "engine/data/files.h"
#include "engine/graphics/textures/bitmap.h"
#include "engine/graphics/textures/texture.h"
#include "engine/net/http.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_web_server.h"

namespace Game {
namespace {

using Engine::Promise;
using NotFound = AsyncWebRequest::NotFoundException;
using NetworkError = AsyncWebRequest::NetworkErrorException;

/// Refuses every connection.
constexpr std::string_view OfflineUrl = "http://127.0.0.1:1/file";

class AsyncWebRequestTest : public Testing::EngineTest {
protected:
    AsyncWebRequestTest() {
        _server.Routes.Get("/text", [this](const httplib::Request& request, httplib::Response& response) {
            ++Gets;
            response.set_header("ETag", "\"v1\"");
            // Acts like a server with a cache check: a matching tag gets 304 without a body,
            // another or a missing one gets the full text.
            if (request.get_header_value("If-None-Match") == "\"v1\"") {
                response.status = 304;
            } else {
                response.body = "hello";
            }
        });
        _server.Routes.Get("/status/(\\d+)", [](const httplib::Request& request, httplib::Response& response) {
            response.status = std::stoi(request.matches[1]);
        });
        // The number in the path is the delay in milliseconds and also the body, so a test can
        // tell which request was answered.
        _server.Routes.Get("/slow/(\\d+)", [](const httplib::Request& request, httplib::Response& response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(request.matches[1])));
            response.body = request.matches[1];
        });
        _server.Routes.Get(
            "/image", [this](const httplib::Request&, httplib::Response& response) { response.body = ImageBytes; });
        _server.Routes.Post("/post", [this](const httplib::Request& request, httplib::Response& response) {
            PostedBody = request.body;
            response.body = PostAnswer;
        });
        _server.Routes.Post("/post/fail", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.body = "broken";
        });
        // The address is known only once the server has started, and the routes are in place by
        // then.
        Url = _server.Start();
    }

    template <class T>
    Promise<T> Settle(Promise<T> promise, double seconds = 30) {
        EXPECT_TRUE(StepUntil([&] { return promise.IsDone(); }, seconds));
        return promise;
    }

    template <class Error, class T>
    void ExpectRejectedWith(Promise<T> promise) {
        Settle(promise);
        // Reading the result of a rejected promise throws the stored exception, and its type is
        // what the callers distinguish.
        EXPECT_THROW(promise.GetResult(), Error);
        promise.IgnoreRejection();
    }

    std::string Url;
    // Atomic because the server's handler raises it while the test reads it.
    std::atomic<int> Gets = 0;
    std::string ImageBytes;
    std::string PostAnswer;
    std::string PostedBody;

private:
    // Declared last and so destroyed first, while the fields its handlers use still exist.
    Testing::TestWebServer _server;
};

TEST_F(AsyncWebRequestTest, DownloadGivesTheBodyOrTellsHttpErrorsFromConnectionFailures) {
    EXPECT_EQ(Settle(AsyncWebRequest::Download(*this, Url + "/text")).GetResult(), "hello");
    ExpectRejectedWith<NotFound>(AsyncWebRequest::Download(*this, Url + "/status/404"));
    // Checked before the offline request, which writes this very line to the log.
    EXPECT_FALSE(HasLogged("Network error: "));

    ExpectRejectedWith<NetworkError>(AsyncWebRequest::Download(*this, std::string(OfflineUrl)));
    EXPECT_TRUE(HasLogged("Network error: "));
}

TEST_F(AsyncWebRequestTest, ATimeOutIsAConnectionFailure) {
    // The answer takes 2.5 seconds against a limit of 1 second.
    ExpectRejectedWith<NetworkError>(AsyncWebRequest::Download(*this, Url + "/slow/2500", 1));
    // A limit of 0 means none, so the answer after 1.2 seconds still arrives.
    EXPECT_EQ(Settle(AsyncWebRequest::Download(*this, Url + "/slow/1200", 0)).GetResult(), "1200");
}

TEST_F(AsyncWebRequestTest, DownloadImageDecodesTheBody) {
    const std::filesystem::path file = DataFolder.Path() / "dot.png";
    // Width and height differ so that a mix-up of the two would show.
    Engine::Bitmap(3, 2, {255, 0, 0, 255}).SavePng(file);
    ImageBytes = Engine::ReadFile(file);

    const auto texture = Settle(AsyncWebRequest::DownloadImage(*this, Url + "/image")).GetResult();
    EXPECT_EQ(texture->GetWidth(), 3);
    EXPECT_EQ(texture->GetHeight(), 2);

    // The server answers with success here, yet a body that cannot be decoded is rejected like an
    // HTTP error.
    ImageBytes = "not a picture";
    ExpectRejectedWith<NotFound>(AsyncWebRequest::DownloadImage(*this, Url + "/image"));
}

TEST_F(AsyncWebRequestTest, GetETagIfNoneMatchTellsWhetherTheFileIsStillCurrent) {
    // True stands for 304, the file is unchanged; the outdated tag below gets the full answer and
    // therefore false.
    EXPECT_TRUE(Settle(AsyncWebRequest::GetETagIfNoneMatch(*this, Url + "/text", "\"v1\"")).GetResult());
    EXPECT_FALSE(Settle(AsyncWebRequest::GetETagIfNoneMatch(*this, Url + "/text", "\"v0\"")).GetResult());
    ExpectRejectedWith<NotFound>(AsyncWebRequest::GetETagIfNoneMatch(*this, Url + "/status/404", "\"v1\""));
    // Unlike Download, this method reports a lost connection as NotFound too.
    ExpectRejectedWith<NotFound>(AsyncWebRequest::GetETagIfNoneMatch(*this, std::string(OfflineUrl), "\"v1\""));
}

TEST_F(AsyncWebRequestTest, DownloadWithFullResponseRetriesWhileOffline) {
    // Without a target the alias leads to no server, so the attempts fail and the promise stays
    // pending instead of being rejected.
    Engine::Http::SetAlias("http://content.local", {});
    const Promise<WebResponse> promise = AsyncWebRequest::DownloadWithFullResponse(*this, "http://content.local/text");
    StepSeconds(25);
    EXPECT_TRUE(promise.IsPending());
    EXPECT_EQ(Gets, 0);

    // The name now leads to the test server, but the request notices this only at its next
    // attempt, after 29 seconds have been stepped in all.
    Engine::Http::SetAlias("http://content.local", {.Target = Url});
    StepSeconds(4);
    EXPECT_TRUE(promise.IsPending());  // the third pause is not over yet
    Settle(promise, 8);
    EXPECT_EQ(promise.GetResult().Data, "hello");
    EXPECT_EQ(promise.GetResult().ETag, "\"v1\"");
    // Only the attempt after the switch reached the server; the earlier ones never left the alias.
    EXPECT_EQ(Gets, 1);

    // An error status is an answer, so it rejects the promise where the missing connection kept it
    // pending.
    ExpectRejectedWith<NotFound>(AsyncWebRequest::DownloadWithFullResponse(*this, Url + "/status/500"));
    // The alias does not belong to the fixture and would otherwise outlive this test.
    Engine::Http::SetAlias("http://content.local", {});
}

TEST_F(AsyncWebRequestTest, DownloadPostUnpacksOnlyAGzipAnswerThatWasAskedFor) {
    const std::string json = R"({"a":1})";
    const std::string gzipped = Engine::Compress(json, Engine::CompressionFormat::Gzip);
    const WebFormFields gzipForm{{"id", "7"}, {"format", "gzip"}};
    const struct {
        std::string Answer;
        WebFormFields Form;
        std::string Expected;
    } cases[] = {
        {gzipped, gzipForm, json},
        {json, gzipForm, json},
        {gzipped.substr(0, 3), gzipForm, gzipped.substr(0, 3)},
        {gzipped, {{"id", "7"}}, gzipped},
    };
    for (const auto& example : cases) {
        PostAnswer = example.Answer;
        EXPECT_EQ(Settle(AsyncWebRequest::DownloadPost(*this, Url + "/post", example.Form)).GetResult(),
                  example.Expected);
    }
    // Left over from the last case, whose form has the single field.
    EXPECT_EQ(PostedBody, "id=7");

    // Ten bytes are just the gzip header: enough to be recognised, but with no data to unpack, so
    // the request fails.
    PostAnswer = gzipped.substr(0, 10);
    ExpectRejectedWith<NotFound>(AsyncWebRequest::DownloadPost(*this, Url + "/post", gzipForm));
}

TEST_F(AsyncWebRequestTest, DownloadPostWarnsOfAMissingValueAndOfFailures) {
    Settle(AsyncWebRequest::DownloadPost(*this, Url + "/post", {{"id", std::nullopt}, {"x", "1 2"}}));
    EXPECT_TRUE(HasLogged("Wrong parameter while querying: " + Url + "/post"));
    // The missing value is sent as an empty one after the warning, and a blank is encoded as %20
    // rather than '+'.
    EXPECT_EQ(PostedBody, "id=&x=1%202");

    ExpectRejectedWith<NotFound>(AsyncWebRequest::DownloadPost(*this, Url + "/post/fail", {}));
    EXPECT_TRUE(HasLogged(Url + "/post/fail failed: "));
    EXPECT_TRUE(HasLogged(" broken"));
    ExpectRejectedWith<NetworkError>(AsyncWebRequest::DownloadPost(*this, std::string(OfflineUrl), {}));
}

TEST_F(AsyncWebRequestTest, DownloadUntilSuccessLogsTheEntityTag) {
    EXPECT_EQ(Settle(AsyncWebRequest::DownloadUntilSuccess(*this, Url + "/text")).GetResult(), "hello");
    // The tag is logged among the errors, and the list must hold nothing else.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Etag: Url: " + Url + "/text, etag: \"v1\"")));
    ExpectRejectedWith<NotFound>(AsyncWebRequest::DownloadUntilSuccess(*this, Url + "/status/403"));
}

TEST_F(AsyncWebRequestTest, AnEndedHostLeavesThePromisePending) {
    auto host = std::make_unique<Engine::Owner>();
    const Promise<std::string> promise = AsyncWebRequest::Download(*host, Url + "/slow/100");
    // The host goes while the answer is still 100 milliseconds away. The second stepped below
    // gives it time to arrive, yet the promise is neither resolved nor rejected, so nobody should
    // wait on it without a limit.
    host.reset();
    StepSeconds(1);
    EXPECT_TRUE(promise.IsPending());
}

}  // namespace
}  // namespace Game
