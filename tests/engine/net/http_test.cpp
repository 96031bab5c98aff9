/*
 * Sends requests to a web server on the loopback and checks their outcome, order, limits and
 * listeners. The fixture sets up the routes, starts the server and keeps its address in `Url`;
 * `Fetch` sends a request and steps frames until it is done. Handlers run on the server's threads,
 * so what they share with the test is atomic. `/half` stays open until `CutHalf` is called, which
 * leaves a test time to look at an unfinished answer.
 */
#include "engine/net/http.h"

#include <atomic>
#include <cstdlib>

#include <fmt/format.h>
#include <openssl/x509.h>

#include "engine/async/routine.h"
#include "engine/runtime/time.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_web_server.h"

namespace Engine {
namespace {

class HttpTest : public Testing::EngineTest {
protected:
    HttpTest() {
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("ETag", "\"v1\"");
            // A missing note or body still leaves its space, so a plain GET is answered with
            // "GET", two spaces and nothing more.
            response.body = request.method + " " + request.get_header_value("X-Note") + " " + request.body;
        };
        _server.Routes.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo).Delete("/echo", echo);
        _server.Routes.Get("/status/(\\d+)", [](const httplib::Request& request, httplib::Response& response) {
            response.status = std::stoi(request.matches[1]);
        });
        _server.Routes.Get("/to", [](const httplib::Request& request, httplib::Response& response) {
            response.set_redirect(request.get_param_value("url"));
        });
        _server.Routes.Get("/count/(\\d+)", [this](const httplib::Request& request, httplib::Response& response) {
            // The wait comes before the count, so the number tells in which order requests
            // finished, not in which they came.
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(request.matches[1])));
            response.body = std::to_string(++_count);
        });
        _server.Routes.Get("/half", [this](const httplib::Request&, httplib::Response& response) {
            // Promises 10 bytes and sends 5, which holds the progress at a half. Returning false
            // then breaks the answer off.
            response.set_content_provider(10, "text/plain", [this](size_t, size_t, httplib::DataSink& sink) {
                sink.write("12345", 5);
                IsHalfCut.wait(false);
                return false;
            });
        });
        Url = _server.Start();
    }

    // Runs before the members are destroyed, so a handler still waiting in `/half` can return
    // before the server goes.
    ~HttpTest() override { CutHalf(); }

    void CutHalf() {
        // The value must change before the notice: a waiter that woke and still read false would
        // sleep again.
        IsHalfCut = true;
        IsHalfCut.notify_all();
    }

    HttpResponse Fetch(HttpRequest request) {
        const HttpCall call = Http::Send(std::move(request));
        // Even a request that cannot succeed is not done at once; its outcome arrives in a later
        // step.
        EXPECT_FALSE(call.IsDone());
        EXPECT_TRUE(StepUntil([&] { return call.IsDone(); }));
        return call.GetResponse();
    }

    // Takes `url` by value, as the routine goes on after the caller's expression has ended. `body`
    // is only referred to and must outlive the routine.
    Routine AwaitBody(std::string url, std::string& body) {
        const HttpResponse response = co_await Http::Get(url);
        body = response.Body;
    }

    std::string Url;
    std::atomic<bool> IsHalfCut = false;

private:
    std::atomic<int> _count = 0;
    // Declared last and so destroyed first, while the counter and the flag that its handlers use
    // still exist.
    Testing::TestWebServer _server;
};

TEST_F(HttpTest, SendsEachVerbWithItsHeadersAndBody) {
    const std::pair<HttpVerb, std::string> cases[] = {{HttpVerb::Get, "GET hi "},
                                                      {HttpVerb::Head, ""},
                                                      {HttpVerb::Post, "POST hi a%20b=1%262"},
                                                      {HttpVerb::Put, "PUT hi a%20b=1%262"},
                                                      {HttpVerb::Delete, "DELETE hi a%20b=1%262"}};
    for (const auto& [verb, body] : cases) {
        // The form is encoded as "a%20b=1%262". Replacing the verb keeps that body in the request,
        // yet GET must not send it, and an answer to HEAD has none.
        HttpRequest request = HttpRequest::PostForm(Url + "/echo", {{"a b", "1&2"}});
        request.Verb = verb;
        request.Headers.Set("X-Note", "hi");
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.Body, body);
        // Found although the server wrote "ETag": the case of a header's name does not count.
        EXPECT_EQ(response.Headers.Find("etag"), "\"v1\"");
    }
    // A line break inside a value would begin another header, so it is refused.
    EXPECT_THROW(HttpHeaders().Set("X-Note", "hi\r\nCookie: stolen"), std::invalid_argument);
}

