#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/data/encoding.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/data/sql/database.h"
#include "engine/data/strings.h"
#include "tests/abuse/abuse_run.h"
#include "tests/abuse/standalone_server.h"
#include "tests/save/binary_save_writer.h"
#include "tests/support/child_process.h"

namespace Testing {
namespace {

using namespace testing;
namespace fs = std::filesystem;

/// Five levels won, with their stars, coins, lessons and dialogues behind the player.
constexpr char ReachTheMiddle[] = "bot 5 50\nwait 2\n";
/// A level played again has no lesson to start it: its clock waits for the first tap on the map.
constexpr char WaitForTheFirstTap[] =
    "level 1\nstate Menu\nwait 1\ntap Play\nwait 1\ntap Start\nwait 1\ntap Skip\nstate PreGameplay\nwait 3\n";

/// From the home screen to the team's chat, whose write bar is a tap away. On a computer the bar opens a window to
/// write in, where a phone opens its keyboard.
constexpr char ReadTheTeamsChat[] =
    "state Menu\nwait 2\nway-out\ntap Bottom/Clans\nwait 1\ntap Row/Clan\nuntil Chat/View/Bar/Write\nwait 1\n";

/// From the home screen into the settings' accounts, where the player opens the sign-in sheet and closes it.
constexpr char CloseTheSignInSheet[] =
    "state Menu\nwait 2\nway-out\nuntil DropList/Button\nwait 1\ntap DropList/Button\nwait 1\ntap "
    "Entries/Settings\nwait 1\ntap Row/Accounts\nwait 1\ntap Facebook/Switch\nsign-in-sheet cancel\nwait 2\nway-out\n";

/// Far into the game: two levels with their lessons, then on at the twenty-ninth, where sales, events and ads have
/// begun, and that one won, which asks the player for a rating. The win of the next brings an ad between levels, or,
/// once two days have passed since, the question of a rating again, which then holds the ad back.
constexpr char FarIntoTheGame[] = "bot 2 50\nwait 2\nlevel 29\nbot 1 50\nwait 2\n";

/// The bot wins the next level, and the player's touch takes the game back from it while the win window shows, so that
/// the taps that follow find that window, and after it the ad between levels or the question of a rating, where the
/// bot would have gone on past them.
constexpr char WinALevelAndTakeOver[] = "bot 1 50\ntap 4 4\nwait 2\n";

/// From the home screen into the next level, whose clock has all but run out once a tap on its map has begun its
/// play.
constexpr char ALevelOutOfTime[] =
    "state Menu\nwait 2\nway-out\ntap Play\nuntil Start\nwait 1\ntap Start\nstate PreGameplay\nwait 3\ntap 640 "
    "400\nclock 3\n";

/// Another player, two levels in, founds a team that anyone may join, and signs in with the first social account,
/// whose save the server then keeps.
constexpr char FoundATeam[] =
    "state Menu\nwait 2\nway-out\ntap Bottom/Clans\nwait 1\ntap Row/Clan\nwait 1\ntap Name/Field\ntype "
    "Gearwrights\nwait 0.5\ntap Footer/Create\nuntil set_name/Content/Ok\nwait 1\ntap set_name/Content/Name/Clear\ntap "
    "set_name/Content/Name/Field\ntype Ada-Cogs\ntap set_name/Content/Ok\nuntil Chat/View/Bar/Write\nwait 1\nway-out\n"
    "until DropList/Button\nwait 1\ntap DropList/Button\nwait 1\ntap Entries/Settings\nwait 1\ntap "
    "Row/Accounts\nwait 1\ntap Facebook/Switch\nsign-in-sheet 1\nwait 3\nway-out\n";

/// The far player finds the team in the list, joins it, and is asked for a name on the way; then looks at the team's
/// chat, and goes back home.
constexpr char JoinTheTeam[] =
    "state Menu\nwait 2\nway-out\ntap Bottom/Clans\nwait 1\ntap Row/Teams\nuntil Team/Open\nwait 1\ntap "
    "Team/Open\nuntil clan_info/Content/Other/Join\nwait 1\ntap clan_info/Content/Other/Join\nuntil "
    "set_name/Content/Ok\nwait 1\ntap set_name/Content/Name/Clear\ntap set_name/Content/Name/Field\ntype "
    "Bo-Springs\ntap set_name/Content/Ok\nwait 2\ntap Row/Clan\nuntil Chat/View/Bar/Write\nwait 1\nway-out\n";

/// From the home screen into the settings' accounts, where the player taps to connect the social account and the
/// sign-in sheet asks which one.
constexpr char OpenTheSignInSheet[] =
    "state Menu\nwait 2\nway-out\nuntil DropList/Button\nwait 1\ntap DropList/Button\nwait 1\ntap "
    "Entries/Settings\nwait 1\ntap Row/Accounts\nwait 1\ntap Facebook/Switch\nwait 1\n";

/// The key with which the test, as the game's operators, sends mail.
constexpr char OperatorKey[] = "operators-of-the-valley-post-0005";

/// The monkey's own line, and the way out after it.
std::string Monkey() {
    return "monkey " + std::to_string(AbuseTaps(100)) + "\nway-out\n";
}

/// Plays the script on the folder, as the player did before the monkey came. A new folder takes the experiments that
/// the luck of its first run draws, so long runs from other seeds also see the rating, migration and ads of other
/// groups.
void PlayBefore(const fs::path& data, const std::string& script, const std::vector<std::string>& options = {}) {
    ChildProcess game(HeadlessGame(data, AbuseSeed() + 1, options));
    ASSERT_TRUE(game.Play(script)) << Tail(game.GetOutput());
    ASSERT_EQ(game.Finish(), 0) << Tail(game.GetOutput());
}

/// The player comes back that long after the folder's last run, as the clock of its runs tells. A day and an hour
/// later a new daily reward is due, and the account is old enough for ads between levels; three days later the
/// question of a rating, asked once already, is due again at the next fifth level won.
void ComeBackLater(const fs::path& data, std::chrono::hours later) {
    const fs::path clock = data / "headless_clock";
    std::int64_t last = 0;
    std::ifstream(clock) >> last;
    std::ofstream(clock) << last + std::chrono::milliseconds(later).count() << '\n';
}

constexpr std::chrono::hours ADayLater{25};
constexpr std::chrono::hours ThreeDaysLater{73};

/// A newer version of the game is out, as the operators announce it in the content that the server gives.
void AnnounceANewerVersion(const fs::path& content) {
    std::ofstream(content / "global" / "min_version.json")
        << R"({"min_version": "9.0.0", "min_level": 10, "platform": "android"})";
    std::ofstream(content / "1.0.0.0" / "common" / "min_version.json")
        << R"({"versions": [{"min_version": "9.0.0", "min_level": 10, "platform": "android"}, )"
        << R"({"min_version": "9.0.0", "min_level": 10, "platform": "ios"}, )"
        << R"({"min_version": "9.0.0", "min_level": 10, "platform": "osx"}]})";
}

/// The seasonal event runs now, as the operators open its season in the calendar that the server gives: from two days
/// ago by the server's clock, which is this machine's.
void OpenTheSeason(const fs::path& content) {
    const fs::path file = content / "events" / "calendar.json";
    Engine::Json calendar = Engine::Json::Parse(Engine::TryReadFile(file).value_or("{}"));
    const std::chrono::year_month_day begun{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now() - std::chrono::hours(48))};
    Engine::Json& season = calendar["halloween"]["season"];
    season["month"] = static_cast<unsigned>(begun.month());
    season["day"] = static_cast<unsigned>(begun.day());
    std::ofstream(file) << calendar.ToString();
}

/// A strike-five run is under way, as the operators start its runs a day ago in the calendar that the server gives,
/// by the server's clock, which is this machine's.
void StartAStrikeFiveRun(const fs::path& content) {
    const fs::path file = content / "events" / "calendar.json";
    Engine::Json calendar = Engine::Json::Parse(Engine::TryReadFile(file).value_or("{}"));
    const std::chrono::year_month_day begun{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now() - std::chrono::hours(24))};
    calendar["strike5"]["first_start"] =
        fmt::format("{:02}-{:02}-{}", static_cast<unsigned>(begun.day()), static_cast<unsigned>(begun.month()),
                    static_cast<int>(begun.year()));
    std::ofstream(file) << calendar.ToString();
}

