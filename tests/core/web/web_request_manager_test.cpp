/*
 * Checks the request manager from the settings of a request to the response its handler receives.
 * The fixture's Send starts a request through the manager's implementation, steps the engine until
 * the handler has run and returns the response. An echo route sends back what arrived, so the
 * assertions cover what really went over the wire. Log lines and exceptions end up in two lists
 * through the callbacks given to the manager.
 */
#include "core/web/web_request_manager.h"

#include <stdexcept>

#include "tests/support/engine_test.h"
#include "tests/support/self_signed_server.h"
#include "tests/support/test_web_server.h"

namespace Tvn {
namespace {

using Engine::TimeSpan;

class WebRequestManagerTest : public Testing::EngineTest {
protected:
    WebRequestManagerTest() {
        // Joins method, type, length, authorization and body with '|'; a header that was not sent
        // leaves its place empty.
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("ETag", "\"v2\"");
            response.body = request.method + "|" + request.get_header_value("Content-Type") + "|" +
                            request.get_header_value("Content-Length") + "|" +
                            request.get_header_value("Authorization") + "|" + request.body;
        };
        _server.Routes.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo);
        _server.Routes.Get("/status/(\\d+)", [](const httplib::Request& request, httplib::Response& response) {
            response.status = std::stoi(request.matches[1]);
        });
        _server.Routes.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
            // 1.5 seconds lie between a limit of one and one of two seconds, which the time-out
            // test relies on.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            response.body = "late";
        });
        Url = _server.Start();
    }

    WebResponse Send(HttpMethod method, const std::string& url, const WebRequestInit& init = {}) {
        std::optional<WebResponse> received;
        const WebRequest request = Manager.GetImplementation().Send(
            url, method, [&](const WebResponse& response) { received = response; }, init);
        EXPECT_TRUE(request.IsValid());
        EXPECT_EQ(request.Url(), url);
        // The handler must not run inside the call that sends; it waits for a later step.
        EXPECT_FALSE(received);
        EXPECT_TRUE(StepUntil([&] { return received.has_value(); }));
        // If no answer came, the expectation above has failed already, and the invalid response
        // lets the test go on without reading an empty optional.
        return received.value_or(WebResponse::Invalid());
    }

    std::string Url;
    std::vector<std::string> Logged;
    std::vector<std::string> Exceptions;
    // Follows the two lists its callbacks write to, so it is built after them and destroyed before
    // them.
    WebRequestManager Manager{*this, [this](LogType, std::string_view line) { Logged.emplace_back(line); },
                              [this](const std::exception& exception) { Exceptions.emplace_back(exception.what()); }};

private:
    Testing::TestWebServer _server;
};

TEST_F(WebRequestManagerTest, SendsEachMethodWithItsBody) {
    EXPECT_EQ(Send(HttpMethod::Get, Url + "/echo").DataAsText(), "GET||||");
    // A post without settings still goes out as an empty form of length 0.
    EXPECT_EQ(Send(HttpMethod::Post, Url + "/echo").DataAsText(), "POST|application/x-www-form-urlencoded|0||");

    const auto json = [](WebRequestSettings settings) { return settings.SetJsonBody("{\"name\":\"Ёж\"}"); };
    // The length counts bytes, not characters: the two Cyrillic letters take two bytes each, so 13
    // characters make 15.
    EXPECT_EQ(Send(HttpMethod::Post, Url + "/echo", json).DataAsText(), "POST|application/json|15||{\"name\":\"Ёж\"}");
    const auto text = [](WebRequestSettings settings) {
        return settings.SetTextBody("hi").AddBearerAuthorization("t");
    };
    const WebResponse put = Send(HttpMethod::Put, Url + "/echo", text);
    EXPECT_EQ(put.DataAsText(), "PUT|text/plain|2|Bearer t|hi");
    EXPECT_EQ(put.ETag(), "\"v2\"");
    EXPECT_EQ(put.Mode(), "Engine");
}

TEST_F(WebRequestManagerTest, TheSettingsBuildHeadersInOrderAndRefuseARepeatedName) {
    WebRequestSettings settings;
    EXPECT_TRUE(settings.GetHeaders().empty());
    settings.SetJsonBody("{\"name\":\"Ёж\"}").AddBasicAuthorization("user", "pa:ss").AddIfNoneMatch("\"v1\"");
    EXPECT_THAT(settings.GetHeaders().Keys(),
                testing::ElementsAre("Content-Type", "Content-Length", "Authorization", "If-None-Match"));
    EXPECT_EQ(settings.GetHeaders().At("Content-Length"), "15");
    // The name and password are joined by a colon and encoded as Base64; a colon inside the
    // password is kept.
    EXPECT_EQ(settings.GetHeaders().At("Authorization"), "Basic dXNlcjpwYTpzcw==");
    // SetJsonBody has already set the content type, and a second header of that name is refused
    // instead of replacing the first.
    EXPECT_THROW(settings.AddJsonContentTypeHeader(), std::invalid_argument);

    WebRequestSettings empty;
    // Without a body there is no length to state, so no header is added.
    EXPECT_TRUE(empty.AddContentLength().GetHeaders().empty());
}

