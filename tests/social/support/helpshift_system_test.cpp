/*
 * Checks the support service at two levels: the form it builds from plain values, without a
 * running game, and the issues and help pages of a started game. Filed issues are read back from
 * the server, so the tests compare what arrived and not what was meant to be sent. Start has to
 * come before Support, and the promise of an issue has to be done before its result tells whether
 * the issue was taken.
 */
#include <gmock/gmock.h>

#include "analytics/analytics_user_properties.h"
#include "core/localization/localization_system.h"
#include "engine/data/json.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "social/support/base_helpshift_system.h"
#include "tests/app/loop/loop_test.h"

namespace Game {
namespace {

using namespace testing;
using Engine::Json;

/// The support service of the running game, over the game's own server.
class HelpshiftSystemTest : public Testing::LoopTest {
protected:
    static IHelpshiftSystem& Support() { return Get<IHelpshiftSystem>(); }

    Json Received() const {
        // Uses the operator key where other calls pass a player's session, and asks the server
        // anew each time.
        return Backend.Post("support/received", std::string(Backend.OperatorKey), Json::Object())["issues"];
    }

    bool Settle(const Promise<bool>& promise) {
        // Waits only for an end, and false is an end too, so each test has to look at GetResult
        // itself.
        return StepUntil([&] { return promise.IsDone(); });
    }
};

TEST(HelpshiftIssueForm, CarriesTheTagsOnlyWhenThereAreSomeAndMarksWhatTestersFile) {
    const std::vector<BaseHelpshiftSystem::IssueField> fields = {{"id", "singleline", "p-1"},
                                                                 {"paid", "boolean", "false"}};
    const Json feedback =
        BaseHelpshiftSystem::MakeIssueForm("Review: 2", "Too hard", {"feedback"}, "brassvale", "p-1", fields, true);
    // Tags and custom fields travel as JSON text inside a string, hence the escaped quotes. Each
    // field's three parts become its key, type and value, and the value stays text even for a
    // boolean. Comparing the whole text also fixes the order of the members.
    EXPECT_EQ(feedback.ToString(),
              R"({"title":"Review: 2","message-body":"Too hard","platform-id":"brassvale","identifier":"p-1",)"
              R"("tags":"[\"feedback\"]","custom_fields":"{\"id\":{\"type\":\"singleline\",\"value\":\"p-1\"},)"
              R"(\"paid\":{\"type\":\"boolean\",\"value\":\"false\"}}"})");

    // False as the last argument puts "Qa " before the title and the body. The body here is one
    // blank, so the result is "Qa" followed by two blanks. An empty list of tags leaves the key
    // out altogether.
    const Json byTester = BaseHelpshiftSystem::MakeIssueForm("Delete Account", " ", {}, "brassvale", "p-1", {}, false);
    EXPECT_EQ(byTester["title"].AsString(), "Qa Delete Account");
    EXPECT_EQ(byTester["message-body"].AsString(), "Qa  ");
    EXPECT_FALSE(byTester.Contains("tags"));
}

TEST_F(HelpshiftSystemTest, AnIssueReachesTheServerWithTheFactsAboutThePlayer) {
    Start();
    const Promise<bool> filed = Support().CreateIssue("Review: 2", "The third level is too hard", {"feedback"});
    ASSERT_TRUE(Settle(filed));
    EXPECT_TRUE(filed.GetResult());

    const Json issues = Received();
    ASSERT_EQ(issues.Size(), 1);
    const Json& issue = issues[0];
    EXPECT_EQ(issue["title"].AsString(), "Review: 2");
    // The form carries the tags as text, but the server returns a real array, so this also shows
    // that it could parse them. The same holds for the custom fields below.
    EXPECT_EQ(issue["tags"], Json::Array({"feedback"}));
    const Json& fields = issue["custom_fields"];
    std::vector<std::string> names;
    for (const Engine::JsonMember& field : fields.Members()) {
        names.push_back(field.Key);
    }
    // ElementsAre wants exactly these names in this order, so a field added to the issues has to
    // be added here too.
    EXPECT_THAT(names, ElementsAre("id", "system_total_ram", "apps_list", "os_list", "store_name", "a_b_tests",
                                   "build_version", "config_version", "paid", "total_spent", "nick_name"));
    EXPECT_EQ(fields["apps_list"]["value"].AsString(), "Brassvale");
    EXPECT_EQ(fields["os_list"]["value"].AsString(), "Android");
    EXPECT_EQ(fields["store_name"]["value"].AsString(), "Google Play");
    EXPECT_EQ(fields["paid"], Json::Object({{"type", "boolean"}, {"value", "false"}}));
    EXPECT_EQ(fields["id"]["value"].AsString(), Get<AnalyticsUserProperties>().GetUserID());
}

TEST_F(HelpshiftSystemTest, ANewIssueSettlesTheAbandonedOneFalseAndAnIssueWithoutServerFails) {
    Start();
    const Promise<bool> first = Support().CreateIssue("First", "one", {});
    const Promise<bool> second = Support().CreateIssue("Second", "two", {});
    // Nothing has been stepped between the two calls, so the first issue was still on its way when
    // the second was made. It is settled inside that second call, which is why no wait is needed
    // before this check.
    EXPECT_TRUE(first.IsDone());
    EXPECT_FALSE(first.GetResult());
    ASSERT_TRUE(Settle(second));
    EXPECT_TRUE(second.GetResult());

    // Cut off only after the second issue has arrived. The third promise must still come to an
    // end, with false, so that whoever waits for it is not left hanging.
    Testing::LocalBackend::Disconnect();
    const Promise<bool> offline = Support().CreateIssue("Third", "three", {});
    ASSERT_TRUE(Settle(offline));
    EXPECT_FALSE(offline.GetResult());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Post WebRequest error: [")));
}

TEST_F(HelpshiftSystemTest, TheHelpPagesOpenInThePlayersLanguageFromTheServer) {
    Backend.PutShippedContent("global/help/ru.html");
    Backend.PutShippedContent("global/help/page.css");
    Start();
    std::vector<std::string> opened;
    Engine::Device::OnLinkOpened().Add(this, [&](const std::string& link) { opened.push_back(link); });
    // Selected before the pages are opened, since the language decides the file: RU leads to
    // ru.html.
    Get<LocalizationSystem>().SelectAsset(ELanguage::RU);
    Support().ShowFAQs();
    ASSERT_THAT(opened, ElementsAre("http://brassvale.local/content/global/help/ru.html"));

    Engine::HttpCall page = Engine::Http::Get(opened[0]);
    ASSERT_TRUE(StepUntil([&] { return page.IsDone(); }));
    EXPECT_EQ(page.GetResponse().Outcome, Engine::HttpOutcome::Success);
    EXPECT_THAT(page.GetResponse().Body, HasSubstr("Помощь"));
    // The browser fetches the page's look beside it, as both languages share it.
    Engine::HttpCall look = Engine::Http::Get("http://brassvale.local/content/global/help/page.css");
    ASSERT_TRUE(StepUntil([&] { return look.IsDone(); }));
    EXPECT_EQ(look.GetResponse().Outcome, Engine::HttpOutcome::Success);
    EXPECT_THAT(look.GetResponse().Body, HasSubstr("main {"));
    EXPECT_EQ(Support().GetNotificationCount(), 0);
}

}  // namespace
}  // namespace Game
