#include <filesystem>

#include "tests/app/loop/game_run_test.h"

namespace Game {
namespace {

using namespace testing;

/// The first ten levels ship with the game; the next ten come in the second pack, from the server.
class LevelPackRunTest : public Testing::GameRunTest {
protected:
    void SetUp() override {
        ArriveAsANewPlayer();
        // As if the player had won the first nine levels since, and had been shown the daily rewards that open on
        // the way.
        SetSaved("current_lvl", "9");
        SetSaved("tutorial_visibled_tutorial_daily_rewards_1", "1");
    }

    bool IsSecondPackOnTheDevice() const {
        const std::filesystem::path pack = Data.Path() / "bundles" / "levelpack2";
        return std::filesystem::is_directory(pack) && !std::filesystem::is_empty(pack);
    }
};

TEST_F(LevelPackRunTest, TheEleventhLevelIsFetchedOnceAndThenPlaysWithoutTheServer) {
    EXPECT_FALSE(IsSecondPackOnTheDevice());
    const std::string online = Run("state Menu\nbot 2\n");
    EXPECT_THAT(online, HasSubstr("level 10 won"));
    EXPECT_THAT(online, HasSubstr("LoadingPackWindow: Show LoadingPackWindow 10"));
    EXPECT_THAT(online, HasSubstr("Load Succeeded levelpack2"));
    EXPECT_THAT(online, HasSubstr("level 11 won"));
    EXPECT_THAT(Faults(online), IsEmpty());
    EXPECT_TRUE(IsSecondPackOnTheDevice());

    // The next start finds the pack in its list and on the device.
    const std::string offline = Run("state Menu\nlevel 11\nbot 1\n", "none");
    EXPECT_THAT(offline, HasSubstr("Load #2 pack local"));
    EXPECT_THAT(offline, Not(HasSubstr("ShowWindow: LoadingPackWindow")));
    EXPECT_THAT(offline, HasSubstr("level 11 won"));
    EXPECT_THAT(Faults(offline), IsEmpty());
}

TEST_F(LevelPackRunTest, ATapOnPlayThatBringsThePackDownGoesOnToTheBriefing) {
    // What the home screen opens by itself at the first visit of a player of that level (the server's launch sale,
    // the event that starts) has been seen in an earlier run.
    Run("state Menu\nlevel 11\nuntil " + std::string(SaleEntry) + "\nwait 5\n");
    // One tap: the pack window shows while the pack comes, and the briefing follows it without a second tap.
    const std::string online =
        Run("state Menu\nwait 1\ntap " + std::string(PlayButton) + "\nuntil " + BriefingStart + "\n");
    EXPECT_THAT(online, HasSubstr("Load Succeeded levelpack2"));
    EXPECT_EQ(CountOf(online, "ShowWindow: BriefingWindow"), 1);
    EXPECT_THAT(Faults(online), IsEmpty());
}

TEST_F(LevelPackRunTest, WithoutTheServerTheEleventhLevelIsRefusedInOneClearMessageAndTheTenthPlaysOn) {
    const std::string offline =
        Run("state Menu\nlevel 11\nwait 1\ntap " + std::string(PlayButton) + "\nuntil " + DialogText + "\n" +
                Dump("refused") + "tap " + DialogOk + "\nwait 1\nlevel 10\nbot 1\n",
            "none");

    const std::map<std::string, std::string> refused = ReadDump("refused");
    EXPECT_EQ(refused.at(DialogText), "No connection to the server. Check your internet and try again.");
    EXPECT_EQ(refused.at("/menu/Interface/Home/Bottom/Play/Medal/Default/Number"), "11");
    // Every service that hears of the failure would tell it: the player reads it once.
    const std::string beforePlay = offline.substr(0, offline.find("Autoplay: Start"));
    EXPECT_EQ(CountOf(beforePlay, "ShowWindow: GenericDialogWindow"), 1) << beforePlay;
    EXPECT_THAT(offline, HasSubstr("level 10 won"));
    EXPECT_FALSE(IsSecondPackOnTheDevice());
}

}  // namespace
}  // namespace Game
