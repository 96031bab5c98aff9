#include <fstream>
#include <memory>
#include <random>
#include <regex>
#include <thread>

#include <gmock/gmock.h>

#include "engine/data/sql/database.h"
#include "tests/abuse/abuse_run.h"
#include "tests/abuse/saved_progress.h"
#include "tests/abuse/standalone_server.h"
#include "tests/support/child_process.h"

namespace Testing {
namespace {

using namespace testing;

bool Has(const std::string& output, std::string_view text) {
    return output.find(text) != std::string::npos;
}

TEST(ServerAwayTest, WhenTheServerGoesAwayInALevelPlayGoesOnThePlayerIsToldAndTheProgressIsKept) {
    const TemporaryFolder data;
    const TemporaryFolder serverData;
    std::string port;
    {
        auto server = std::make_unique<StandaloneServer>(serverData.Path());
        port = server->GetPort();
        ChildProcess game(HeadlessGame(data.Path(), 1, {"--server", server->GetUrl()}));
        game.Write("bot 2 50\n");
        ASSERT_TRUE(game.WaitForOutput("Gameplay: new sub level")) << Tail(game.GetOutput());
        server->Kill();
        ASSERT_TRUE(game.WaitForOutput("level 2 won")) << Tail(game.GetOutput());
        // Back while the game waits for its next line, and found by the probe that follows; the save goes up at the
        // latest when the game goes to the background.
        server = std::make_unique<StandaloneServer>(serverData.Path(), StandaloneServer::Options{.Port = port});
        game.Write("wait 40\nbackground\nforeground\nwait 3\n");
        EXPECT_EQ(game.Finish(), 0) << Tail(game.GetOutput());
        const std::string output = game.GetOutput();
        EXPECT_TRUE(Has(output, "Told the player: ui.common.error.offline")) << Tail(output);
        const size_t back = output.find("Told the player: ui.common.online_again");
        ASSERT_NE(back, std::string::npos) << Tail(output);
        EXPECT_TRUE(Has(output.substr(back), "BrainCloud save pushed")) << Tail(output);
        EXPECT_FALSE(Has(output, "\nexception: ")) << Tail(output);
        EXPECT_GE(SavedProgress::Read(data.Path()).Level, 2);
    }

    // The server comes back, and the game plays on from the same save.
    const int kept = SavedProgress::Read(data.Path()).Level;
    StandaloneServer server(serverData.Path(), {.Port = port});
    ChildProcess game(HeadlessGame(data.Path(), 2, {"--server", server.GetUrl()}));
    ASSERT_TRUE(game.Play(PlayOneLevel)) << Tail(game.GetOutput());
    EXPECT_EQ(game.Finish(), 0) << Tail(game.GetOutput());
    EXPECT_EQ(SavedProgress::Read(data.Path()).Level, kept + 1);
}

/// An online flow, played up to its last step with the server there, and that step once it has gone away.
struct OnlineFlow {
    const char* Name;  ///< As the test's name gives it.
    const char* Before;
    const char* During;
    /// What the log holds once the player has been told that it did not go through, or, for what the game gives
    /// without its server, shown what it gave.
    const char* Told;
    /// A letter of the operators with coins waits for the player as the game starts.
    bool HasALetter = false;
    /// The day of the daily rewards that the calendar stands at in the end, from 1, its first day due; 0 where the
    /// flow leaves it alone. At the second day, the reward of the first was taken.
    int DailyRewardDay = 0;
};

/// The coins that the letter of the operators gives.
constexpr int LetterCoins = 150;
/// What the player writes to the team.
constexpr char ChatLine[] = "Hello from the springs";

/// Into the shop, up to its first pack of coins.
#define INTO_THE_SHOP "state Menu\nwait 2\nway-out\ntap Coins\nuntil shop_coins[1]/Buy\nwait 0.5\n"

/// Far enough in for the daily rewards, to the home screen where their first day is due.
#define INTO_THE_DAILY_REWARDS "level 15\nstate Menu\nwait 2\nuntil DailyRewards\nwait 1\n"

const OnlineFlow OnlineFlows[] = {
    {.Name = "ShopPurchase",
     .Before = INTO_THE_SHOP,
     .During = "tap shop_coins[1]/Buy\nwait 3\n",
     .Told = "ShowWindow: PurchaseResultWindow"},
    {.Name = "PaymentSheet",
     .Before = INTO_THE_SHOP "tap shop_coins[1]/Buy\nuntil store_sheet/Window\nwait 0.5\n",
     .During = "store-sheet buy\nwait 3\n",
     .Told = "ShowWindow: PurchaseResultWindow"},
    {.Name = "TeamChatAndLifeRequest",
     .Before = "state Menu\nwait 2\nway-out\ntap Bottom/Clans\nwait 1\ntap Row/Clan\nwait 1\ntap Name/Field\ntype "
               "Gearwrights\ntap Picker/Next\nwait 0.5\ntap Footer/Create\nuntil set_name/Content/Ok\nwait 1\ntap "
               "set_name/Content/Name/Clear\ntap set_name/Content/Name/Field\ntype Ada-Cogs\ntap "
               "set_name/Content/Ok\nuntil Chat/View/Bar/Write\nwait 1\n",
     .During =
         "tap Chat/View/Bar/Write\ntype Hello from the springs\nkey Enter\nwait 1\ntap Chat/View/Bar/Ask\nwait 2\n",
     .Told = "Told the player: ui.common.error.offline"},
    {.Name = "SignIn",
     .Before = "state Menu\nwait 2\nway-out\nuntil DropList/Button\nwait 1\ntap DropList/Button\nwait 1\ntap "
               "Entries/Settings\nwait 1\ntap Row/Accounts\nwait 1\n",
     .During = "tap Facebook/Switch\nsign-in-sheet 1\nwait 3\n",
     .Told = "ShowWindow: LoginResultWindow"},
    {.Name = "LetterGift",
     .Before = "state Menu\nuntil inbox_message/Content/Continue\nwait 1\n",
     .During = "tap inbox_message/Content/Continue\nwait 3\n",
     .Told = "Told the player: ui.common.error.offline",
     .HasALetter = true},
    // Far enough in for the daily rewards, whose calendar runs on the time that the server gave before it went away.
    {.Name = "DailyReward",
     .Before = INTO_THE_DAILY_REWARDS,
     .During = "tap DailyRewards\nuntil daily_rewards/Content/Claim\nwait 1\ntap daily_rewards/Content/Claim\nwait 4\n",
     .Told = "ShowWindow: DailyRewardsWindow",
     .DailyRewardDay = 2},
    // Back from the background, the game asks the server for the time again, and the calendar locks without it.
    {.Name = "DailyRewardAfterAPause",
     .Before = INTO_THE_DAILY_REWARDS,
     .During = "background\nforeground\nuntil-gone DailyRewards\nwait 3\n",
     .Told = "Told the player: ui.common.error.offline",
     .DailyRewardDay = 1},
};

#undef INTO_THE_SHOP
#undef INTO_THE_DAILY_REWARDS

/// A player two levels into the game, on the game's server as a program of its own, copied for each case from one
/// played once.
class OnlineFlowTest : public testing::TestWithParam<OnlineFlow> {
protected:
    /// The key with which the test, as the game's operators, sends mail.
    static constexpr char OperatorKey[] = "operators-of-the-valley-post-0003";

