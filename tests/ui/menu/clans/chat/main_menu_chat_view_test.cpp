/*
 * Drives the clan chat page inside the running game and checks its rows, buttons, toasts and
 * signals. Messages reach the chat in two ways: a teammate posts to the backend and the game hears
 * of it, or a batch is fired straight on the bus and the backend knows nothing of it. The view
 * spawns rows over several steps, so tests wait for the spawning to end before they count rows.
 * StepSeconds and StepUntil let the game run, while Backend.Now is moved by hand where the
 * backend's clock has to jump.
 */
#include "ui/menu/clans/chat/main_menu_chat_view.h"

#include <gmock/gmock.h>

#include "backend/backend_manager.h"
#include "backend/backend_signals.h"
#include "content/network/network_time_manager.h"
#include "content/scenes/scene_manager.h"
#include "core/context/configs.h"
#include "core/localization/localization_system.h"
#include "engine/input/input_queue.h"
#include "engine/input/key.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/text/text_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "level/states/game_state.h"
#include "level/states/game_state_signals.h"
#include "meta/currency/coin_manager.h"
#include "meta/lives/energy_storage.h"
#include "meta/lives/energy_storage_manager.h"
#include "social/clans/clans_manager.h"
#include "social/clans/help_manager.h"
#include "tests/ui/menu/clans/clan_window_test.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/widgets/texts/ui_progress_bar.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/clans/chat/chat_input_window.h"
#include "ui/menu/clans/chat/messages_pool.h"
#include "ui/menu/clans/chat/need_help_message_item.h"
#include "ui/menu/clans/chat/request_enter_message_item.h"
#include "ui/menu/clans/chat/service_message_item.h"
#include "ui/menu/clans/chat/text_message_item.h"
#include "ui/menu/clans/main_menu_window.h"

namespace Game {
namespace {

using namespace testing;
using Engine::Json;
using Testing::Teammate;

/// The chat page of the clan window, for a player who owns a team, beside teammates who are clients of their own.
class MainMenuChatViewTest : public Testing::ClanWindowTest {
protected:
    /// The player's own team, closed unless asked, with the chat on screen.
    MainMenuChatView& OpenChat(bool isOpen = false) {
        StartOutOfTeam();
        Await(Clans().CreateTeam("Gearwrights", "en", isOpen, 0, "Cogs and springs"));
        ShowWindow(MainMenuWindow::ClanTabIndex);
        // The team's notice of its making comes back through the chat.
        EXPECT_TRUE(StepUntil(
            [] { return !View().Rows().empty() && dynamic_cast<ServiceMessageItem*>(View().Rows().back()); }, 5));
        // A row can be listed while the view is still spawning, so finding the notice is not
        // enough; callers count rows from here.
        EXPECT_TRUE(StepUntil([] { return !View().IsSpawning(); }, 5));
        return View();
    }

    // Looks the page up anew on each call, so the helpers still work after a scene switch has
    // rebuilt the menu. A reference kept from before the switch would belong to the old menu.
    static MainMenuChatView& View() { return Page("Clan/Chat/View").RequireComponent<MainMenuChatView>(); }
    // Needs a team: the pointer is used untested, so the helpers that build messages can be called
    // only once the clan exists.
    static std::string Channel() { return Get<ClansManager>().GetTeam()->chat_id; }
    static std::string Self() { return Get<BackendManager>().AuthDescription().userDescription.id; }
    static std::string Localized(std::string_view key) { return Get<LocalizationSystem>()._(key); }
    // The text of the toast now on screen, or an empty string when there is none, so a missing
    // toast simply fails the comparison.
    static std::string Toast() {
        auto& toast = Get<WindowManager>().GetWindow<FastMessageWindow>();
        return toast.IsOnScreen() ? TextOf(*toast.Object().Find("Background/Message")) : std::string();
    }
    // Counts back from the game's network time. A larger age gives an older message, and a
    // negative one would put it in the future.
    static DateTime Ago(TimeSpan age) { return Get<NetworkTimeManager>().GetUTCDateTime() - age; }