TEST_F(WebRequestManagerTest, AResponseTellsItsOutcome) {
    // 304 counts as success although it carries no new data. A refused connection has status 0 and
    // is reported as a time-out, so that flag covers every case here in which no answer came.
    const struct {
        std::string Url;
        bool IsSuccess;
        bool IsNotModified;
        bool IsTimeOut;
        int Status;
    } cases[] = {
        {Url + "/status/304", true, true, false, 304},   {Url + "/status/204", true, false, false, 204},
        {Url + "/status/404", false, false, false, 404}, {Url + "/status/500", false, false, false, 500},
        {"http://127.0.0.1:1/", false, false, true, 0},
    };
    for (const auto& example : cases) {
        const WebResponse response = Send(HttpMethod::Get, example.Url);
        EXPECT_EQ(response.IsSuccess(), example.IsSuccess) << example.Url;
        EXPECT_EQ(response.IsNotModified(), example.IsNotModified) << example.Url;
        EXPECT_EQ(response.IsTimeOut(), example.IsTimeOut) << example.Url;
        EXPECT_EQ(response.StatusCode(), example.Status) << example.Url;
    }
    EXPECT_TRUE(Send(HttpMethod::Get, Url + "/status/404").IsNotFound());
}

TEST_F(WebRequestManagerTest, ATimeOutKeepsOnlyItsWholeSeconds) {
    const auto seconds = [](double value) {
        return [value](WebRequestSettings settings) { return settings.SetTimeout(TimeSpan::FromSeconds(value)); };
    };
    // 1.9 is cut to 1 second, which is over before the answer at 1.5. Rounded up to 2, the request
    // would succeed.
    EXPECT_TRUE(Send(HttpMethod::Get, Url + "/slow", seconds(1.9)).IsTimeOut());
    // 0.5 is cut to 0, and 0 means no limit, so the late answer is received.
    EXPECT_EQ(Send(HttpMethod::Get, Url + "/slow", seconds(0.5)).DataAsText(), "late");
}

TEST_F(WebRequestManagerTest, AnyPublicKeyTurnsPinningOff) {
    const Testing::SelfSignedServer server;
    const auto pinned = [&](WebRequestSettings settings) { return settings.SetCustomSslPublicKey(server.PublicKey); };
    const auto any = [&](WebRequestSettings settings) { return pinned(settings).AllowAnySslPublicKey(); };
    // A 404 is a success for this test: a status can arrive only after the pinned key was accepted
    // and the connection set up.
    EXPECT_TRUE(Send(HttpMethod::Get, server.Url, pinned).IsNotFound());
    // The later call undoes the pinning, and the self-signed server is refused just as it is
    // without settings. A refused certificate shows up as a time-out, since no answer came.
    EXPECT_TRUE(Send(HttpMethod::Get, server.Url, any).IsTimeOut());
    EXPECT_TRUE(Send(HttpMethod::Get, server.Url).IsTimeOut());
}

TEST_F(WebRequestManagerTest, ARefusedHeaderIsLoggedWithoutCredentialsAndSkipped) {
    const auto init = [](WebRequestSettings settings) {
        // A line break is not allowed in a header value, so all three added headers are refused.
        // The two spellings of the authorization name do not count as a repeat here.
        return settings.AddHeader("X-Note", "a\nb")
            .AddBearerAuthorization("se\ncret")
            .AddHeader("authorization", "Basic se\ncret")
            .SetTextBody("still sent");
    };
    // The request goes out without them; the authorization place is empty and the body of 10 bytes
    // is complete.
    EXPECT_EQ(Send(HttpMethod::Post, Url + "/echo", init).DataAsText(), "POST|text/plain|10||still sent");
    // The value is masked for both spellings, so credentials stay out of the log whatever the case
    // of the name.
    EXPECT_THAT(Logged, testing::ElementsAre("Failed to set header: 'X-Note' => 'a\nb'",
                                             "Failed to set header: 'Authorization' => '***'",
                                             "Failed to set header: 'authorization' => '***'"));
    EXPECT_EQ(Exceptions.size(), 3);
}

TEST_F(WebRequestManagerTest, AThrowingHandlerIsLoggedAndGoesNoFurther) {
    bool isOtherHandled = false;
    Manager.Get(Url + "/echo", [](const WebResponse&) { throw std::runtime_error("handler broke"); });
    Manager.Get(Url + "/echo", [&](const WebResponse&) { isOtherHandled = true; });
    // Waits for both outcomes, because the two requests may finish in either order.
    EXPECT_TRUE(StepUntil([&] { return isOtherHandled && !Exceptions.empty(); }));
    EXPECT_THAT(Exceptions, testing::ElementsAre("handler broke"));
}

TEST_F(WebRequestManagerTest, WithoutARequestEveryQueryIsEmpty) {
    const WebResponse response = WebResponse::Invalid();
    // -1 tells "no request at all" from the 0 of a request that found no server.
    EXPECT_EQ(response.StatusCode(), -1);
    EXPECT_FALSE(response.IsSuccess());
    EXPECT_FALSE(response.IsTimeOut());
    EXPECT_EQ(response.DataAsTexture2D(), nullptr);
    EXPECT_EQ(response.ToString(), "Mode: '', Url: '', IsSuccess: False, IsTimeOut: False, StatusCode: -1, Error: ''");
    EXPECT_EQ(WebRequest().ToString(), "IsValid: False, Mode: '', Url: ''");
}

}  // namespace
}  // namespace Tvn