/// The operators ask every player who carries prices or boosters of the experiments of earlier builds to move to the
/// new economy, as they do in the overrides of the tests' shares that the server gives with the current version.
void AskForTheEconomyMigration(const fs::path& content) {
    const fs::path file = content / "1.0.0.0" / "common" / "ab.json";
    Engine::Json overrides = Engine::Json::Parse(Engine::TryReadFile(file).value_or("{}"));
    overrides["economy_migration"] = Engine::Json::Object({{"option", "Enable"}, {"coverage", 100}});
    std::ofstream(file) << overrides.ToString();
}

/// The device of a player who played the oldest builds, twelve levels far, and kept their coins: the builds of the
/// oldest layout kept the profile as a binary container in the device's preferences, and knew neither the tests that
/// the game runs now nor their one-time reset of the raised prices. No build of today can write that, for its every
/// start marks the save as reset and puts a new player into the new economy, so that it is never asked to move.
void KeepASaveOfTheOldestBuilds(const fs::path& data) {
    BinarySaveWriter binary;
    const std::string container = binary.Container({{"current_lvl", binary.Int(12)}, {"coin_count", binary.Int(140)}});
    // The store of the device's preferences, as the engine keeps it: an entry's kind 0 is a text.
    Engine::Database preferences(data / "preferences.db");
    preferences.RunScript("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)");
    preferences.Run("INSERT INTO entries VALUES (?, 0, ?)", std::string_view("Profile"),
                    Engine::EncodeBase64(container));
}