    /// The first row of that kind whose message has the id, or null.
    template <class Row>
    static Row* FindRow(const std::string& id) {
        // Null is an ordinary answer here: tests poll this inside StepUntil until the row turns
        // up, or compare with null to see that it has gone.
        for (MessageItem* row : View().Rows()) {
            if (auto* typed = dynamic_cast<Row*>(row); typed && typed->GetMessage()->Message().id == id) {
                return typed;
            }
        }
        return nullptr;
    }

    /// The row of the newest line of that text, or null.
    static TextMessageItem* FindLine(const std::string& text) {
        const auto& rows = View().Rows();
        // Goes from the end, so the newest of several lines with equal text wins. Rows of other
        // kinds, and text rows without settings, are passed over.
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            auto* line = dynamic_cast<TextMessageItem*>(*row);
            if (line && line->CurrentSettings() && line->CurrentSettings()->Text->GetText() == text) {
                return line;
            }
        }
        return nullptr;
    }

    // The ids stand in the order of the rows, so a test that compares them with ElementsAre checks
    // the order as well as the presence.
    static std::vector<std::string> ShownIds() {
        std::vector<std::string> ids;
        for (const MessageItem* row : View().Rows()) {
            ids.push_back(row->GetMessage()->Message().id);
        }
        return ids;
    }

    // Addresses the message to the player's own team channel, without which the view would drop
    // it. Left out, the age is zero and the message is from this moment.
    static ChatMessageUtilM Info(const std::string& id, EChatMessageType type, TimeSpan age = {}) {
        return {.channel_id = Channel(), .id = id, .type = type, .created_at = Ago(age)};
    }

    // The default author differs from the player's id, so the row counts as someone else's. The
    // text follows from the id: "later" gives "Hi later".
    static ChatMessagePtr Line(const std::string& id, TimeSpan age = {}, const std::string& author = "bea") {
        return std::make_shared<ChatMessageText>(Info(id, EChatMessageType::Text, age),
                                                 ChatMessageUtilU{.id = author, .name = "Bea"}, "Hi " + id);
    }

    // The number of helps may go past the five that a row shows: 2 reads "2/5", and 9 still reads
    // "5/5".
    static ChatMessagePtr HelpRequest(const std::string& id, int helps, TimeSpan age = {},
                                      const std::string& author = "bea") {
        return std::make_shared<ChatMessageHelp>(Info(id, EChatMessageType::RequestHelp, age),
                                                 ChatMessageUtilU{.id = author, .name = "Bea"}, helps, 0,
                                                 std::vector<std::string>{});
    }

    /// The batch, shown to its end.
    void Deliver(std::vector<ChatMessagePtr> messages) {
        Bus().Fire(ChatMessageUpdatedSignal{std::move(messages)});
        // An ASSERT leaves only this helper, not the test that called it; the failure is still
        // recorded.
        ASSERT_TRUE(StepUntil([] { return !View().IsSpawning(); }, 10));
    }

