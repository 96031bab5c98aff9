#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <vector>

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/data/json.h"
#include "engine/data/sql/database.h"
#include "tests/support/child_process.h"
#include "tests/support/temporary_folder.h"

namespace Testing {
namespace {

/// One player's game: a program of its own on a data folder of its own, played a few lines at a time while the other
/// player's game waits. A headless game's time stands still between lines, so each look steps it a little.
class Player {
public:
    /// Past the consent and the intro comic, through the first level and the story after it, to the home screen or the
    /// event's window over it.
    static constexpr char Arrival[] =
        "until Buttons/First\nwait 1\ntap Buttons/First\nwait 2\ntap 640 360\nwait 0.5\ntap 640 360\nstate "
        "PreGameplay\nbot 1 8\nstate Menu\nwait 2\ntap Skip\nwait 2";

    Player(const std::string& server, int seed, const TemporaryFolder& folder)
        : _game({BuiltProgram("brassvale"), "--headless", "--server", server, "--seed", std::to_string(seed),
                 "--data-dir", folder.Path().string(), "--script", "-"}) {}

    /// Closes what has come over the home screen as the game started: the event's window, and a letter that opens by
    /// itself, whose gifts are taken.
    void ClearTheHome() {
        for (int window = 0; window < 3; ++window) {
            const auto shown = Do("wait 0");
            const auto button = std::ranges::find_if(shown, [](const auto& object) {
                return object.first.ends_with("/event_collect/Close") ||
                       object.first.ends_with("/inbox_message/Content/Continue");
            });
            if (button == shown.end()) {
                return;
            }
            Do("tap " + button->first + "\nwait 2");
        }
    }

    /// Both games come to a clear home screen, side by side.
    static void ArriveTogether(Player& first, Player& second) {
        first.Begin(Arrival);
        second.Do(Arrival);
        second.ClearTheHome();
        first.ClearTheHome();
    }

    /// Sends the lines and goes on at once, for two players to play side by side.
    void Begin(std::string_view script) { _game.Write(std::string(script) + "\n"); }

    /// Plays the lines: the text of each object that then shows, by its path.
    std::map<std::string, std::string> Do(std::string_view script) {
        std::map<std::string, std::string> shown;
        const std::optional<std::string> screen = _game.PlayAndLook(script);
        EXPECT_TRUE(screen.has_value()) << Tail();
        if (!screen) {
            return shown;
        }
        const Engine::Json objects = Engine::Json::Parse(*screen);
        for (const Engine::Json& object : objects.Items()) {
            shown[object["path"].AsString()] = object["text"].AsString();
        }
        return shown;
    }

    /// Steps a quarter of a second at a time until an object shows that text, and at most `looks` times: its path, or
    /// empty.
    std::string StepUntilShown(std::string_view text, int looks = 40) {
        std::map<std::string, std::string> shown;
        for (int look = 0; look < looks; ++look) {
            shown = Do("wait 0.25");
            if (std::string path = PathOf(shown, text); !path.empty()) {
                return path;
            }
        }
        ADD_FAILURE() << "\"" << text << "\" did not show, but:\n" << testing::PrintToString(shown);
        return {};
    }

    /// The part of the path that leads to the object showing that text, up to the last of these names.
    static std::string PathOf(const std::map<std::string, std::string>& shown, std::string_view text) {
        for (const auto& [path, shownText] : shown) {
            if (shownText == text) {
                return path;
            }
        }
        return {};
    }

    std::string Tail() const {
        const std::string output = _game.GetOutput();
        return output.substr(output.size() > 3000 ? output.size() - 3000 : 0);
    }

    /// The game's log after a line: the rest of the log from its first time, or empty while it has not come.
    std::string LogFrom(std::string_view line) const {
        const std::string output = _game.GetOutput();
        const size_t start = output.find(line);
        return start == std::string::npos ? std::string() : output.substr(start);
    }

