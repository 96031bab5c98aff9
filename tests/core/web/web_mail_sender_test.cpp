/*
 * Sends feedback mails as form posts to a local server and checks what arrives there and what is
 * logged. SendMail hands back nothing to wait for, so the tests step the engine until the expected
 * log line appears.
 */
#include "core/web/web_mail_sender.h"

#include "tests/support/engine_test.h"
#include "tests/support/test_web_server.h"

namespace Game {
namespace {

class WebMailSenderTest : public Testing::EngineTest {
protected:
    WebMailSenderTest() {
        _server.Routes.Post("/mail", [this](const httplib::Request& request, httplib::Response& response) {
            // Reads the decoded form fields, so the test compares the text as the sender wrote it.
            Received.push_back(request.get_param_value("subject") + ": " + request.get_param_value("body"));
            response.body = "queued";
        });
        _server.Routes.Post("/broken", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.body = "mailbox full";
        });
        Url = _server.Start();
    }

    std::string Url;
    std::vector<std::string> Received;

private:
    // Destroyed before Received, which its handler writes to.
    Testing::TestWebServer _server;
};

TEST_F(WebMailSenderTest, PostsTheFormAndLogsTheAnswer) {
    // The '&' separates form fields; sent without encoding, it would cut the body short.
    WebMailSender::SendMail(*this, Url + "/mail", "Hello", "It rains & pours");
    EXPECT_TRUE(StepUntil([&] { return HasLogged("Send feedback email: queued"); }, 10));
    EXPECT_THAT(Received, testing::ElementsAre("Hello: It rains & pours"));

    WebMailSender::SendMail(*this, Url + "/broken", "Hello", "Again");
    // The logged reason is the body of the failed answer.
    EXPECT_TRUE(StepUntil([&] { return HasLogged("Can't send feedback email, because of error: mailbox full"); }, 10));
}

TEST_F(WebMailSenderTest, SendsNothingWithoutASubjectOrABody) {
    for (const auto& [subject, body] : {std::pair{"", "text"}, std::pair{"title", ""}}) {
        WebMailSender::SendMail(*this, Url + "/mail", subject, body);
    }
    // Gives a request sent by mistake time to arrive before the list is found empty.
    StepSeconds(1);
    EXPECT_TRUE(Received.empty());
    EXPECT_FALSE(HasLogged("feedback email"));
}

}  // namespace
}  // namespace Game