/// The windows that a game's log tells were shown, at once or when their turn in the queue came, an ad's among them,
/// so that a long run can tell how far the taps went. Other lines that end in the same words, such as the no-ads
/// button's question whether it may show its window, name none. The strike-five map opens past the queue, without a
/// line of its own: a map that the player closed was shown.
void AddWindowsShown(const std::string& output, std::set<std::string>& shown) {
    const std::regex window(
        R"((?:\bShowWindow(?:FromQueue)?: (\w+))|(AdWindow)\.Init: started|\bHideWindow: (EventStrike5MapWindow)\b)");
    for (auto match = std::sregex_iterator(output.begin(), output.end(), window); match != std::sregex_iterator();
         ++match) {
        for (size_t group = 1; group < match->size(); ++group) {
            if ((*match)[group].matched) {
                shown.insert((*match)[group].str());
            }
        }
    }
}

/// "InterstitialAd" where the ad window showed an ad between levels: between the ad system's try and its result, for
/// the bot's ads report a result without any window.
void AddInterstitialsShown(const std::string& output, std::set<std::string>& shown) {
    bool isTrying = false;
    for (const std::string& line : Engine::Split(output, '\n')) {
        if (line.find("AdSystem: Try show Interstitial") != std::string::npos) {
            isTrying = true;
        } else if (line.find("Show interstitial ads with result") != std::string::npos) {
            isTrying = false;
        } else if (isTrying && line.find("AdWindow.Init: started") != std::string::npos) {
            shown.insert("InterstitialAd");
        }
    }
}

/// The faults of a run, but for what the desktop store tells as errors when the player declines a payment on its sheet
/// or leaves it for later, which is the player's to choose.
std::vector<std::string> MonkeyFaultLines(const std::string& output) {
    std::vector<std::string> faults = FaultLines(output);
    std::erase_if(faults, [](const std::string& line) {
        return line.find("IAP: [InAppManager] BuyProductID FAIL. User declined transaction.") != std::string::npos ||
               line.find("IAP: Steam: Exception: ") != std::string::npos;
    });
    return faults;
}

/// Into the folder that $BRASSVALE_ABUSE_LOGS names, if any, so that a long run shows how far each run's taps went.
void KeepTheLog(const std::string& output, const std::string& trace) {
    const char* folder = std::getenv("BRASSVALE_ABUSE_LOGS");
    if (folder) {
        std::string name = trace;
        std::ranges::replace(name, ' ', '_');
        std::ofstream(fs::path(folder) / (name + ".log")) << output;
    }
}