    int Finish() { return _game.Finish(); }

private:
    ChildProcess _game;
};

/// The path up to and with the last "list_item" or other row in it, so that a button of that row can be tapped.
std::string RowOf(const std::string& path, std::string_view row) {
    const size_t start = path.rfind(std::string("/") + std::string(row));
    if (start == std::string::npos) {
        return {};
    }
    return path.substr(0, path.find('/', start + 1));
}

/// Answers the game's prompt for the player's name with that name.
std::string Naming(std::string_view name) {
    return "until set_name/Content/Ok\nwait 1\ntap set_name/Content/Name/Clear\ntap "
           "set_name/Content/Name/Field\ntype " +
           std::string(name) + "\ntap set_name/Content/Ok\nwait 1";
}

/// From the home screen, founds a team, under the name that the game then asks for: one that players ask to join,
/// or one open to all.
std::string Founding(std::string_view team, std::string_view name, bool onRequest = true) {
    return "tap Bottom/Clans\nwait 1\ntap Row/Clan\nwait 1\ntap Name/Field\ntype " + std::string(team) +
           (onRequest ? "\ntap Picker/Next" : "") + "\nwait 0.5\ntap Footer/Create\n" + Naming(name);
}

/// From the clan window, wins the next levels and leaves the one after them, back to the home screen.
std::string WinLevels(int count) {
    return "tap main_menu/Close\nwait 1\nbot " + std::to_string(count) +
           " 8\nstate Gameplay\nwait 2\ntap pause/Button\nuntil pause/Bottom/Exit\nwait 1\ntap "
           "pause/Bottom/Exit\nuntil exit/Window/Buttons/Yes\nwait 1\ntap exit/Window/Buttons/Yes\nstate Menu\nwait 2";
}

/// From the own team's tab, through the team's card, out of the team.
constexpr char Leave[] =
    "tap Team/Header/Info\nuntil clan_info/Content/Mine/Leave\nwait 1\ntap clan_info/Content/Mine/Leave\nwait 1";

/// A row of the clans' board: its place, the team's name and its score, as texts.
struct BoardRow {
    std::string Place;
    std::string Name;
    std::string Score;

    bool operator==(const BoardRow&) const = default;
    friend void PrintTo(const BoardRow& row, std::ostream* out) {
        *out << row.Place << ". " << row.Name << " " << row.Score;
    }
};

/// Where the clan window's board of teams holds its rows.
constexpr char TeamBoardRows[] =
    "/menu/Interface/Windows/main_menu/Content/Tabs/Pages/Leaders/Boards/Pages/Teams/List/Rows/";

/// The rows of the clans' board on the screen, from the top.
std::vector<BoardRow> ShownBoard(const std::map<std::string, std::string>& shown) {
    std::vector<BoardRow> rows;
    for (int place = 1;; ++place) {
        const std::string row =
            TeamBoardRows + std::string("list_item") + (place == 1 ? "" : "[" + std::to_string(place) + "]");
        const auto name = shown.find(row + "/TeamBoard/Name");
        if (name == shown.end()) {
            return rows;
        }
        rows.push_back(
            {shown.at(row + "/TeamBoard/Place/Value"), name->second, shown.at(row + "/TeamBoard/Score/Value")});
    }
}

/// Answers yes to the dialog that asks to be sure, once it has come in and takes taps.
constexpr char Confirm[] =
    "until generic_dialog/Window/Buttons/First\nwait 1\ntap generic_dialog/Window/Buttons/First\nwait 1";

/// From the home screen into the settings' accounts, the switch that links the game to a social account, and the
/// first test account on the sign-in sheet.
constexpr char SignIn[] =
    "until DropList/Button\nwait 1\ntap DropList/Button\nwait 1\ntap Entries/Settings\nwait 1\ntap "
    "Row/Accounts\nwait 1\ntap Facebook/Switch\nsign-in-sheet 1";

/// Where the save conflict window holds its two columns and the button that keeps the chosen one.
constexpr char SaveResolve[] = "/menu/Interface/Windows/save_resolve/Window/Content/";

/// Two players of one team, each on a game of their own, over one standalone server: everything by taps on the real
/// clan windows, and each one's lines and requests read off the other's screen.
class TeamPlayRunTest : public testing::Test {
protected:
    /// The key with which the test, as the game's operators, sends mail.
    static constexpr char OperatorKey[] = "operators-of-the-valley-post-0002";

