#include <random>
#include <regex>

#include <gmock/gmock.h>

#include "engine/data/format.h"
#include "engine/data/json.h"
#include "tests/abuse/abuse_run.h"
#include "tests/support/child_process.h"

namespace Testing {

void PrintTo(const GameLevel& level, std::ostream* out) {
    *out << level.Name() << (level.IsShipped ? "" : ", downloaded");
}

namespace {

using namespace testing;
using Engine::Format;

/// How many moves the player makes before the bot takes over: enough to see the first level's lesson through and pay
/// for the wrong things after it, and few enough that the clock leaves the bot time to play.
constexpr int RandomMoves = 80;
/// Steps into a level at most: taps on the comics, the lessons and dialogs, the play button and the briefing's start.
constexpr int EntrySteps = 40;
/// What a new player taps on the way into a level, before the pages of a comic, and the seconds that each step takes.
constexpr std::pair<std::string_view, double> EntryControls[] = {
    {"/menu_tutorial/Content/Close", 1},
    {"/generic_dialog/Window/Buttons/First", 1},
    // The survey that the menu offers now and then, declined.
    {"/generic_dialog_big/Window/Buttons/First", 1},
    {"/Play/Button", 10},
    {"/briefing/Window/Start", 3},
    // The daily rewards that a hint of the menu opened on the way.
    {"/daily_rewards/Close", 1},
    // What the home screen opens by itself: a sale, an event's news, the no-ads offer, a promotion.
    {"/sale/Close", 1},
    {"/sale_custom/Window/Close", 1},
    {"/event_collect/Close", 1},
    {"/event_strike5/Close", 1},
    {"/event_strike5_map/Top/Close", 1},
    {"/no_ads/Close", 1},
    {"/promo_game/Close", 1},
};

/// Whether the path is the window's, or of something in it.
bool IsIn(std::string_view path, std::string_view window) {
    const std::string root = "/Windows/" + std::string(window);
    const size_t at = path.find(root);
    if (at == std::string_view::npos) {
        return false;
    }
    const size_t end = at + root.size();
    return end == path.size() || path[end] == '/';
}

/// The screen as `dump` lists it: what shows, and what of it takes taps.
struct Sight {
    std::vector<std::string> Paths;
    std::vector<std::string> Tappable;

    static Sight Of(const std::string& dump) {
        const Engine::Json objects = Engine::Json::Parse(dump);
        Sight sight;
        for (const Engine::Json& object : objects.Items()) {
            const std::string& path = object["path"].AsString();
            sight.Paths.push_back(path);
            if (object["tappable"].AsBool()) {
                sight.Tappable.push_back(path);
            }
        }
        return sight;
    }

    /// The map of a level shows, and no window over it ends the level or holds it over a clock run out.
    bool IsInPlay() const {
        const bool isMap = std::ranges::any_of(Paths, [](std::string_view path) {
            return path.ends_with("/Objects") && std::ranges::count(path, '/') == 2;
        });
        return isMap && !IsWon() && !Shows("fail");
    }
    /// The win window shows, or is on its way: the goals panel ticks every goal off.
    bool IsWon() const {
        const auto isGoal = [](std::string_view path, std::string_view mark) {
            return path.find("/Goals/Row/") != std::string_view::npos && path.ends_with(mark);
        };
        const bool isAnyMet = std::ranges::any_of(Paths, [&](std::string_view path) { return isGoal(path, "/Done"); });
        const bool isAnyOpen =
            std::ranges::any_of(Paths, [&](std::string_view path) { return isGoal(path, "/Count"); });
        return Shows("win") || (isAnyMet && !isAnyOpen);
    }
    bool IsTappable(std::string_view pathEnd) const {
        return std::ranges::any_of(Tappable, [pathEnd](std::string_view path) { return path.ends_with(pathEnd); });
    }
    bool Shows(std::string_view window) const {
        return std::ranges::any_of(Paths, [window](std::string_view path) { return IsIn(path, window); });
    }
};

/// A tap that belongs to play. The pause button leads out of the level, which a player may do but which is no move
/// in it; the buttons of the fail window lose the level or buy time, which is the bot's to decide.
bool IsMove(std::string_view path) {
    return path.find("/pause/") == std::string_view::npos && !IsIn(path, "pause") && !IsIn(path, "exit") &&
           !IsIn(path, "fail") && !IsIn(path, "win");
}

/// A new player who goes into one level, taps at random there, and leaves the rest to the bot. It writes down every
/// line that it plays, so that a level that the moves strand can be played again: the game repeats itself on its seed.
class RandomPlayer {
public:
    RandomPlayer(const std::filesystem::path& data, int seed)
        : _game(HeadlessGame(data, seed)), _random(static_cast<unsigned>(seed)) {}

    /// Into the level, as a new player: through the intro comic, and for a level whose pack the game brings down
    /// from its server, through the home screen's play button and the briefing. A level of an event is started as the
    /// event's own window starts it, from the home screen, and its briefing's start pressed.
    [[nodiscard]] bool Reach(const GameLevel& level) {
        bool isSeen = Send(EntryLine(level));
        for (int step = 0; isSeen && !_sight.IsInPlay() && step < EntrySteps; ++step) {
            isSeen = Send(NextEntryStep());
        }
        return isSeen && _sight.IsInPlay();
    }