/// Plays the script on a copy of the played folder, or on a new one, and checks that it ends well: played to its end,
/// or cut short where the taps said yes to the question whether to quit the game, which is a way out too.
void Play(const std::string& script, const fs::path* played, int seed, const std::string& trace,
          std::set<std::string>& shown, const std::vector<std::string>& options = {}) {
    const TemporaryFolder data;
    if (played) {
        fs::copy(*played, data.Path(), fs::copy_options::recursive);
    }
    ChildProcess game(HeadlessGame(data.Path(), seed, options));
    // Each act of the monkey takes a second or two at most, however long the run.
    const bool isPlayed = game.Play(script, std::max(300.0, 2.0 * AbuseTaps(100)));
    EXPECT_TRUE(isPlayed || game.GetOutput().find("the player quits the game") != std::string::npos)
        << trace << game.GetOutput();
    EXPECT_EQ(game.Finish(), 0) << trace << game.GetOutput();
    EXPECT_THAT(MonkeyFaultLines(game.GetOutput()), IsEmpty()) << trace;
    AddWindowsShown(game.GetOutput(), shown);
    AddInterstitialsShown(game.GetOutput(), shown);
    KeepTheLog(game.GetOutput(), trace);
}

/// Restless taps, holds and keys anywhere, from a new player's first screen and from a save in the middle of the game.
/// After them, back and the controls of the screen must lead to the home screen or a running level.
TEST(MonkeyTest, LeavesNoScreenWithoutAWayOutNorAnError) {
    const TemporaryFolder middle;
    ASSERT_NO_FATAL_FAILURE(PlayBefore(middle.Path(), ReachTheMiddle));
    std::set<std::string> shown;
    const std::string monkey = Monkey();
    for (int seed = AbuseSeed() + 1; seed <= AbuseSeed() + AbuseRounds(1); ++seed) {
        const std::string trace = "seed " + std::to_string(seed);
        Play(monkey, nullptr, seed, trace + " from a new save", shown);
        Play(monkey, &middle.Path(), seed, trace + " from the middle of the game", shown);
    }
    // The map of a level that waits for its first tap is a way on too.
    Play(std::string(WaitForTheFirstTap) + "way-out\nstate Gameplay\n", &middle.Path(), 1, "a level played again",
         shown);
    // A sign-in sheet that the player closes is no fault, as a long run's taps found.
    Play(std::string(CloseTheSignInSheet), &middle.Path(), 1, "a sign-in sheet closed", shown);
    RecordProperty("WindowsShown", testing::PrintToString(shown));
    EXPECT_THAT(shown, IsSupersetOf({"ComicsBubbleWindow", "SignInSheetWindow"}));
}

/// Far into the game and back a day later: the sales, the events, the daily reward and the ads of a player who has
/// come that far, a level won, whose win window the monkey finds, and a level whose clock is running out. Back three
/// days later instead, the win of that level brings the question of a rating.
TEST(MonkeyTest, FarIntoTheGameADayLaterLeavesNoScreenWithoutAWayOutNorAnError) {
    const TemporaryFolder far;
    ASSERT_NO_FATAL_FAILURE(PlayBefore(far.Path(), FarIntoTheGame));
    const TemporaryFolder farther;
    fs::copy(far.Path(), farther.Path(), fs::copy_options::recursive);
    ComeBackLater(far.Path(), ADayLater);
    ComeBackLater(farther.Path(), ThreeDaysLater);
    std::set<std::string> shown;
    for (int seed = AbuseSeed() + 1; seed <= AbuseSeed() + AbuseRounds(1); ++seed) {
        const std::string trace = "seed " + std::to_string(seed);
        Play(Monkey(), &far.Path(), seed, trace + " on the home screen", shown);
        Play(WinALevelAndTakeOver + Monkey(), &far.Path(), seed, trace + " at a level's end", shown);
        Play(ALevelOutOfTime + Monkey(), &far.Path(), seed, trace + " in a level out of time", shown);
        Play(WinALevelAndTakeOver + Monkey(), &farther.Path(), seed, trace + " at a level's end days later", shown);
    }
    RecordProperty("WindowsShown", testing::PrintToString(shown));
    EXPECT_THAT(shown, IsSupersetOf({"WinWindow", "FailWindow", "RateWindowFakeNative", "InterstitialAd"}));
}