    TeamPlayRunTest()
        : _server({BuiltProgram("brassvale-server"), "--port", "0", "--data-dir", _serverData.Path().string(),
                   "--operator-key-file", WriteKey(_keys)}) {
        EXPECT_TRUE(_server.WaitForOutput("\n")) << _server.GetOutput();
        const std::string output = _server.GetOutput();
        const size_t start = output.find("http://");
        _url = output.substr(start, output.find('\n', start) - start);
    }

    static std::string WriteKey(const TemporaryFolder& folder) {
        const std::filesystem::path file = folder.Path() / "operator.key";
        std::ofstream(file) << OperatorKey;
        return file.string();
    }

    /// The save that the game on that folder keeps on the device.
    static Engine::Json LocalSave(const TemporaryFolder& folder) {
        Engine::Database preferences(folder.Path() / "preferences.db");
        auto row = preferences.Query("SELECT value FROM entries WHERE key = 'Profile'");
        return row.Next() ? Engine::Json::Parse(row.Text(0)) : Engine::Json();
    }

    /// A letter of the game's operators to every player.
    void SendToEveryone(const Engine::Json& mail) const {
        const auto reply =
            httplib::Client(_url).Post("/backend/mail/send", {{"Authorization", std::string("Bearer ") + OperatorKey}},
                                       Engine::Json::Object({{"mail", mail}}).ToString(), "application/json");
        ASSERT_TRUE(reply && reply->status == 200) << (reply ? reply->body : "no answer");
    }

    /// A team board as the server gives it to any player who asks: its rows, as the clan window shows them.
    std::vector<BoardRow> ServedBoard(std::string_view boardId) const {
        const auto call = [this](std::string_view operation, const std::string& session, const Engine::Json& body) {
            const auto reply = httplib::Client(_url).Post(std::string("/backend/") + std::string(operation),
                                                          {{"Authorization", "Bearer " + session}}, body.ToString(),
                                                          "application/json");
            return reply ? Engine::Json::TryParse(reply->body).value_or(Engine::Json()) : Engine::Json();
        };
        // A player of its own, who has never played, reads it.
        const std::string session =
            call(
                "authentication/anonymous", "",
                Engine::Json::Object({{"anonymousId", std::string(32, 's')}, {"mayCreate", true}}))["data"]["sessionId"]
                .AsString();
        const Engine::Json page =
            call("leaderboard/getGlobalLeaderboardPage", session,
                 Engine::Json::Object(
                     {{"leaderboardId", boardId}, {"sort", "HIGH_TO_LOW"}, {"startIndex", 0}, {"endIndex", 49}}));
        std::vector<BoardRow> rows;
        for (const Engine::Json& entry : page["data"]["leaderboard"].Items()) {
            rows.push_back({std::to_string(rows.size() + 1), entry["groupName"].AsString(), entry["score"].ToText()});
        }
        return rows;
    }

