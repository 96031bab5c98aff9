#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>

#include "tests/app/loop/game_run_test.h"
#include "tests/support/child_process.h"

namespace Game {
namespace {

using namespace testing;

/// Past the last level the play button offers challenges: earlier levels in less time, whose wins fill a gift.
class ChallengeRunTest : public Testing::GameRunTest {
protected:
    /// The time allowed in the bot's line for that level, as "level 11 won in 96 s of 270".
    static double TimeAllowed(const std::string& output, const std::string& level) {
        std::smatch match;
        const std::regex line("(^|\n)" + level + R"( won in [\d.]+ s of (\d+))");
        EXPECT_TRUE(std::regex_search(output, match, line)) << level << "\n" << output;
        return match.empty() ? 0 : std::stod(match[2]);
    }

    /// The number of the game's last level, counted from 1: the highest of the level scenes that the bake lists.
    static int LastLevel() {
        std::ifstream catalog(std::filesystem::path(Testing::BuiltProgram("assets")) / "catalog.tsv");
        const std::regex scene("\tSceneAsset\tlevel_(\\d+)\t");
        int last = 0;
        for (std::string line; std::getline(catalog, line);) {
            std::smatch number;
            if (std::regex_search(line, number, scene)) {
                last = std::max(last, std::stoi(number[1]) + 1);
            }
        }
        return last;
    }

    /// A coin count as the counter shows it, with its groups apart ("1 080").
    static int CountOf(const std::string& shown) {
        std::string digits;
        std::ranges::copy_if(shown, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
        return digits.empty() ? -1 : std::stoi(digits);
    }

    /// From the home screen through the briefing of the challenge into play, which the bot wins.
    static std::string WinAChallenge() {
        return "tap " + std::string(PlayButton) + "\nuntil " + BriefingStart + "\nwait 1\ntap " + BriefingStart +
               "\nuntil-gone " + BriefingStart + "\nbot 1\nstate Menu\nwait 2\n";
    }
};

TEST_F(ChallengeRunTest, AfterTheLastLevelChallengesFillAGiftThatIsTakenAndPlayGoesOn) {
    ArriveAsANewPlayer();
    // Level 11, whose challenge comes first, then the last level and on past it, at the bot's quick scale. The levels
    // between are played by the tests of each level. The rate prompt, due long before, waits on the home screen.
    SetSaved("current_lvl", "10");
    const std::string eleventh = Run("state Menu\nbot 1 50\nstate Menu\nwait 2\n", "", 120);
    const int last = LastLevel();
    SetSaved("current_lvl", std::to_string(last - 1));
    const std::string online =
        Run("state Menu\nbot 1 50\nstate Menu\nwait 2\nway-out\n" + Dump("past_the_end") + WinAChallenge(), "", 240);
    EXPECT_THAT(online, HasSubstr("level " + std::to_string(last) + " won"));
    EXPECT_EQ(ReadDump("past_the_end").at(ChallengePoints), "0/10");
    // The first challenge is level 11 again, in less time than the level itself gave.
    EXPECT_LT(TimeAllowed(online, "challenge level 11"), TimeAllowed(eleventh, "level 11"));
    EXPECT_THAT(Faults(eleventh + online), IsEmpty());

    // The tenth win brings the gift; its pack is on the device, so the rest needs no server.
    SetSaved("challenge_point", "9");
    const std::string offline =
        Run("state Menu\nwait 1\n" + WinAChallenge() + Dump("gift_ready") + "tap " + PlayButton + "\nuntil " +
                ChestContinue + "\nwait 1\ntap " + ChestContinue + "\nwait 8\ntap " + ChestContinue + "\nuntil-gone " +
                ChestContinue + "\nwait 2\n" + Dump("gift_taken") + "tap " + PlayButton + "\nuntil " + BriefingStart +
                "\n" + Dump("third"),
            "none");
    EXPECT_THAT(offline, ContainsRegex("challenge level [0-9]+ won"));
    EXPECT_THAT(offline, Not(HasSubstr("challenge level 11 won"))) << "each challenge moves on to another level";
    const std::map<std::string, std::string> ready = ReadDump("gift_ready");
    EXPECT_EQ(ready.at(ChallengePoints), "10/10");
    EXPECT_TRUE(ready.contains(GiftBadge));
    const std::map<std::string, std::string> taken = ReadDump("gift_taken");
    EXPECT_EQ(taken.at(ChallengePoints), "0/10");
    EXPECT_FALSE(taken.contains(GiftBadge));
    EXPECT_GT(CountOf(taken.at(Coins)), CountOf(ready.at(Coins))) << "the gift's coins were granted";
    // And the next challenge opens.
    EXPECT_TRUE(ReadDump("third").contains(BriefingStart));
    EXPECT_THAT(Faults(offline), IsEmpty());
}

}  // namespace
}  // namespace Game