/// On a server whose operators have sent a letter, announced a newer version and opened the seasonal event, and where
/// another player has founded a team that anyone may join, which the player has joined, and keeps a save under a
/// social account that the sign-in sheet offers the player too.
TEST(MonkeyTest, OnABusyServerLeavesNoScreenWithoutAWayOutNorAnError) {
    const TemporaryFolder keys;
    const TemporaryFolder content;
    const TemporaryFolder serverData;
    const TemporaryFolder player;
    const TemporaryFolder founder;
    const fs::path keyFile = keys.Path() / "operator.key";
    std::ofstream(keyFile) << OperatorKey;
    fs::copy(BuiltProgram("content"), content.Path(), fs::copy_options::recursive);
    {
        const StandaloneServer server(serverData.Path(), {.OperatorKeyFile = keyFile, .ContentFolder = content.Path()});
        const std::vector<std::string> online{"--server", server.GetUrl()};
        // The two play at the same time, as players do, each on a device of its own: a device takes its id from the
        // luck of its first run.
        ChildProcess game(HeadlessGame(player.Path(), AbuseSeed() + 2, online));
        game.Write(FarIntoTheGame);
        ASSERT_NO_FATAL_FAILURE(PlayBefore(founder.Path(), PlayOneLevel + std::string(PlayOneLevel), online));
        ASSERT_NO_FATAL_FAILURE(PlayBefore(founder.Path(), FoundATeam, online));
        ASSERT_EQ(game.Finish(400), 0) << Tail(game.GetOutput());
        ASSERT_NO_FATAL_FAILURE(PlayBefore(player.Path(), JoinTheTeam, online));
    }
    AnnounceANewerVersion(content.Path());
    OpenTheSeason(content.Path());
    StartAStrikeFiveRun(content.Path());
    const StandaloneServer server(serverData.Path(), {.OperatorKeyFile = keyFile, .ContentFolder = content.Path()});
    std::set<std::string> shown;
    for (int seed = AbuseSeed() + 1; seed <= AbuseSeed() + AbuseRounds(1); ++seed) {
        const std::string trace = "seed " + std::to_string(seed);
        const std::vector<std::string> online{"--server", server.GetUrl()};
        server.SendALetter(OperatorKey, 50);
        Play(ReadTheTeamsChat + Monkey(), &player.Path(), seed, trace + " in the team's chat on a computer", shown,
             {"--server", server.GetUrl(), "--settings", "desktop"});
        // The sheet offers the account under which the server keeps the founder's save.
        Play(OpenTheSignInSheet + Monkey(), &player.Path(), seed, trace + " at the sign-in sheet", shown, online);
    }
    RecordProperty("WindowsShown", testing::PrintToString(shown));
    EXPECT_THAT(shown,
                IsSupersetOf({"InboxMessageWindow", "MainMenuWindow", "SignInSheetWindow", "LoginResultWindow"}));
}

/// Back after years on a device that played the oldest builds, with the game's operators asking those players to move
/// to the new economy: the menu offers the move, with coins for the old prices, before the monkey begins.
TEST(MonkeyTest, BackFromTheOldestBuildsLeavesNoScreenWithoutAWayOutNorAnError) {
    const TemporaryFolder content;
    const TemporaryFolder serverData;
    const TemporaryFolder older;
    fs::copy(BuiltProgram("content"), content.Path(), fs::copy_options::recursive);
    AskForTheEconomyMigration(content.Path());
    KeepASaveOfTheOldestBuilds(older.Path());
    const StandaloneServer server(serverData.Path(), {.ContentFolder = content.Path()});
    std::set<std::string> shown;
    for (int seed = AbuseSeed() + 1; seed <= AbuseSeed() + AbuseRounds(1); ++seed) {
        const std::string trace = "seed " + std::to_string(seed);
        Play(Monkey(), &older.Path(), seed, trace + " back from the oldest builds", shown,
             {"--server", server.GetUrl()});
    }
    RecordProperty("WindowsShown", testing::PrintToString(shown));
    EXPECT_THAT(shown, Contains("MigrationWindow"));
}

}  // namespace
}  // namespace Testing