    // Moves the backend's clock on by 11 seconds, counted in milliseconds, without letting the
    // game run. Tests call it before the next message is posted.
    void LetTheChatRest() { Backend.Now += 11'000; }
};

/// A desktop-store build while it lives.
struct DesktopBuild {
    // The flag is set for the guard's scope and cleared when the scope ends, also when an ASSERT
    // leaves the test early. It goes back to false, not to its earlier value, so two guards should
    // not be nested.
    DesktopBuild() { Configs::Edit().IsSteam = true; }
    ~DesktopBuild() { Configs::Edit().IsSteam = false; }
};

// One story told in order: each part builds on the one before. Bea must be let in before she can
// chat, and the coins and packs counted near the end depend on how often the earlier steps paid.
TEST_F(MainMenuChatViewTest, TwoPlayersAnswerAJoinRequestChatAndGiveEachOtherALifePaidOnce) {
    MainMenuChatView& view = OpenChat();
    const std::string teamId = Clans().GetTeam()->id;

    // Bea asks to join: the owner's chat shows who asks, and Accept lets her in and takes the row away.
    Teammate bea(Backend);
    // The name is set before she asks, because the header of the request row is made from it.
    bea.Post("playerState/updateName", Json::Object({{"playerName", "Bea"}}));
    // The team is closed, so asking does not make her a member; the request waits for the owner's
    // answer.
    bea.AskToJoin(teamId, Self());
    ASSERT_TRUE(StepUntil([] { return dynamic_cast<RequestEnterMessageItem*>(View().Rows().back()); }, 10));
    auto* request = dynamic_cast<RequestEnterMessageItem*>(View().Rows().back());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->GetHeader(), "Bea asks to join the clan.");
    // The layout is brought up to date first, since the click needs the button at its final place
    // among the rows.
    view.RefreshLayout();
    ClickOn(*request->Object().Find("Buttons/Accept"));
    ASSERT_TRUE(StepUntil([&] { return Clans().GetTeam()->member_count == 2; }, 10));
    // The pointer is only compared with the rows, not followed, because the row it names may be
    // gone by now.
    EXPECT_TRUE(StepUntil([&] { return std::ranges::find(view.Rows(), request) == view.Rows().end(); }));

    // Cai is refused: the row goes, and the team bans him.
    Teammate cai(Backend, 'y');
    cai.AskToJoin(teamId, Self());
    ASSERT_TRUE(StepUntil([] { return dynamic_cast<RequestEnterMessageItem*>(View().Rows().back()) != nullptr; }, 10));
    // The wait above has just proved the type of the last row, so a static_cast will do. The
    // handler is called directly, without a click.
    static_cast<RequestEnterMessageItem*>(view.Rows().back())->OnRejectClick();
    ASSERT_TRUE(StepUntil([] { return !Clans().GetTeam()->ban_list.empty(); }, 10));
    EXPECT_THAT(Clans().GetTeam()->ban_list, ElementsAre(cai.Id));

    // Each line shows on the other's screen within a second.
    LetTheChatRest();
    bea.ChatEvents();
    // Message type 1 is a line of text; type 2, further down, is a request for a life.
    bea.Chat(teamId, Json::Object({{"messageType", 1}}), "Hello from Bea");
    ASSERT_TRUE(StepUntil([] { return FindLine("Hello from Bea") != nullptr; }, 1));
    EXPECT_EQ(FindLine("Hello from Bea")->CurrentType(), MessageItemType::OtherMessage);
    EXPECT_EQ(FindLine("Hello from Bea")->CurrentSettings()->Name->GetText(), "Bea");
    // The chat's characters are tested one by one, Cyrillic ones too; a markup sign cuts the line there.
    ClickOn(Page("Clan/Chat/View/Bar/Write"));
    Engine::InputQueue::Type("Привет, Bea!<b>");
    StepSeconds(0.2);
    // The toast is read before Enter is pressed, so the refusal belongs to the typing and not to
    // the sending.
    EXPECT_EQ(Toast(), Localized("ui.tabs.clans.locked_char"));
    Engine::InputQueue::TapKey(Engine::Key::Enter);
    ASSERT_TRUE(StepUntil([] { return FindLine("Привет, Bea!") != nullptr; }, 2));
    EXPECT_EQ(FindLine("Привет, Bea!")->CurrentType(), MessageItemType::MyMessage);
    EXPECT_EQ(FindLine("Привет, Bea!")->CurrentSettings()->Name->GetText(), Localized("ui.common.you"));
    // The last event that reached Bea must hold the same cut text, which shows that the line was
    // cut before it was sent and not only on the player's screen.
    const std::vector<Json> toBea = bea.ChatEvents();
    ASSERT_FALSE(toBea.empty());
    EXPECT_EQ(toBea.back()["data"]["content"]["text"].AsString(), "Привет, Bea!");

