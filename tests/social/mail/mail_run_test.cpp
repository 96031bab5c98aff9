#include <gmock/gmock.h>

#include "backend/backend_manager.h"
#include "backend/backend_signals.h"
#include "core/context/game_version.h"
#include "meta/currency/coin_manager.h"
#include "save/save_manager.h"
#include "save/save_signals.h"
#include "save/storage/save_storage.h"
#include "social/mail/mail_manager.h"
#include "tests/app/loop/loop_test.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/events/event_window_signals.h"
#include "ui/menu/inbox/inbox_message_window.h"
#include "ui/menu/promo/update_window.h"

namespace Game {
namespace {

using namespace testing;
using Engine::Json;

/// The whole game over its own server, to which the game's operators send letters.
class MailRunTest : public Testing::LoopTest {
protected:
    static MailManager& Mail() { return Get<MailManager>(); }
    static InboxMessageWindow& Window() { return Get<MenuWindowManager>().GetWindow<InboxMessageWindow>(); }
    static int Coins() { return Get<CoinManager>().GetCount(); }
    static ISaveStorage& Save() { return Get<ISaveManager>().GetActiveStorage(); }
    static std::string PlayerId() { return Get<BackendManager>().AuthDescription().userDescription.id; }

    static Json Letter(const std::string& title, int coins, Json extra = Json::Object()) {
        Json mail = Json::Object(
            {{"title", title}, {"gifts", Json::Array({Json::Object({{"type", "Coins"}, {"count", coins}})})}});
        for (const auto& [key, value] : extra.Members()) {
            mail[key] = value;
        }
        return mail;
    }

    void Send(const Json& mail, const std::string& to = "") {
        Json arguments = Json::Object({{"mail", mail}});
        if (!to.empty()) {
            arguments["toProfileId"] = to;
        }
        ASSERT_TRUE(Backend.SendOperatorMail(arguments).Contains("entityId"));
    }

    /// Waits for the letter's window to open by itself, and collects it by its button.
    void CollectWhenItOpens(const std::string& title) {
        ASSERT_TRUE(StepUntil([] { return Window().IsShowing(); }, 15)) << title << " did not open";
        EXPECT_EQ(Window().Message().Title, title);
        ASSERT_TRUE(StepUntil([] { return Window().ContinueButton().Interactable(); }, 3));
        ClickOn(Window().ContinueButton().Object());
        // The next letter that opens by itself may take the window at once.
        EXPECT_TRUE(StepUntil([&] { return !Window().IsShowing() || Window().Message().Title != title; }, 3));
    }

    static std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const InboxMessage& message : Mail().GetInbox()) {
            titles.push_back(message.Title);
        }
        return titles;
    }
};

TEST_F(MailRunTest, APersonalGiftArrivesOnceAndIsTakenOnceAcrossAKillAndARestart) {
    Start();
    const int coins = Coins();
    Send(Letter("For you", 150, Json::Object({{"autorun", true}})), PlayerId());
    Send(Letter("For everyone", 40));
    RestartAfter(60);

    // Stored, and the personal one is gone from the server, while the one for everyone stays there.
    ASSERT_TRUE(StepUntil([] { return Mail().GetInbox().size() == 2; }, 10));
    ASSERT_TRUE(StepUntil([] { return Window().IsShowing(); }, 15));
    // Killed before the letter is collected: it was on the device before the server let it go.
    KillAndStartAfter(60);
    EXPECT_THAT(Titles(), ElementsAre("For you", "For everyone"));
    CollectWhenItOpens("For you");
    EXPECT_EQ(Coins(), coins + 150);
    Step();

    KillAndStartAfter(60);
    StepSeconds(5);
    EXPECT_EQ(Coins(), coins + 150);
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_THAT(Titles(), ElementsAre("For you", "For everyone"));
    // Read, so never offered again; the mark of its gifts was not written by itself, as only the read mark is.
    EXPECT_FALSE(Mail().GetInbox()[0].IsUnread);

    // The letter for everyone waits behind the home screen's button, which opens it.
    EXPECT_EQ(Mail().GetUnreadCount(), 1);
    ASSERT_TRUE(Home("Inbox").IsActiveInHierarchy());
    EXPECT_EQ(TextOf(Home("Inbox/Badge/Count")), "1");
    ForEachShapeAndLanguage("inbox_button");
    ClickOn(Home("Inbox"));
    CollectWhenItOpens("For everyone");
    EXPECT_EQ(Coins(), coins + 190);
    EXPECT_FALSE(Home("Inbox").IsActiveInHierarchy());
}

TEST_F(MailRunTest, OnlyLettersForThisVersionAndProgressAreKeptAndTheyOpenByPriority) {
    Start();
    Save().SetAnalyticsStartVersion("2.11.4");
    const std::string version = Get<GameVersion>().ShortVersion();
    Send(Letter("Not for 2.11", 1, Json::Object({{"properties", Json::Object({{"start_version", "!2.11"}})}})));
    Send(Letter("Later on", 1, Json::Object({{"properties", Json::Object({{"level_progress", 50}})}})));
    Send(Letter("Another build", 1, Json::Object({{"properties", Json::Object({{"version", "!" + version}})}})));
    Send(Letter("Low", 1, Json::Object({{"autorun", true}, {"priority", 1}})));
    Send(Letter("High", 1,
                Json::Object({{"autorun", true},
                              {"priority", 5},
                              {"properties", Json::Object({{"start_version", "2.1*"}, {"version", version}})}})));
    Get<ISaveManager>().Save(true);
    RestartAfter(60);

    CollectWhenItOpens("High");
    CollectWhenItOpens("Low");
    EXPECT_THAT(Titles(), ElementsAre("Low", "High"));

    // A save taken from the cloud brings its own letters, which the inbox read before must not write over.
    InboxMessage cloudLetter{.MailID = "cloud-1", .Title = "From the cloud save"};
    Save().SetInbox({cloudLetter});
    Bus().Fire(SaveReloadSignal{});
    Mail().MarkRead("cloud-1");
    const std::vector<InboxMessage> saved = Save().GetInbox();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].Title, "From the cloud save");
    EXPECT_FALSE(saved[0].IsUnread);
}

TEST_F(MailRunTest, ALetterAskedForAgainWhileItShowsIsPaidOnce) {
    Start();
    const int coins = Coins();
    Send(Letter("Once", 70, Json::Object({{"autorun", true}})));
    RestartAfter(60);
    ASSERT_TRUE(StepUntil([] { return Window().IsShowing(); }, 15));

    // An event window that closes now asks for the letters that open by themselves once more, while another window
    // waits its turn behind the letter.
    Get<MenuWindowManager>().Show<UpdateWindow>();
    Bus().Fire(EventWindowClosedSignal{});
    CollectWhenItOpens("Once");
    ASSERT_TRUE(StepUntil([] { return Get<MenuWindowManager>().IsShowingWindow<UpdateWindow>(); }, 3));
    Get<MenuWindowManager>().Hide<UpdateWindow>();
    // Were it to come again, its button would pay it a second time.
    EXPECT_FALSE(StepUntil([] { return Window().IsShowing(); }, 3)) << "The letter came again";
    EXPECT_EQ(Coins(), coins + 70);
}

}  // namespace
}  // namespace Game
