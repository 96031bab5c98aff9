#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>

#include "engine/data/sql/database.h"
#include "tests/abuse/abuse_run.h"
#include "tests/abuse/chest_ledger.h"
#include "tests/abuse/saved_progress.h"
#include "tests/support/child_process.h"

namespace Testing {
namespace {

using namespace testing;

/// The game's levels. Past the last one the bot starts again from where it began, taking the progress back as a
/// developer would, so it is asked for no more than are left.
const int LevelCount = static_cast<int>(GameLevels().size());

/// Fast enough for many levels in a short run; the bot still wins them at this scale.
std::string PlayOn(const SavedProgress& saved) {
    return "bot " + std::to_string(LevelCount - saved.Level) + " 50\n";
}

/// The highest level that the player saw won and that the game wrote down after that, from 1; 0 for none: a level's
/// win, then its window on a later line, then a save on a later one that a whole line follows. Read line by line, as a
/// pattern over the whole output recurses once a line and runs out of stack on a long run.
int LastWonLevel(const std::string& output) {
    const std::regex won(R"(level (\d+) won in)");
    std::optional<int> level;
    bool isWindowShown = false;
    bool isSaved = false;
    int last = 0;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        std::smatch match;
        if (isSaved) {
            last = std::max(last, *level);
            level.reset();
            isWindowShown = isSaved = false;
        } else if (!level) {
            if (std::regex_search(line, match, won)) {
                level = std::stoi(match[1]);
            }
        } else if (!isWindowShown) {
            isWindowShown = line.ends_with("ShowWindow: WinWindow");
        } else {
            isSaved = line.ends_with("Save container to pref: save_data");
        }
    }
    return last;
}

/// Plays on the folder until the script ends, and reads what the game saved. Its log goes into the ledger.
/// A new folder takes the experiments that the luck of its first run draws, which change rewards, so a player to
/// compare with starts with the same seed as the killed game's first round.
SavedProgress PlayThrough(const TemporaryFolder& data, const std::string& script, ChestLedger& ledger) {
    ChildProcess game(HeadlessGame(data.Path(), AbuseSeed() + 1));
    EXPECT_TRUE(game.Play(script)) << game.GetOutput();
    EXPECT_EQ(game.Finish(), 0) << game.GetOutput();
    ledger.Add(game.GetOutput());
    return SavedProgress::Read(data.Path());
}

TEST(KillTest, AGameKilledWhileTheBotPlaysStartsAgainWithNoLevelLostAndNoRewardTwice) {
    const TemporaryFolder data;
    std::mt19937 chance(static_cast<unsigned>(AbuseRounds(3) + AbuseSeed()));
    std::uniform_int_distribution<int> milliseconds(300, 6000);
    SavedProgress saved;
    ChestLedger ledger;
    for (int round = 0; round < AbuseRounds(3) && saved.Level < LevelCount; ++round) {
        ChildProcess game(HeadlessGame(data.Path(), AbuseSeed() + round + 1));
        game.Write(PlayOn(saved));
        const int moment = milliseconds(chance);
        std::this_thread::sleep_for(std::chrono::milliseconds(moment));
        game.Kill();

        const SavedProgress before = saved;
        saved = SavedProgress::Read(data.Path());
        ledger.Add(game.GetOutput());
        const std::string trace = "killed after " + std::to_string(moment) + " ms in round " + std::to_string(round) +
                                  " of seed " + std::to_string(AbuseSeed());
        EXPECT_GE(saved.Level, std::max(before.Level, LastWonLevel(game.GetOutput()))) << trace << game.GetOutput();
        // Stars still in flight to the chest when the game ends are forfeit, as when the player leaves the window
        // early; every star that landed stays, and no level pays twice.
        EXPECT_THAT(saved.Chest(), AllOf(Ge(ledger.Saved()), Le(ledger.Earned()))) << trace;
        EXPECT_THAT(FaultLines(game.GetOutput()), IsEmpty()) << trace;
    }

    // It starts again, plays one more level to its end, and is as rich as a player who was never interrupted: no
    // reward was lost with the game, nor paid again when it came back. The stars of a win depend on the time left,
    // which differs with the luck of each run, so the chest is held against what the killed game's own wins paid.
    const SavedProgress killed = saved.Level < LevelCount ? PlayThrough(data, PlayOneLevel, ledger) : saved;
    RecordProperty("LevelReached", killed.Level + 1);
    EXPECT_THAT(killed.Chest(), AllOf(Ge(ledger.Saved()), Le(ledger.Earned()))) << killed;
    const TemporaryFolder uninterrupted;
    ChestLedger uninterruptedLedger;
    const SavedProgress expected =
        PlayThrough(uninterrupted, "bot " + std::to_string(killed.Level) + " 50\nwait 2\n", uninterruptedLedger);
    EXPECT_EQ(killed.Level, expected.Level);
    EXPECT_EQ(killed.Coins, expected.Coins) << killed << "\nagainst\n" << expected;
    // Played through, the chest holds every star that its wins paid.
    EXPECT_EQ(expected.Chest(), uninterruptedLedger.Earned()) << expected;
}

/// The shop's first pack of coins, bought again and again by a player who cannot get enough of them. Each purchase
/// goes from the home screen through the shop and the payment sheet, and back.
std::string BuyCoins(int times) {
    std::string script = "state Menu\nwait 2\nway-out\n";
    for (int time = 0; time < times; ++time) {
        script +=
            "tap Coins\nuntil shop_coins[1]/Buy\nwait 0.5\ntap shop_coins[1]/Buy\nstore-sheet buy\nwait 2\n"
            "way-out\n";
    }
    return script;
}

/// The orders that the game's built-in server keeps for its store, oldest first.
struct StoreOrder {
    std::string Id;
    std::string Product;
    std::string State;
};

std::vector<StoreOrder> ReadStoreOrders(const std::filesystem::path& dataFolder) {
    std::vector<StoreOrder> orders;
    Engine::Database database(dataFolder / "server" / "backend.db");
    auto rows = database.Query("SELECT order_id, product_id, state FROM store_orders ORDER BY created_at, rowid");
    while (rows.Next()) {
        orders.push_back({rows.Text(0), rows.Text(1), rows.Text(2)});
    }
    return orders;
}

/// The coins of each pack, as the shop grants them.
using PackCoins = std::map<std::string, int>;

/// The shop lists its packs in another order once the first is bought, so the first purchases on a copy of the
/// folder give what each of the packs that the script buys is worth.
PackCoins MeasurePacks(const std::filesystem::path& data) {
    const TemporaryFolder copy;
    std::filesystem::copy(data, copy.Path(), std::filesystem::copy_options::recursive);
    PackCoins packs;
    int coins = SavedProgress::Read(copy.Path()).Coins;
    for (size_t bought = 0; bought < 2; ++bought) {
        ChildProcess game(HeadlessGame(copy.Path(), 1));
        EXPECT_TRUE(game.Play(BuyCoins(1))) << Tail(game.GetOutput());
        EXPECT_EQ(game.Finish(), 0) << Tail(game.GetOutput());
        const std::vector<StoreOrder> orders = ReadStoreOrders(copy.Path());
        const int now = SavedProgress::Read(copy.Path()).Coins;
        if (orders.size() == bought + 1) {
            packs[orders.back().Product] = now - coins;
        }
        coins = now;
    }
    return packs;
}

/// Whether the save holds the goods of every purchase that the store has let go of, and paid each once: the coins are
/// those of the start and of one pack for each transaction that the save has granted.
void ExpectEachPurchasePaidOnce(const std::filesystem::path& data, int startCoins, const PackCoins& packs,
                                const std::string& trace) {
    const std::vector<std::string> granted = ReadGrantedTransactions(data);
    int coins = startCoins;
    for (const StoreOrder& order : ReadStoreOrders(data)) {
        if (order.State == "consumed") {
            EXPECT_THAT(granted, Contains(order.Id)) << trace << ": the store let go of a purchase that the save lacks";
        }
        if (std::ranges::find(granted, order.Id) != granted.end()) {
            const auto pack = packs.find(order.Product);
            ASSERT_NE(pack, packs.end()) << trace << ": " << order.Product << " was bought, which no one measured";
            coins += pack->second;
        }
    }
    EXPECT_EQ(SavedProgress::Read(data).Coins, coins) << trace;
}

/// Killed at any moment of a purchase, between the tap on the pack and the coins landing, the game keeps every
/// purchase that the store took payment for, grants it at the next start if it had not yet, and never twice.
TEST(KillTest, AGameKilledWhileThePlayerBuysKeepsEveryPurchasePaidAndPaysItOnce) {
    const TemporaryFolder data;
    {
        ChildProcess game(HeadlessGame(data.Path(), 1));
        ASSERT_TRUE(game.Play("bot 2 50\nwait 2\n")) << Tail(game.GetOutput());
        ASSERT_EQ(game.Finish(), 0) << Tail(game.GetOutput());
    }
    const int startCoins = SavedProgress::Read(data.Path()).Coins;
    const PackCoins packs = MeasurePacks(data.Path());
    ASSERT_EQ(packs.size(), 2u);

    std::mt19937 chance(static_cast<unsigned>(AbuseSeed()));
    std::uniform_int_distribution<int> milliseconds(1500, 15000);
    for (int round = 0; round < AbuseRounds(3); ++round) {
        ChildProcess game(HeadlessGame(data.Path(), AbuseSeed() + round + 2));
        game.Write(BuyCoins(6));
        const int moment = milliseconds(chance);
        std::this_thread::sleep_for(std::chrono::milliseconds(moment));
        game.Kill();
        const std::string trace = "killed after " + std::to_string(moment) + " ms in round " + std::to_string(round) +
                                  " of seed " + std::to_string(AbuseSeed());
        ExpectEachPurchasePaidOnce(data.Path(), startCoins, packs, trace);
        EXPECT_THAT(FaultLines(game.GetOutput()), IsEmpty()) << trace;
    }

    // Started again, the game is handed whatever was paid and not yet granted; then the store holds nothing more.
    ChildProcess game(HeadlessGame(data.Path(), AbuseSeed() + 1));
    ASSERT_TRUE(game.Play("state Menu\nwait 5\n")) << Tail(game.GetOutput());
    ASSERT_EQ(game.Finish(), 0) << Tail(game.GetOutput());
    ExpectEachPurchasePaidOnce(data.Path(), startCoins, packs, "started again");
    const std::vector<StoreOrder> orders = ReadStoreOrders(data.Path());
    EXPECT_EQ(std::ranges::count(orders, "paid", &StoreOrder::State), 0) << "a paid purchase never reached the player";
    RecordProperty("Purchases", static_cast<int>(ReadGrantedTransactions(data.Path()).size()));
}

}  // namespace
}  // namespace Testing
