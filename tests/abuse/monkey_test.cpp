#include <algorithm>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "tests/abuse/abuse_run.h"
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

/// From the home screen into the settings' accounts, where the player opens the sign-in sheet and closes it.
constexpr char CloseTheSignInSheet[] =
    "state Menu\nwait 2\nway-out\nuntil DropList/Button\nwait 1\ntap DropList/Button\nwait 1\ntap "
    "Entries/Settings\nwait 1\ntap Row/Accounts\nwait 1\ntap Facebook/Switch\nsign-in-sheet cancel\nwait 2\nway-out\n";

/// The windows that a game's log tells were shown, an ad's among them, so that a long run can tell how far the taps
/// went.
void AddWindowsShown(const std::string& output, std::set<std::string>& shown) {
    const std::regex window(R"((?:ShowWindow: (\w+))|(AdWindow)\.Init: started)");
    for (auto match = std::sregex_iterator(output.begin(), output.end(), window); match != std::sregex_iterator();
         ++match) {
        shown.insert((*match)[1].matched ? (*match)[1].str() : (*match)[2].str());
    }
}

/// Plays the script on a copy of the played folder, or on a new one, and checks that it ends well: played to its end,
/// or cut short where the taps said yes to the question whether to quit the game, which is a way out too.
void Play(const std::string& script, const fs::path* played, int seed, const std::string& trace,
          std::set<std::string>& shown) {
    const TemporaryFolder data;
    if (played) {
        fs::copy(*played, data.Path(), fs::copy_options::recursive);
    }
    ChildProcess game(HeadlessGame(data.Path(), seed));
    // Each act of the monkey takes a second or two at most, however long the run.
    const bool isPlayed = game.Play(script, std::max(300.0, 2.0 * AbuseTaps(100)));
    EXPECT_TRUE(isPlayed || game.GetOutput().find("the player quits the game") != std::string::npos)
        << trace << game.GetOutput();
    EXPECT_EQ(game.Finish(), 0) << trace << game.GetOutput();
    EXPECT_THAT(FaultLines(game.GetOutput()), IsEmpty()) << trace;
    AddWindowsShown(game.GetOutput(), shown);
}

/// Restless taps, holds and keys anywhere, from a new player's first screen and from a save in the middle of the game.
/// After them, back and the controls of the screen must lead to the home screen or a running level.
TEST(MonkeyTest, LeavesNoScreenWithoutAWayOutNorAnError) {
    const TemporaryFolder middle;
    {
        ChildProcess game(HeadlessGame(middle.Path(), 1));
        ASSERT_TRUE(game.Play(ReachTheMiddle)) << Tail(game.GetOutput());
        ASSERT_EQ(game.Finish(), 0) << Tail(game.GetOutput());
    }
    std::set<std::string> shown;
    const std::string monkey = "monkey " + std::to_string(AbuseTaps(100)) + "\nway-out\n";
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
}

}  // namespace
}  // namespace Testing