    // Bea asks for a life and the player gives one, for coins; she takes it once.
    LetTheChatRest();
    const std::string beasRequest = bea.Chat(teamId, Json::Object({{"messageType", 2}}));
    ASSERT_TRUE(StepUntil([&] { return FindRow<NeedHelpMessageItem>(beasRequest) != nullptr; }, 2));
    // The row and its button are kept by reference through the rest of this part. That works
    // because an updated request changes its row in place and does not spawn a new one.
    NeedHelpMessageItem& beasRow = *FindRow<NeedHelpMessageItem>(beasRequest);
    UIButton2022& help = *beasRow.CurrentSettings()->HelpButton;
    EXPECT_TRUE(help.Object().IsActiveSelf());
    EXPECT_TRUE(help.Interactable());
    // Read before the click, so that the reward is measured as a difference, whatever the player
    // started with.
    const int coins = Get<CoinManager>().GetCount();
    ASSERT_TRUE(StepUntil([] { return !View().IsSpawning(); }, 5));
    view.RefreshLayout();
    ClickOn(help.Object());
    // Checked before the wait for the coins: the button is already off while the answer is still
    // on its way, so a second press cannot give again.
    EXPECT_FALSE(help.Interactable());
    EXPECT_TRUE(StepUntil([&] { return Get<CoinManager>().GetCount() == coins + 10; }, 5));
    // Takes the help in Bea's own session and returns the status of the reply, where a reply
    // without one counts as 200. Called twice, it gives 200 and then 409, because the single help
    // has been used up.
    const auto take = [&] {
        const Json data = Json::Object({{"channelId", "gr:" + teamId}, {"messageId", beasRequest}});
        const Json reply = Backend.Post("script/run", bea.Session,
                                        Json::Object({{"scriptName", "chat/chat_help_take"}, {"scriptData", data}}));
        return reply["status"].AsInt(200);
    };
    EXPECT_EQ(take(), 200);
    EXPECT_EQ(take(), 409);
    // Her request comes back with the player among its helpers, so it can be helped no more from here.
    ASSERT_TRUE(StepUntil([&] { return beasRow.HelpMessage() && beasRow.HelpMessage()->help_count == 1; }, 5));
    EXPECT_FALSE(help.Interactable());
    // The returned request must not pay a second time, so the count is still just 10 above the
    // start.
    EXPECT_EQ(Get<CoinManager>().GetCount(), coins + 10);