    static void SetUpTestSuite() {
        _played = new Played;
        std::ofstream(_played->Keys.Path() / "operator.key") << OperatorKey;
        StandaloneServer server(_played->Server.Path());
        ChildProcess game(HeadlessGame(_played->Game.Path(), 1, {"--server", server.GetUrl()}));
        ASSERT_TRUE(game.Play(PlayOneLevel + std::string(PlayOneLevel))) << Tail(game.GetOutput());
        ASSERT_EQ(game.Finish(), 0) << Tail(game.GetOutput());
    }
    static void TearDownTestSuite() {
        delete _played;
        _played = nullptr;
    }

    OnlineFlowTest() {
        std::filesystem::copy(_played->Game.Path(), _game.Path(), std::filesystem::copy_options::recursive);
        std::filesystem::copy(_played->Server.Path(), _server.Path(), std::filesystem::copy_options::recursive);
    }

    /// The game's server on that port, with the operators' key.
    StandaloneServer::Options OnPort(const std::string& port) const {
        return {.Port = port, .OperatorKeyFile = _played->Keys.Path() / "operator.key"};
    }

    /// The coins that the game's log last told of, as its analytics hear of every change.
    static int LastCoinsTold(const std::string& output) {
        const std::regex told(R"(propertyName: 'currency_in_coins', propertyValue: '(\d+)')");
        int coins = -1;
        for (auto match = std::sregex_iterator(output.begin(), output.end(), told); match != std::sregex_iterator();
             ++match) {
            coins = std::stoi((*match)[1]);
        }
        return coins;
    }

    /// The store's orders that took a payment, as the server keeps them.
    int CountPayments() const {
        Engine::Database database(_server.Path() / "backend.db");
        auto rows = database.Query("SELECT COUNT(*) FROM store_orders WHERE state IN ('paid', 'consumed')");
        return rows.Next() ? static_cast<int>(rows.Integer(0)) : 0;
    }

    /// The chat's lines that hold the text, on every channel.
    int CountChatLines(const std::string& text) const {
        Engine::Database database(_server.Path() / "backend.db");
        auto rows = database.Query("SELECT COUNT(*) FROM chat_messages WHERE instr(body, ?) > 0", text);
        return rows.Next() ? static_cast<int>(rows.Integer(0)) : 0;
    }