TEST_F(HttpTest, TellsHttpErrorsFromConnectionErrors) {
    // An answer with an error status is an `HttpError`; having no answer at all is a
    // `ConnectionError`. A 304 counts as success, redirects are followed, and a file address is
    // refused both directly and as the target of a redirect.
    const std::pair<std::string, HttpOutcome> cases[] = {
        {Url + "/status/304", HttpOutcome::Success},
        {Url + "/to?url=/echo", HttpOutcome::Success},
        {Url + "/status/404", HttpOutcome::HttpError},
        {Url + "/status/500", HttpOutcome::HttpError},
        {"http://127.0.0.1:1/", HttpOutcome::ConnectionError},
        {"file:///etc/passwd", HttpOutcome::ConnectionError},
        {Url + "/to?url=file:///etc/passwd", HttpOutcome::ConnectionError},
        {"", HttpOutcome::ConnectionError},
    };
    for (const auto& [url, outcome] : cases) {
        EXPECT_EQ(Fetch({.Url = url}).Outcome, outcome) << url;
    }
    // Nothing cuts `/half` here, so only the timeout can end the call.
    EXPECT_TRUE(Fetch({.Url = Url + "/half", .TimeoutSeconds = 0.05}).IsTimedOut);
    // The echo is "GET" and two spaces, 5 bytes: a bound of 5 is just met and one of 4 is passed.
    EXPECT_TRUE(Fetch({.Url = Url + "/echo", .MaxAnswerBytes = 5}).IsSuccess());
    EXPECT_TRUE(Fetch({.Url = Url + "/echo", .MaxAnswerBytes = 4}).IsConnectionError()) << "an answer beyond its bound";
}

TEST_F(HttpTest, ReportsProgressAndFailsADownloadThatIsCutShort) {
    const HttpCall call = Http::Get(Url + "/half");
    ASSERT_TRUE(StepUntil([&] { return call.GetProgress() == 0.5f; }));
    CutHalf();
    ASSERT_TRUE(StepUntil([&] { return call.IsDone(); }));
    EXPECT_TRUE(call.GetResponse().IsConnectionError());
    // The five bytes that did arrive are not handed out as if they were the whole.
    EXPECT_EQ(call.GetResponse().Body, "");
}

TEST_F(HttpTest, ListenersEndWithTheirOwnerOrAnAbort) {
    auto owner = std::make_unique<Owner>();
    // Losing the owner silences the listener but not the call, which still gets done below.
    const HttpCall orphaned = Http::Get(Url + "/echo").OnDone(owner.get(), [] { FAIL(); });
    HttpCall aborted = Http::Get(Url + "/half").OnDone(this, [] { FAIL(); });
    std::string body;
    StartRoutine(AwaitBody(Url + "/echo", body));
    owner.reset();
    aborted.Abort();
    // Waiting for two other answers gives the silenced listeners time in which they could wrongly
    // fire.
    ASSERT_TRUE(StepUntil([&] { return orphaned.IsDone() && !body.empty(); }));
    EXPECT_EQ(aborted.GetResponse().Outcome, HttpOutcome::Aborted);
}

TEST_F(HttpTest, AnEmbeddedServerAnswersInOrderOnTheNextFrame) {
    Http::SetAlias("http://game.local", {.Target = Url + "/", .IsEmbedded = true});
    std::string answers;
    // The first request takes 60 ms and the second none. Handled side by side, the second would
    // count first and the answers would read "21"; a single step must wait for both.
    for (const char* url : {"http://game.local/count/60", "http://game.local/count/0"}) {
        Http::Get(url).OnDone(this, [&](const HttpResponse& response) { answers += response.Body; });
    }
    Step();
    EXPECT_EQ(answers, "12");
    // The alias ends where the host's name ends, so a longer name that starts alike is left alone.
    EXPECT_EQ(Http::Resolve("http://game.local.example.org/a"), "http://game.local.example.org/a");

    // An empty alias takes the old one away.
    Http::SetAlias("http://game.local", {});
    EXPECT_TRUE(Fetch({.Url = "http://game.local/echo"}).IsConnectionError());
}

TEST_F(HttpTest, SteppedTimeDoesNotOutrunAnotherServer) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Fetch({.Url = Url + "/count/100"}).IsSuccess());
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // Steps that did not wait for the server would run up far more game time than the 100 ms it
    // takes. Two frames are allowed as slack.
    EXPECT_LE(Time::Unscaled(), elapsed.count() + 2 * FrameSeconds);
}

TEST_F(HttpTest, LoopbackBypassesTheProxy) {
    // A request sent through this proxy would fail, so success shows that it went straight to the
    // server. The `no_proxy` variables are cleared since they could exempt the loopback by
    // themselves.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    EXPECT_TRUE(Fetch({.Url = Url + "/echo"}).IsSuccess());
    // The environment belongs to the whole process and would reach later tests.
    unsetenv("http_proxy");
}

TEST_F(HttpTest, ASelfSignedCertificatePassesOnlyWithItsPinnedKey) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
    // The issuer is the subject itself, which makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    // Signed last, as the signature covers all the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    const ASN1_BIT_STRING* bits = X509_get0_pubkey_bitstr(certificate.get());
    // The pin is the bits of the public key, as two upper case hex digits a byte.
    const std::string pin = fmt::format("{:02X}", fmt::join(bits->data, bits->data + bits->length, ""));

    httplib::SSLServer server(certificate.get(), key.get());
    // Binding before the thread starts gives the port that the address needs.
    const std::string url = fmt::format("https://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
    std::jthread thread([&] { server.listen_after_bind(); });
    // The server has no routes, so a 404 proves that the connection was accepted and answered.
    EXPECT_EQ(Fetch({.Url = url, .PinnedPublicKey = pin}).Status, 404);
    EXPECT_TRUE(Fetch({.Url = url, .PinnedPublicKey = pin + "00"}).IsConnectionError());
    EXPECT_TRUE(Fetch({.Url = url}).IsConnectionError());
    // Lets `listen_after_bind` return; otherwise the thread, joined at the end of the scope, would
    // never finish.
    server.stop();
}

}  // namespace
}  // namespace Engine
