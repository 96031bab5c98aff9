/*
 * Drives a survey's pages over HTTP against a started server, once for each storage setup. The
 * fixture's constructor writes the question pages and the thank-you texts into the content folder,
 * then starts the servers. Tests go through Show, Send and ReadAnswers: answers are posted as a
 * web form and read back as JSON with the operator's key. StartServers can run again in mid-test
 * over the same folders, which is how a restart is played.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <httplib.h>

#include "tests/server/server_test.h"

namespace Server {
namespace {

using testing::HasSubstr;
using Testing::ServerSetup;

const std::string SurveyOperatorKey(40, 'k');
// In a form "+" stands for a space, so this comment is kept as "Too hard". The lang field picks
// the language of the thanks and is not kept with the answers.
const std::string SoundForm = "lang=ru&favourite=mill&difficulty=4&comment=Too+hard";

/// A player's browser on the survey's pages.
class SurveyDeskTest : public Testing::ServerTest {
protected:
    // The thank-you texts lie one folder above the survey pages, so "thanks" must not be reachable
    // as a survey of that name.
    SurveyDeskTest() {
        Put("global/survey/pages/autumn.en.html", "Autumn questions");
        Put("global/survey/pages/autumn.ru.html", "Осенние вопросы");
        Put("global/survey/thanks.en.html", "Thank you");
        Put("global/survey/thanks.ru.html", "Спасибо");
        StartServers();
    }

    // The key is set on each start, so ReadAnswers works after a restart as well.
    void StartServers() {
        ServerOptions options = Options();
        options.OperatorKey = SurveyOperatorKey;
        Start(options);
    }

    // The folders are made first because an ofstream does not create them, and it would fail
    // without a word.
    void Put(const std::string& path, const std::string& text) const {
        const std::filesystem::path file = Folder.Path() / "content" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // The server's address is asked for on each call, so nothing here goes stale when StartServers
    // has run again.
    httplib::Result Show(const std::string& target, const httplib::Headers& headers = {}) const {
        return httplib::Client(Servers.GetUrl()).Get(target, headers);
    }

    // An empty key still sends the header, with nothing after "Bearer ".
    httplib::Result ReadAnswers(const std::string& key) const {
        return Show("/survey/autumn/answers", {{"Authorization", "Bearer " + key}});
    }

    httplib::Result Send(const std::string& form, const std::string& type = "application/x-www-form-urlencoded",
                         const std::string& survey = "autumn") const {
        return httplib::Client(Servers.GetUrl()).Post("/survey/" + survey, form, type);
    }
};

TEST_P(SurveyDeskTest, ThePageComesInTheLanguageAskedForOrElseTheBrowsersAndUnknownSurveysAreMissing) {
    struct Case {
        std::string Target;
        std::string AcceptLanguage;
        std::string Page;
    };
    // The lang parameter beats the browser's header: lang=en with a Russian browser gives the
    // English page. A language without a page, such as de, falls back to English and not to the
    // browser's Russian.
    const std::vector<Case> cases = {{"/survey/autumn", "", "Autumn questions"},
                                     {"/survey/autumn", "ru-RU,ru;q=0.9", "Осенние вопросы"},
                                     {"/survey/autumn?lang=ru", "en", "Осенние вопросы"},
                                     {"/survey/autumn?lang=en", "ru", "Autumn questions"},
                                     {"/survey/autumn?lang=de", "ru", "Autumn questions"}};
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.Target + " " + sample.AcceptLanguage);
        const auto page = Show(sample.Target, {{"Accept-Language", sample.AcceptLanguage}});
        ASSERT_TRUE(page);
        EXPECT_EQ(page->status, 200);
        EXPECT_EQ(page->body, sample.Page);
        EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
    }
    // Decoded, "..%2Fthanks" is "../thanks", which from the pages folder would name the thank-you
    // files. It must be as missing as a survey that does not exist.
    for (const std::string target : {"/survey/winter", "/survey/thanks", "/survey/..%2Fthanks", "/survey/"}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(Show(target)->status, 404);
    }
}

TEST_P(SurveyDeskTest, AnswersAreKeptInTheirOrderAlsoAfterARestartAndThankedInTheirLanguage) {
    Now = 1'700'000'000'000;
    const auto first = Send(SoundForm);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 200);
    EXPECT_EQ(first->body, "Спасибо");

    // The first answer was taken before this restart, so it can only appear in the list below if
    // it was stored.
    StartServers();
    Now = 1'700'000'060'000;
    // Neither a language nor a comment is given: the thanks come in English, and the comment is
    // kept as an empty text.
    const auto other = Send("favourite=meadow&difficulty=3");
    EXPECT_EQ(other->status, 200);
    EXPECT_EQ(other->body, "Thank you");

    const auto answers = ReadAnswers(SurveyOperatorKey);
    ASSERT_EQ(answers->status, 200);
    // Values stay the texts of the form, so the difficulty is "4" and not 4, while answered_at is
    // the number that Now held when the answer came.
    EXPECT_EQ(Engine::Json::Parse(answers->body)["answers"],
              Engine::Json::Parse(R"([{"favourite":"mill","difficulty":"4","comment":"Too hard",)"
                                  R"("answered_at":1700000000000},)"
                                  R"({"favourite":"meadow","difficulty":"3","comment":"",)"
                                  R"("answered_at":1700000060000}])"));
    // This key is as long as the right one, so the length alone cannot decide.
    EXPECT_EQ(ReadAnswers(std::string(40, 'x'))->status, 403);
    EXPECT_EQ(ReadAnswers("")->status, 403);
    EXPECT_EQ(httplib::Client(Servers.GetUrl()).Post("/survey/autumn/answers", SoundForm, "text/plain")->status, 405);
}

TEST_P(SurveyDeskTest, MalformedAnswersAreRefusedAndKeepNothing) {
    // It has no comment yet, so the cases below can add one of their own without repeating a
    // field.
    const std::string sound = "favourite=mill&difficulty=4";
    struct Case {
        std::string Form;
        int Status;
    };
    // A repeated field and an unknown one are refused even when the rest is sound. The last case
    // has an unknown field too, yet expects 413 instead of 400: the size of the form is judged
    // before its fields.
    const std::vector<Case> cases = {
        {"favourite=volcano&difficulty=4", 400},
        {"favourite=mill&difficulty=9", 400},
        {"favourite=mill", 400},
        {"", 400},
        {SoundForm + "&favourite=meadow", 400},
        {SoundForm + "&admin=1", 400},
        {SoundForm + "&player=0f8fad5b-d9cb-469f-a165-70867728950e", 400},
        {sound + "&comment=" + std::string(1001, 'a'), 400},
        {sound + "&comment=%FF%FE", 400},
        {SoundForm + "&comment2=" + std::string(9000, 'a'), 413},
    };
    for (const Case& sample : cases) {
        // The cut keeps the long comments out of a failure's message.
        SCOPED_TRACE(sample.Form.substr(0, 80));
        EXPECT_EQ(Send(sample.Form)->status, sample.Status);
    }
    EXPECT_EQ(Send(SoundForm, "application/json")->status, 415);
    EXPECT_EQ(Send(SoundForm, "application/x-www-form-urlencoded", "winter")->status, 404);
    EXPECT_EQ(httplib::Client(Servers.GetUrl()).Delete("/survey/autumn")->status, 405);
    // The list is there but empty, so none of the refused forms above left even a part of an
    // answer.
    EXPECT_EQ(Engine::Json::Parse(ReadAnswers(SurveyOperatorKey)->body)["answers"], Engine::Json::Array());
}

INSTANTIATE_TEST_SUITE_P(Setups, SurveyDeskTest, testing::Values(ServerSetup::Sqlite, ServerSetup::Postgres),
                         Testing::SetupName);

}  // namespace
}  // namespace Server