    TemporaryFolder _serverData;
    TemporaryFolder _keys;
    TemporaryFolder _firstFolder;
    TemporaryFolder _secondFolder;
    TemporaryFolder _thirdFolder;
    ChildProcess _server;
    std::string _url;
};

TEST_F(TeamPlayRunTest, TwoPlayersFoundJoinChatHelpAndHandOverATeamThroughItsWindows) {
    // Each installation has its own seed, and so its own profile.
    Player ada(_url, 1, _firstFolder);
    Player bo(_url, 2, _secondFolder);
    Player::ArriveTogether(ada, bo);

    // Ada founds a team that players ask to join, and is asked for her name on the way.
    ada.Do(Founding("Gearwrights", "Ada-Cogs"));
    ASSERT_FALSE(ada.StepUntilShown("Ada-Cogs raised the clan's banner.").empty());

    // Bo finds it in the list, looks at it and asks to join.
    const auto list = bo.Do("tap Bottom/Clans\nwait 1\ntap Row/Teams\nwait 2");
    const std::string team = RowOf(Player::PathOf(list, "Gearwrights"), "list_item");
    ASSERT_FALSE(team.empty()) << bo.Tail();
    const auto card = bo.Do("tap " + team + "/Team/Open\nuntil clan_info/Content/Other/Join\nwait 1");
    EXPECT_EQ(card.at("/menu/Interface/Windows/clan_info/Content/Other/Facts/Type/Value"), "On request");
    bo.Do("tap clan_info/Content/Other/Join\n" + Naming("Bo-Springs"));

    // The owner sees the request come into the chat, and accepts it.
    const std::string request = RowOf(ada.StepUntilShown("Bo-Springs asks to join the clan."), "join_row");
    ASSERT_FALSE(request.empty());
    ada.Do("tap " + request + "/Buttons/Accept\nwait 0.5");
    ASSERT_FALSE(bo.StepUntilShown("My clan").empty());

    // Lines both ways, each on the other's screen.
    bo.Do("tap Row/Clan\nwait 1\ntap Chat/View/Bar/Write\ntype Hello from the springs\nkey Enter\nwait 0.25");
    EXPECT_FALSE(ada.StepUntilShown("Hello from the springs").empty());
    ada.Do("tap Chat/View/Bar/Write\ntype Welcome aboard\nkey Enter\nwait 0.25");
    EXPECT_FALSE(bo.StepUntilShown("Welcome aboard").empty());

    // Bo asks for a life; Ada gives one, and Bo's request counts it.
    bo.Do("tap Chat/View/Bar/Ask\nwait 0.25");
    const std::string asked = ada.StepUntilShown("asks the clan for a life");
    ASSERT_FALSE(asked.empty());
    const auto given = ada.Do("tap " + RowOf(asked, "help_row") + "/Other/Help\nwait 1");
    EXPECT_EQ(given.at(RowOf(asked, "help_row") + "/Other/Bar/Label"), "1/5");
    EXPECT_FALSE(bo.StepUntilShown("1/5").empty());

    // Ada hands the team over to Bo; only then may she leave it, and Bo reads both in the chat.
    const auto members = ada.Do("tap Row/Teams\nwait 2");
    const std::string member = RowOf(Player::PathOf(members, "Bo-Springs"), "list_item");
    ASSERT_FALSE(member.empty()) << ada.Tail();
    ada.Do("tap " + member + "/Member/Open\nwait 0.5\ntap Bubble/Actions/Owner\n" + Confirm);
    EXPECT_FALSE(bo.StepUntilShown("Bo-Springs leads the clan now.").empty());
    ada.Do(Leave);
    EXPECT_FALSE(ada.StepUntilShown("Found a clan").empty());
    EXPECT_FALSE(bo.StepUntilShown("Ada-Cogs left the clan.").empty());

    // Bo wins the next level, which raises him and the team on the boards, and leaves the one after it.
    bo.Do(WinLevels(1));
    const auto teams = bo.Do("tap Bottom/Clans\nwait 1\ntap Row/Leaders\nwait 2");
    EXPECT_EQ(RowOf(Player::PathOf(teams, "Gearwrights"), "list_item"), std::string(TeamBoardRows) + "list_item");
    const auto players = bo.Do("tap Boards/Row/Players\nwait 2");
    const std::string rows =
        "/menu/Interface/Windows/main_menu/Content/Tabs/Pages/Leaders/Boards/Pages/Players/List/Rows/";
    EXPECT_EQ(RowOf(Player::PathOf(players, "Bo-Springs"), "list_item"), rows + "list_item");
    EXPECT_EQ(RowOf(Player::PathOf(players, "Ada-Cogs"), "list_item"), rows + "list_item[2]");

    // A letter with coins comes to every player; Bo finds it as the game starts again, takes its gift, and the gift
    // never comes a second time.
    const std::string coins = "/menu/Interface/Home/Top/Coins/Value";
    const int before = std::stoi(bo.Do("tap main_menu/Close\nwait 1").at(coins));
    SendToEveryone(Engine::Json::Object(
        {{"title", "From the valley post"},
         {"autorun", true},
         {"gifts", Engine::Json::Array({Engine::Json::Object({{"type", "Coins"}, {"count", 150}})})}}));
    EXPECT_EQ(bo.Finish(), 0) << bo.Tail();
    Player back(_url, 2, _secondFolder);
    const auto letter = back.Do("state Menu\nuntil inbox_message/Content/Continue\nwait 1");
    EXPECT_EQ(letter.at("/menu/Interface/Windows/inbox_message/Ribbon/Title"), "From the valley post");
    EXPECT_EQ(back.Do("tap inbox_message/Content/Continue\nwait 3").at(coins), std::to_string(before + 150));
    EXPECT_EQ(back.Finish(), 0) << back.Tail();
    Player again(_url, 2, _secondFolder);
    const auto home = again.Do("state Menu\nwait 5");
    EXPECT_EQ(home.count("/menu/Interface/Windows/inbox_message/Ribbon/Title"), 0);
    EXPECT_EQ(home.at(coins), std::to_string(before + 150));

    // Bo links his game to his account, and the save goes to the cloud as the game goes to the background.
    const std::string level = "/menu/Interface/Home/Bottom/Play/Medal/Default/Number";
    const std::string boLevel = home.at(level);
    again.Do(std::string(SignIn) + "\nwait 3\nbackground\nwait 1\nforeground\nwait 1");
    EXPECT_THAT(again.LogFrom("Facebook: Attach result success"), testing::HasSubstr("BrainCloud save pushed"))
        << again.Tail();
    EXPECT_EQ(again.Finish(), 0) << again.Tail();
    // The link brings a gift of its own, so the coins are read off the save that went to the cloud.
    const std::string boCoins = LocalSave(_secondFolder)["coin_count"].ToText();

    // On a third folder a new game signs in to Bo's account: its save differs, so both are offered, and Bo keeps the
    // account's, with his level and coins. The device's column bears this moment by the headless game's clock, which
    // starts on 4 January 2027; the cloud's, the server's time of the push.
    Player third(_url, 3, _thirdFolder);
    third.Do(Player::Arrival);
    third.ClearTheHome();
    const auto offered = third.Do(std::string(SignIn) + "\nuntil " + SaveResolve + "Confirm\nwait 1");
    EXPECT_EQ(offered.at(std::string(SaveResolve) + "Columns/Cloud/Coins"), "Coins: " + boCoins);
    EXPECT_EQ(offered.at(std::string(SaveResolve) + "Columns/Cloud/Level"), "Level: " + boLevel);
    EXPECT_NE(offered.at(std::string(SaveResolve) + "Columns/Device/Level"), "Level: " + boLevel);
    const auto kept = third.Do(std::string("tap ") + SaveResolve + "Confirm\nwait 3");
    EXPECT_FALSE(third.LogFrom("Facebook: Cloud save chosen, re-authenticate to old profile by Facebook").empty())
        << third.Tail();
    EXPECT_EQ(kept.at(coins), boCoins);
    EXPECT_EQ(kept.at(level), boLevel);
    EXPECT_EQ(third.Finish(), 0) << third.Tail();
    EXPECT_EQ(ada.Finish(), 0) << ada.Tail();
}

TEST_F(TeamPlayRunTest, TeamsStandOnTheClansBoardByTheirScoresAndATeamThatIsGoneLeavesIt) {
    Player ada(_url, 1, _firstFolder);
    Player bo(_url, 2, _secondFolder);
    Player::ArriveTogether(ada, bo);

    // Each founds a team of their own, side by side, and wins levels for it: Ada more than Bo.
    ada.Begin(Founding("Gearwrights", "Ada-Cogs"));
    bo.Do(Founding("Tinkers", "Bo-Springs"));
    ASSERT_FALSE(ada.StepUntilShown("Ada-Cogs raised the clan's banner.").empty()) << ada.Tail();
    ASSERT_FALSE(bo.StepUntilShown("Bo-Springs raised the clan's banner.").empty()) << bo.Tail();
    // Ada plays on into the level after them, whose story she is in no hurry to leave.
    ada.Begin("tap main_menu/Close\nwait 1\nbot 2 8\nwait 2");
    bo.Do(WinLevels(1));
    ada.Do("wait 0");

    // Bo sees both on the world board and on his country's, each with the server's figures, best first.
    const auto world = bo.Do("tap Bottom/Clans\nwait 1\ntap Row/Leaders\nwait 2");
    const std::vector<BoardRow> served = ServedBoard("group_world");
    ASSERT_EQ(served.size(), 2) << bo.Tail();
    EXPECT_EQ(served[0].Name, "Gearwrights");
    EXPECT_GT(std::stoi(served[0].Score), std::stoi(served[1].Score));
    EXPECT_EQ(ShownBoard(world), served);
    // The switch reads "Country" and the code.
    const std::string label =
        world.at("/menu/Interface/Windows/main_menu/Content/Tabs/Pages/Leaders/Switch/Country/Off/Label");
    const std::string country = label.substr(label.find(' ') + 1);
    const auto home = bo.Do("tap Switch/Country\nwait 2");
    EXPECT_EQ(ShownBoard(home), ServedBoard("group_" + country));
    EXPECT_EQ(ShownBoard(home).size(), 2);

    // Bo leaves his team, the last one in it, and it goes from the board.
    bo.Do(std::string("tap Row/Teams\nwait 2\n") + Leave);
    ASSERT_FALSE(bo.StepUntilShown("Found a clan").empty());
    const std::vector<BoardRow> alone = ShownBoard(bo.Do("tap Row/Leaders\nwait 2"));
    ASSERT_EQ(alone.size(), 1);
    EXPECT_EQ(alone[0], served[0]);
    EXPECT_EQ(bo.Finish(), 0) << bo.Tail();
    EXPECT_EQ(ada.Finish(), 0) << ada.Tail();
}

TEST_F(TeamPlayRunTest, APlayerWhoJoinsAnOpenTeamFoundByNameStaysInItThroughTheChecksAndARestart) {
    Player ada(_url, 1, _firstFolder);
    Player bo(_url, 2, _secondFolder);
    Player::ArriveTogether(ada, bo);
    ada.Do(Founding("Tinkers", "Ada-Cogs", false));
    ASSERT_FALSE(ada.StepUntilShown("Ada-Cogs raised the clan's banner.").empty()) << ada.Tail();

    // The clan window opens from the home screen on the clans for Bo, the team among them; he finds it again by a
    // part of its name.
    const auto suggested = bo.Do("tap Bottom/Clans\nwait 2");
    EXPECT_THAT(Player::PathOf(suggested, "Tinkers"), testing::HasSubstr("/Suggested/")) << bo.Tail();
    const auto found = bo.Do(
        "tap Suggested/Header/Search\nwait 0.5\ntap Search/Header/Field\ntype Tink\ntap Search/Header/Find\nwait 2");
    const std::string team = RowOf(Player::PathOf(found, "Tinkers"), "list_item");
    ASSERT_FALSE(team.empty()) << bo.Tail();

    // He looks at it and joins it at once, being asked for his name on the way.
    const auto card = bo.Do("tap " + team + "/Team/Open\nuntil clan_info/Content/Other/Join\nwait 1");
    EXPECT_EQ(card.at("/menu/Interface/Windows/clan_info/Content/Other/Facts/Type/Value"), "Open to all");
    bo.Do("tap clan_info/Content/Other/Join\n" + Naming("Bo-Springs"));
    ASSERT_FALSE(bo.StepUntilShown("Welcome to the clan!").empty());

    // The clan window, opened from the home screen, shows him on his own team's tab beside its owner: after the team
    // checks of a while, and after his game starts again.
    const auto expectOwnTeam = [](Player& player) {
        const auto shown = player.Do("tap Bottom/Clans\nwait 2");
        EXPECT_FALSE(Player::PathOf(shown, "My clan").empty()) << player.Tail();
        EXPECT_THAT(Player::PathOf(shown, "Ada-Cogs"), testing::HasSubstr("/Team/Members/")) << player.Tail();
    };
    bo.Do("tap main_menu/Close\nwait 25");
    expectOwnTeam(bo);
    EXPECT_EQ(bo.Finish(), 0) << bo.Tail();
    Player again(_url, 2, _secondFolder);
    again.Do("state Menu\nwait 5");
    again.ClearTheHome();
    expectOwnTeam(again);
    EXPECT_EQ(again.Finish(), 0) << again.Tail();
    EXPECT_EQ(ada.Finish(), 0) << ada.Tail();
}

}  // namespace
}  // namespace Testing
