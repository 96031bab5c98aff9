#include "tests/app/loop/game_run_test.h"

namespace Testing {
namespace {

using namespace testing;

class NoLivesRunTest : public GameRunTest {};

/// A player who comes back with every life spent, as after a game killed in the middle of levels, is shown the lives
/// window from the briefing; the bot refills its lives there and plays on.
TEST_F(NoLivesRunTest, TheBriefingOpensTheLivesWindowAndTheBotRefillsThemAndPlaysOn) {
    ArriveAsANewPlayer();
    SetSaved("energy", R"({"CurrentCount":0,"CurrentMaxCount":5,"LastInfinityTime":0.0,"LastRestoreTime":0.0,)"
                       R"("LastLifeRestoreTime":4008052800.0})");

    const std::string output = Run("bot 1 50\n");
    EXPECT_THAT(output, HasSubstr("ShowWindow: LifeStorageWindow")) << output;
    EXPECT_THAT(output, ContainsRegex("level [0-9]+ won in")) << output;
    EXPECT_THAT(Faults(output), IsEmpty()) << output;
}

}  // namespace
}  // namespace Testing
