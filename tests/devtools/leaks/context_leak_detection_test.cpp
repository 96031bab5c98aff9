/*
 * Watches for scenes that outlive their turn by counting live marker objects, and checks the
 * report of bus subscriptions. A change of game state triggers the count, and a surplus is logged
 * as an error that the tests collect. One test goes through a real level and back, another holds
 * markers alive on purpose, and the last fills the bus with known listeners.
 */
#include "devtools/leaks/context_leak_detection.h"

#include <gmock/gmock.h>

#include "devtools/leaks/context_leak_detection_system.h"
#include "engine/container/signal_bus.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "tests/level/authoring/level_test.h"

namespace Game {
namespace {

using namespace testing;

// The types carry no data; their names are what the report prints.
struct FirstSignal {};
struct SecondSignal {};
struct Listener : Owner {};

class ContextLeakDetectionTest : public Testing::LevelTest {};

TEST_F(ContextLeakDetectionTest, ALevelAndBackLeaveOneMarkerOfEachSceneAndNoError) {
    PlayLevel(1);
    EXPECT_EQ(GameContextLeakDetection::GetInstanceCount(), 1);
    // At most one, since the menu's marker may or may not be alive while a level runs.
    EXPECT_LE(MenuContextLeakDetection::GetInstanceCount(), 1);

    Get<GameManager>().ChangeState(GameState::Menu);
    StepSeconds(3);

    EXPECT_EQ(MenuContextLeakDetection::GetInstanceCount(), 1);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ContextLeakDetectionTest, MoreThanTwoLiveMarkersOfTheOtherSceneAreOneError) {
    LoadProject();
    // Holding shared pointers keeps the markers alive, as a leaked scene would.
    std::vector<std::shared_ptr<Service>> leaked;
    for (int count = 0; count < 3; ++count) {
        leaked.push_back(std::make_shared<GameContextLeakDetection>());
    }
    // A single menu marker stays within the limit, so the change to level loading below adds no
    // second error.
    leaked.push_back(std::make_shared<MenuContextLeakDetection>());

    Bus().Fire(GameStateChangedSignal{.NewGameState = GameState::Menu});
    Bus().Fire(GameStateChangedSignal{.NewGameState = GameState::LevelLoading});

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Game context leaking!")));
    // Dropping the last references destroys the markers, which must bring the count back to zero.
    leaked.clear();
    EXPECT_EQ(GameContextLeakDetection::GetInstanceCount(), 0);
}

TEST_F(ContextLeakDetectionTest, TheReportCountsSubscriptionsBySignalType) {
    LoadProject();
    Bus().Declare<FirstSignal, SecondSignal>();
    Listener first;
    Listener second;
    Listener third;
    // Three separate owners subscribe to the first signal and one of them also to the second, so
    // the report has to count by signal type and not by owner.
    for (Listener* listener : {&first, &second, &third}) {
        Bus().Subscribe<FirstSignal>(listener, [] {});
    }
    Bus().Subscribe<SecondSignal>(&first, [] {});

    const std::string report = Get<ContextLeakDetectionSystem>().GetSubscriptionReport();

    EXPECT_THAT(report, HasSubstr("FirstSignal - 3\n"));
    EXPECT_THAT(report, HasSubstr("SecondSignal - 1\n"));
    EXPECT_LT(report.find("FirstSignal"), report.find("SecondSignal"));
}

}  // namespace
}  // namespace Game