    // The player asks; the button rests for the cool-down, and Bea's help becomes one pack of lives however often
    // the request comes back.
    LetTheChatRest();
    // Recording starts before the player asks, so no pack can slip by unseen. The reference shows
    // the list as it grows.
    const auto& packs = Record<PushEnergyToStorageSignal>();
    ClickOn(Page("Clan/Chat/View/Bar/Ask"));
    // This value grows from the last request on, so a small one means that the ask has just gone
    // through.
    ASSERT_TRUE(StepUntil([] { return Get<HelpManager>().GetLastHelpTime() < 5; }, 5));
    EXPECT_FALSE(Page("Clan/Chat/View/Bar/Ask").RequireComponent<UIButton2022>().Interactable());
    EXPECT_TRUE(Page("Clan/Chat/View/Bar/Ask/Timer").IsActiveSelf());
    EXPECT_FALSE(Page("Clan/Chat/View/Bar/Ask/Label").IsActiveSelf());
    ASSERT_TRUE(StepUntil(
        [] {
            auto* own = dynamic_cast<NeedHelpMessageItem*>(View().Rows().back());
            return own && own->CurrentType() == MessageItemType::MyMessage;
        },
        5));
    // The wait above ended with the player's own request as the last row, so its id can be read
    // from there for Bea to answer.
    const std::string ownRequest = view.Rows().back()->GetMessage()->Message().id;
    bea.Script("chat/chat_help_give",
               Json::Object({{"channelId", "gr:" + teamId}, {"messageId", ownRequest}, {"fromUserId", bea.Id}}));
    ASSERT_TRUE(StepUntil([&] { return packs.size() == 1; }, 5));
    EXPECT_EQ(packs[0].SourceName, "Bea");
    // First the pack arrives, then the request comes back marked as taken. The extra second after
    // that leaves time for a repeated pack, which must not come.
    ASSERT_TRUE(StepUntil([&] { return FindRow<NeedHelpMessageItem>(ownRequest)->HelpMessage()->help_taken == 1; }, 5));
    StepSeconds(1);
    EXPECT_EQ(packs.size(), 1);
}

TEST_F(MainMenuChatViewTest, TheChatShowsTheTeamsLatestMessagesAgainInAMenuLoadedAnew) {
    // An open team lets Bea join at once, without a request for the owner to answer.
    OpenChat(true);
    const Teammate bea(Backend);
    Join(bea, Attributes("Bea", 20, 0, 0, 1));
    bea.Chat(Clans().GetTeam()->id, Json::Object({{"messageType", 1}}), "Hello");
    ASSERT_TRUE(StepUntil([] { return FindLine("Hello") != nullptr; }, 2));
    // The window is hidden before the scene changes. Afterwards the line can be found only if the
    // new chat has been given its messages again.
    HideWindow();

    // As after a level: the menu and its chat are made again.
    Get<SceneManager>().SwitchScene(SceneManager::MenuScene);
    StepSeconds(3);
    ShowWindow(MainMenuWindow::ClanTabIndex);
    EXPECT_TRUE(StepUntil([] { return FindLine("Hello") != nullptr && !View().IsSpawning(); }, 5));
}

TEST_F(MainMenuChatViewTest, ABatchShowsOnlyTheTeamsRecentMessagesOnceAndQueuesBehindTheOneRunning) {
    MainMenuChatView& view = OpenChat();
    // An empty batch adds no row; it only waits until nothing is spawning, so the count that
    // follows is a firm base.
    Deliver({});
    const size_t greeting = view.Rows().size();
    ChatMessageUtilM elsewhere = Info("elsewhere", EChatMessageType::Text);
    elsewhere.channel_id = "gr:another";
    // The player's own leaving is news to the others, not to the player, so this notice gets no
    // row.
    const auto ownLeave = std::make_shared<ChatMessageService>(
        Info("left", EChatMessageType::Service), ChatMessageUtilU{.id = Self(), .name = "Me"},
        EServiceChatMessageType::UserLeave, std::map<std::string, Json>{});
    // Of these five, one is shown. The first belongs to another channel, the second is the
    // player's own leaving, and the third is a full seven days old. At 6 days and 23 hours the
    // fourth just passes, and the fifth repeats its id. With "later" that makes two rows more than
    // the greeting.
    Bus().Fire(
        ChatMessageUpdatedSignal{{std::make_shared<ChatMessageText>(elsewhere, ChatMessageUtilU{}, "x"), ownLeave,
                                  Line("week", TimeSpan::FromDays(7)),
                                  Line("almost", TimeSpan::FromDays(6) + TimeSpan::FromHours(23)), Line("almost")}});
    // A batch that comes meanwhile waits behind the first, which is not cut short.
    StepSeconds(0.05);
    Bus().Fire(ChatMessageUpdatedSignal{{Line("later")}});
    ASSERT_TRUE(StepUntil([] { return !View().IsSpawning(); }, 10));
    ASSERT_EQ(view.Rows().size(), greeting + 2);
    const std::vector<std::string> shown = ShownIds();
    EXPECT_THAT(std::vector(shown.end() - 2, shown.end()), ElementsAre("almost", "later"));

    // Time texts: seconds under a minute, and "just now" for under one second or the future.
    struct Case {
        TimeSpan age;
        std::string text;
    };
    // Which row this is does not matter, as the text is made from the age passed in and not from
    // the message's own time.
    const MessageItem& row = *view.Rows().back();
    // At 5 minutes and 2 seconds the seconds are padded to two digits, "5m 02s ago", while 30
    // seconds alone read "30s ago".
    for (const Case& check : {Case{TimeSpan::FromSeconds(30), "30s ago"}, Case{TimeSpan::FromSeconds(-90), "just now"},
                              Case{TimeSpan::FromMilliseconds(400), "just now"},
                              Case{TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(2), "5m 02s ago"}}) {
        EXPECT_EQ(row.GetTimeString(check.age), check.text);
    }

    // Starting a level clears every row, and what was still waiting.
    Bus().Fire(ChatMessageUpdatedSignal{{Line("a"), Line("b")}});
    // No step runs between the batch and this signal, so the lines are cleared while they are
    // still being shown. The checks that follow run at once too: neither rows nor waiting messages
    // may be left.
    Bus().Fire(GameStateStartChangeSignal{.NewGameState = GameState::LevelLoading});
    EXPECT_THAT(view.Rows(), IsEmpty());
    EXPECT_FALSE(view.IsSpawning());
}

TEST_F(MainMenuChatViewTest, RequestsForLivesShowTheirHelpsKeepThreeFinishedAndOfferHelpOnlyWhereItCanBeGiven) {
    MainMenuChatView& view = OpenChat();
    // Takes away the notice of the team's making, so that the lists of ids below hold only this
    // test's messages.
    view.ClearState();
    // Five requests fill up one after another; a sixth that comes then leaves the three newest finished ones.
    std::vector<ChatMessagePtr> open;
    std::vector<ChatMessagePtr> finished;
    // With index 1 the request is five hours old and ends with 5 helps; with index 5 it is one
    // hour old and ends with 9. So all five reach the full count, and "done5" is the newest.
    for (int index = 1; index <= 5; ++index) {
        const std::string id = "done" + std::to_string(index);
        open.push_back(HelpRequest(id, 0, TimeSpan::FromHours(6 - index)));
        finished.push_back(HelpRequest(id, 4 + index, TimeSpan::FromHours(6 - index)));
    }
    // Made just now but placed third in the batch, it also appears third: rows follow the order of
    // the batch, not the time of the messages.
    open.insert(open.begin() + 2, HelpRequest("open", 2));
    Deliver(open);
    // Filling up alone removes nothing, and all six rows stay. Only the new row below brings the
    // trimming, which drops "done1" and "done2" and spares "open", as it is not finished.
    Deliver(finished);
    EXPECT_THAT(ShownIds(), ElementsAre("done1", "done2", "open", "done3", "done4", "done5"));
    Deliver({HelpRequest("new", 0)});
    EXPECT_THAT(ShownIds(), ElementsAre("open", "done3", "done4", "done5", "new"));

    // Nine helps are shown as five of five, and the bar stops at 1. The button of a full request
    // stays visible but cannot be pressed.
    const NeedHelpMessageItemSettings& full = *FindRow<NeedHelpMessageItem>("done5")->CurrentSettings();
    EXPECT_EQ(full.HelpCount->GetText(), "5/5");
    EXPECT_FLOAT_EQ(full.ProgressBar->Progress(), 1);
    EXPECT_TRUE(full.HelpButton->Object().IsActiveSelf());
    EXPECT_FALSE(full.HelpButton->Interactable());

    // An updated request changes its row in place.
    Deliver({HelpRequest("open", 3)});
    EXPECT_EQ(view.Rows().size(), 5);
    EXPECT_EQ(FindRow<NeedHelpMessageItem>("open")->CurrentSettings()->HelpCount->GetText(), "3/5");

    // The player's own request has no help button, and one older than the limit offers none.
    Deliver(
        {HelpRequest("mine", 1, {}, Self()), HelpRequest("old", 1, TimeSpan::FromDays(30) + TimeSpan::FromHours(1))});
    const NeedHelpMessageItem& mine = *FindRow<NeedHelpMessageItem>("mine");
    EXPECT_EQ(mine.CurrentType(), MessageItemType::MyMessage);
    EXPECT_EQ(mine.CurrentSettings()->Name->GetText(), Localized("ui.common.you"));
    EXPECT_EQ(mine.CurrentSettings()->HelpButton, nullptr);
    EXPECT_THAT(ShownIds(), Not(Contains("old"))) << "past a week it is not shown at all";
    // The view would filter out so old a message, so it is put straight into an existing row to
    // reach the row's own age check. There the button is hidden altogether, not just switched off.
    const auto old = HelpRequest("old", 1, TimeSpan::FromDays(31));
    NeedHelpMessageItem& reused = *FindRow<NeedHelpMessageItem>("open");
    reused.SetMessage(old);
    reused.SetState(old);
    EXPECT_FALSE(reused.CurrentSettings()->HelpButton->Object().IsActiveSelf());

    // A join request's row goes when its id is deleted; an empty delete empties the chat.
    Deliver({std::make_shared<ChatMessageRequestJoin>(Info("private_1", EChatMessageType::RequestJoin),
                                                      ChatMessageUtilU{.id = "cai", .name = "Cai"})});
    RequestEnterMessageItem& unasked = *FindRow<RequestEnterMessageItem>("private_1");
    // Nobody of that id waits to join: the acceptance reports no member, and the row stays, its answer taken.
    unasked.OnAcceptClick();
    ASSERT_TRUE(StepUntil([] { return Toast() == Localized("ui.support_error"); }, 5));
    // Comparing addresses shows that it is the same row and not one spawned again after the failed
    // answer.
    EXPECT_EQ(FindRow<RequestEnterMessageItem>("private_1"), &unasked);
    EXPECT_FALSE(unasked.AreButtonsInteractable());
    // Deleting takes effect while the signal is being fired, so the row can be looked for without
    // a step in between.
    Bus().Fire(ChatMessageDeleteSignal{"private_1"});
    EXPECT_EQ(FindRow<RequestEnterMessageItem>("private_1"), nullptr);
    Bus().Fire(ChatMessageDeleteSignal{});
    EXPECT_THAT(view.Rows(), IsEmpty());

    // A kind of message that has no row is a fault, named with its number.
    const auto unknown =
        std::make_shared<ChatMessageText>(Info("odd", static_cast<EChatMessageType>(7)), ChatMessageUtilU{}, "");
    // The object is a text message by class, yet it is refused: the pool goes by the type field.
    // The call is wrapped in a lambda because the matcher has to run it to catch the exception.
    EXPECT_THAT([&] { Get<MessagesPool>().Spawn(&Page("Clan/Chat/View/Messages"), unknown); },
                ThrowsMessage<std::logic_error>(HasSubstr("[MessagesPool] Spawn message type 7 non implemented")));
}

TEST_F(MainMenuChatViewTest, AskingForALifeWaitsForTheCoolDownAndAFullStoreRefusesIt) {
    MainMenuChatView& view = OpenChat();
    // Fills the store to its limit through the signal that a teammate's help also sends, so the
    // request below meets a store with no room.
    for (int pack = 0; pack < EnergyStorageManager::MAX_SIZE; ++pack) {
        Bus().Fire(PushEnergyToStorageSignal{.SourceType = EnergyStorage::ESourceType::User, .Count = 1});
    }
    ASSERT_TRUE(Get<EnergyStorageManager>().IsFull());
    const double before = Get<HelpManager>().GetLastHelpTime();
    view.OnRequestHelpClick();
    StepSeconds(0.5);
    auto& dialog = Get<WindowManager>().GetWindow<GenericDialogWindow>();
    EXPECT_TRUE(dialog.IsShowing());
    // The dialog's parameters hold the localization key, not the translated text, so this holds in
    // any language.
    EXPECT_EQ(dialog.GetParams().DescriptionText, "ui.common.error.life_storage.full");
    // A request that went through would have set this value back towards zero. It has not fallen,
    // and the button is still on, so no cool-down has begun.
    EXPECT_GE(Get<HelpManager>().GetLastHelpTime(), before) << "nothing was asked";
    EXPECT_TRUE(Page("Clan/Chat/View/Bar/Ask").RequireComponent<UIButton2022>().Interactable());
}

TEST_F(MainMenuChatViewTest, OnDesktopALineIsTypedInItsWindowAndABlankOneIsNotSent) {
    // Declared before the chat opens and alive until the test ends, so both the chat and the input
    // window see a desktop build.
    const DesktopBuild desktop;
    MainMenuChatView& view = OpenChat();
    Deliver({});
    LetTheChatRest();
    const size_t rows = view.Rows().size();
    auto& input = Get<MenuWindowManager>().GetWindow<ChatInputWindow>();
    // The blank line goes first. The window closes after it as well, and the field must be empty
    // when it opens again, so nothing is carried over to the second line.
    for (const std::string& line : {std::string("   "), std::string("Gears up!")}) {
        view.OnNewMessageClick();
        StepSeconds(0.6);
        ASSERT_TRUE(input.IsShowing());
        EXPECT_EQ(input.GetInputField().GetText(), "");
        Engine::InputQueue::Type(line);
        StepSeconds(0.2);
        ClickOn(input, "Content/Buttons/Send");
        StepSeconds(0.6);
        EXPECT_FALSE(input.IsShowing());
    }
    ASSERT_TRUE(StepUntil([] { return FindLine("Gears up!") != nullptr; }, 3));
    // Two lines were entered and just one row was added, so the blank one never reached the chat.
    EXPECT_EQ(view.Rows().size(), rows + 1);
}

/// With the shots folder set, the pictures are kept for a person to look at.
TEST_F(MainMenuChatViewTest, FitTheScreenAtEveryShapeInEachLanguage) {
    StartOutOfTeam();
    ShowWindow(MainMenuWindow::ClanTabIndex);
    // Taken while the player has no team, when the tab offers to create one; the chat can be
    // pictured only after the team is made below.
    ForEachShapeAndLanguage("clans_create");
    HideWindow();

    Await(Clans().CreateTeam("Gearwrights", "en", false, 0, "Cogs and springs"));
    ShowWindow(MainMenuWindow::ClanTabIndex);
    // One batch with different kinds of row: a request for a life, another player's line, the
    // player's own longer line and a request to join.
    Deliver({HelpRequest("asks", 2, TimeSpan::FromMinutes(12)), Line("hello", TimeSpan::FromMinutes(3)),
             std::make_shared<ChatMessageText>(Info("mine", EChatMessageType::Text, TimeSpan::FromSeconds(40)),
                                               ChatMessageUtilU{.id = Self(), .name = "Me"},
                                               "We have the gears, who has the springs?"),
             std::make_shared<ChatMessageRequestJoin>(Info("private_2", EChatMessageType::RequestJoin),
                                                      ChatMessageUtilU{.id = "cai", .name = "Cai"})});
    View().RefreshLayout();
    ForEachShapeAndLanguage("clans_chat");
    Page("Clan/Chat/View/Messages").RequireComponent<Engine::ScrollView>().ScrollToTop();
    ForEachShapeAndLanguage("clans_chat_top");
    // The desktop flag is set only now, so the pictures above are of the ordinary build and just
    // the input window is of the desktop one.
    const DesktopBuild desktop;
    View().OnNewMessageClick();
    StepSeconds(0.6);
    ForEachShapeAndLanguage("clans_chat_input");
}

}  // namespace
}  // namespace Game