    /// Taps on whatever takes them, on the bare ground now and then, and on the last tapped object again, which takes
    /// its order back. Stops early when the level ends or its clock runs out.
    [[nodiscard]] bool TapAtRandom() {
        std::string last;
        for (int move = 0; move < RandomMoves && _sight.IsInPlay(); ++move) {
            std::vector<std::string> moves;
            std::ranges::copy_if(_sight.Tappable, std::back_inserter(moves), &IsMove);
            const float roll = Uniform(0, 1);
            std::string tap;
            if (roll < 0.15f && std::ranges::find(moves, last) != moves.end()) {
                tap = "tap " + last + "\n";
            } else if (roll < 0.85f && !moves.empty()) {
                last = moves[std::uniform_int_distribution<size_t>(0, moves.size() - 1)(_random)];
                tap = "tap " + last + "\n";
            } else if (roll < 0.95f) {
                tap = Format("tap {0} {1}\n", static_cast<int>(Uniform(60, 1220)), static_cast<int>(Uniform(110, 610)));
            }
            if (!Send(tap + Format("wait {0}\n", std::round(Uniform(0.1f, 2) * 10) / 10))) {
                return false;
            }
        }
        return true;
    }

    /// The bot plays the level on from where it stands, and tells how it ended: "level 3 won in 71.5 s of 150, ...".
    std::string PlayOn(const GameLevel& level) {
        if (_sight.IsWon()) {
            return Format("{0} won by the taps alone", level.Name());
        }
        if (!Send("bot 1 50 patient\n")) {
            return "the bot did not end the level";
        }
        const std::regex ended(Format(R"((^|\n)({0} (won|lost|given up)[^\n]*))", level.Name()));
        const std::string output = _game.GetOutput();
        std::string outcome = "no line of the bot";
        for (auto match = std::sregex_iterator(output.begin(), output.end(), ended); match != std::sregex_iterator();
             ++match) {
            outcome = (*match)[2];
        }
        return outcome;
    }

    int Finish() { return _game.Finish(); }
    std::string GetOutput() const { return _game.GetOutput(); }
    /// The lines played, as a script that plays the game again on its seed.
    const std::string& GetScript() const { return _script; }

private:
    static std::string EntryLine(const GameLevel& level) {
        if (level.IsStrikeFive) {
            return Format("strike {0}\n", level.Number);
        }
        if (level.IsSeasonal) {
            return Format("seasonal {0}\n", level.Number);
        }
        return Format("level {0}\nuntil Buttons/First\nwait 1\ntap Buttons/First\nwait 2\n", level.Number);
    }

    /// Plays the lines, and looks at the screen that they leave.
    [[nodiscard]] bool Send(const std::string& lines) {
        _script += lines;
        const std::optional<std::string> screen = _game.PlayAndLook(lines);
        _sight = screen ? Sight::Of(*screen) : Sight{};
        return screen.has_value();
    }

    /// A lesson of the menu is read and closed, a dialog (such as the one that tells of a hard level) answered, the
    /// play button waits for the pack's download and the briefing's start for the level's load, and the daily rewards
    /// that a lesson opened and the windows that the home screen opened by itself are closed again; anything else on
    /// the way is a comic's page.
    std::string NextEntryStep() const {
        for (const auto& [control, patience] : EntryControls) {
            if (_sight.IsTappable(control)) {
                return Format("tap {0}\nwait {1}\n", control.substr(1), patience);
            }
        }
        return "tap 640 360\nwait 0.5\n";
    }

    float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(_random); }

    ChildProcess _game;
    std::mt19937 _random;
    std::string _script;
    Sight _sight;
};

class WinnableTest : public TestWithParam<GameLevel> {};

/// Whatever a player taps, in any order, and whatever orders they take back, the level can still be won: by its own
/// sources, or by the rescue of a level stuck for a resource. The bot plays on from where the taps left it, and may
/// need its extra time, but it reaches every goal.
TEST_P(WinnableTest, NoTapsLeaveTheLevelWithoutAWayToItsGoals) {
    const GameLevel& level = GetParam();
    for (int round = AbuseSeed() + 1; round <= AbuseSeed() + AbuseRounds(2); ++round) {
        const TemporaryFolder data;
        const int seed = round * 100 + level.Number;
        RandomPlayer player(data.Path(), seed);
        const auto replay = [&] {
            return Format("{0}, round {1}: the game on --seed {2} played\n{3}{4}", level.Name(), round, seed,
                          player.GetScript(), Tail(player.GetOutput()));
        };
        ASSERT_TRUE(player.Reach(level)) << replay();
        ASSERT_TRUE(player.TapAtRandom()) << replay();
        const std::string outcome = player.PlayOn(level);
        EXPECT_THAT(outcome, StartsWith(Format("{0} won", level.Name()))) << replay();
        EXPECT_EQ(player.Finish(), 0) << replay();
        const std::string output = player.GetOutput();
        EXPECT_THAT(level.IsStrikeFive ? StrikeFiveErrorLines(output) : ErrorLines(output), IsEmpty()) << replay();
        std::cout << outcome << ", round " << round << std::endl;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, WinnableTest, ValuesIn(GameLevels()),
                         [](const TestParamInfo<GameLevel>& info) { return Format("Level{0}", info.param.Number); });
INSTANTIATE_TEST_SUITE_P(StrikeFive, WinnableTest, ValuesIn(StrikeFiveLevels()),
                         [](const TestParamInfo<GameLevel>& info) { return Format("Level{0}", info.param.Number); });
INSTANTIATE_TEST_SUITE_P(Seasonal, WinnableTest, ValuesIn(SeasonalLevels()),
                         [](const TestParamInfo<GameLevel>& info) { return Format("Level{0}", info.param.Number); });

}  // namespace
}  // namespace Testing