    TemporaryFolder _game;
    TemporaryFolder _server;

private:
    struct Played {
        TemporaryFolder Game;
        TemporaryFolder Server;
        TemporaryFolder Keys;
    };
    static inline Played* _played = nullptr;
};

/// Each online flow, its server gone at its last step: the game plays on, tells the player, and once the server is
/// back nothing has been lost, paid twice or sent twice.
TEST_P(OnlineFlowTest, WithTheServerGoneAtItsLastStepThePlayerIsToldAndNothingIsLostOrDoubled) {
    const OnlineFlow& flow = GetParam();
    std::string port;
    std::string output;
    int coins = 0;
    {
        auto server = std::make_unique<StandaloneServer>(_server.Path(), OnPort("0"));
        port = server->GetPort();
        if (flow.HasALetter) {
            server->SendALetter(OperatorKey, LetterCoins);
        }
        ChildProcess game(HeadlessGame(_game.Path(), 2, {"--server", server->GetUrl()}));
        ASSERT_TRUE(game.Play(flow.Before)) << Tail(game.GetOutput());
        coins = LastCoinsTold(game.GetOutput());
        server->Kill();
        ASSERT_TRUE(game.Play(flow.During)) << Tail(game.GetOutput());
        server = std::make_unique<StandaloneServer>(_server.Path(), OnPort(port));
        EXPECT_TRUE(game.Play("wait 20\nbackground\nforeground\nwait 3\n")) << Tail(game.GetOutput());
        EXPECT_EQ(game.Finish(), 0) << Tail(game.GetOutput());
        output = game.GetOutput();
    }
    EXPECT_TRUE(Has(output, flow.Told)) << Tail(output);
    EXPECT_FALSE(Has(output, "\nexception: ")) << Tail(output);
    EXPECT_THAT(FaultLines(output), IsEmpty());

    // Started again with the server there, and a letter still waiting taken: the coins are those of before the last
    // step and of the letter or the daily reward, once; no payment was taken, and the line went to the team at most
    // once.
    {
        StandaloneServer server(_server.Path(), OnPort(port));
        ChildProcess game(HeadlessGame(_game.Path(), 3, {"--server", server.GetUrl()}));
        const std::optional<std::string> screen = game.PlayAndLook("state Menu\nwait 5\n");
        ASSERT_TRUE(screen) << Tail(game.GetOutput());
        if (Has(*screen, "inbox_message/Content/Continue")) {
            EXPECT_TRUE(game.Play("tap inbox_message/Content/Continue\nwait 3\n")) << Tail(game.GetOutput());
        }
        EXPECT_EQ(game.Finish(), 0) << Tail(game.GetOutput());
    }
    const SavedDailyRewards calendar = SavedDailyRewards::Read(_game.Path());
    const int daily = flow.DailyRewardDay > 1 ? calendar.DayOneCoins : 0;
    EXPECT_EQ(SavedProgress::Read(_game.Path()).Coins, coins + (flow.HasALetter ? LetterCoins : 0) + daily);
    if (flow.DailyRewardDay > 0) {
        EXPECT_EQ(calendar.Day, flow.DailyRewardDay);
        EXPECT_EQ(calendar.IsOpen, flow.DailyRewardDay == 1) << "a day taken is closed until the next";
        EXPECT_EQ(daily > 0, flow.DailyRewardDay > 1);
    }
    EXPECT_EQ(CountPayments(), 0);
    EXPECT_LE(CountChatLines(ChatLine), 1);
}

/// Killed at any moment after the tap that takes a letter's gift, the game comes back with the gift taken once: either
/// it was kept, or the letter waits again.
TEST_F(OnlineFlowTest, AGameKilledWhileALettersGiftIsTakenPaysItOnce) {
    const int coins = SavedProgress::Read(_game.Path()).Coins;
    StandaloneServer server(_server.Path(), OnPort("0"));
    server.SendALetter(OperatorKey, LetterCoins);
    std::mt19937 chance(static_cast<unsigned>(AbuseSeed()));
    // The gift is taken and kept within a few frames of the tap.
    std::uniform_int_distribution<int> milliseconds(0, 400);
    // The last round waits long enough for the gift to be taken.
    for (int round = 0; round <= AbuseRounds(2); ++round) {
        ChildProcess game(HeadlessGame(_game.Path(), AbuseSeed() + round + 2, {"--server", server.GetUrl()}));
        const std::optional<std::string> screen = game.PlayAndLook("state Menu\nwait 5\n");
        ASSERT_TRUE(screen) << Tail(game.GetOutput());
        if (!Has(*screen, "inbox_message/Content/Continue")) {
            EXPECT_EQ(game.Finish(), 0) << Tail(game.GetOutput());
            break;
        }
        game.Write("tap inbox_message/Content/Continue\nwait 3\n");
        const int moment = round == AbuseRounds(2) ? 4000 : milliseconds(chance);
        std::this_thread::sleep_for(std::chrono::milliseconds(moment));
        game.Kill();
        EXPECT_THAT(SavedProgress::Read(_game.Path()).Coins, AnyOf(coins, coins + LetterCoins))
            << "killed " << moment << " ms after the tap";
        EXPECT_THAT(FaultLines(game.GetOutput()), IsEmpty());
    }
    EXPECT_EQ(SavedProgress::Read(_game.Path()).Coins, coins + LetterCoins);
}

INSTANTIATE_TEST_SUITE_P(Flows, OnlineFlowTest, testing::ValuesIn(OnlineFlows),
                         [](const testing::TestParamInfo<OnlineFlow>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace Testing
