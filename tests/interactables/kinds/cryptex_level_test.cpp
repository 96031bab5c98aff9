#include "engine/scene/scene_object.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/taps/cryptex_item_state.h"
#include "interactables/kinds/taps/cryptex_state.h"
#include "interactables/kinds/taps/tapable_switchable_state.h"
#include "level/goals/goal_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/level/authoring/level_test.h"

namespace Game {
namespace {

/// The code lock of the eighth level: its stone asks for a star, a sun and a moon from its three dials.
class CryptexLevelTest : public Testing::LevelTest {
protected:
    void SetUp() override {
        PlayLevel(7);
        // The level's bubbles would take the first taps.
        Get<ISaveManager>().GetActiveStorage().SetSkipComics(true);
    }

    static StateController& Controller(const std::string& name) {
        return Object(name).RequireComponent<StateController>();
    }
    static TapableSwitchableState* Dial(const std::string& name) {
        return dynamic_cast<TapableSwitchableState*>(Controller(name).GetCurrentState());
    }
    static CryptexState& Lock() { return dynamic_cast<CryptexState&>(*Controller("cryptex").GetCurrentState()); }
    static std::vector<const CryptexItemState*> Windows() {
        std::vector<const CryptexItemState*> windows;
        for (int i = 0; i < 3; ++i) {
            windows.push_back(
                &Object("cryptex/Locked/Window" + std::to_string(i)).RequireComponent<CryptexItemState>());
        }
        return windows;
    }
    /// A tap, and the time that the dial takes to turn, and to lock when it shows its face.
    void TurnOnce(const std::string& name) {
        Tap(name);
        StepSeconds(1.2);
    }
};

TEST_F(CryptexLevelTest, EachDialLocksAtItsFaceAndTheLastLockCountsTheGoalOnce) {
    const auto& events = Record<GoalEventSignal>();
    EXPECT_EQ(Windows()[0]->GetState(), 3) << "The first window does not show the star";
    EXPECT_EQ(Windows()[1]->GetState(), 1);
    EXPECT_EQ(Windows()[2]->GetState(), 2);

    // The sun is the first face: one tap locks the middle dial, and the bot leaves it alone from then on.
    TapableSwitchableState* middle = Dial("dial_2");
    ASSERT_NE(middle, nullptr);
    EXPECT_TRUE(Lock().IsNeedToInteractThisSwitchable(*middle));
    TurnOnce("dial_2");
    EXPECT_EQ(Dial("dial_2"), nullptr) << "The dial did not lock at its face";
    EXPECT_TRUE(Lock().IsContainsSwitchable(*middle));
    EXPECT_FALSE(Lock().IsNeedToInteractThisSwitchable(*middle));
    EXPECT_TRUE(Windows()[1]->IsCorrect());

    // The star is the third face: two taps pass it by the sun and the moon without locking.
    TurnOnce("dial");
    TurnOnce("dial");
    EXPECT_NE(Dial("dial"), nullptr) << "A dial locked at a face its window does not ask for";
    TurnOnce("dial");
    EXPECT_EQ(Dial("dial"), nullptr);
    EXPECT_TRUE(events.empty()) << "The goal counted before every dial was set";

    TurnOnce("dial_3");
    TurnOnce("dial_3");
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].String, "lock");
    for (const CryptexItemState* window : Windows()) {
        EXPECT_TRUE(window->IsCorrect());
        EXPECT_EQ(window->GetState(), 0) << "A window shows no tick";
    }
}

TEST_F(CryptexLevelTest, AMirroredStoneReadsItsCodeFromTheOtherSideOnEveryEntry) {
    Object("cryptex").SetLocalScale({-1, 1, 1});
    // Entered again and again, the stone keeps the mirrored order rather than flipping back each time.
    for (int entry = 0; entry < 2; ++entry) {
        Lock().Exit();
        Lock().Enter();
        StepSeconds(0.5);
        EXPECT_EQ(Windows()[2]->GetState(), 3) << "entry " << entry;
        EXPECT_EQ(Windows()[1]->GetState(), 1) << "entry " << entry;
        EXPECT_EQ(Windows()[0]->GetState(), 2) << "entry " << entry;
    }
    // The dials keep their order: the first dial still answers to the star, now in the window on the right.
    for (int tap = 0; tap < 3; ++tap) {
        TurnOnce("dial");
    }
    EXPECT_TRUE(Windows()[2]->IsCorrect());
    EXPECT_FALSE(Windows()[0]->IsCorrect());
}

}  // namespace
}  // namespace Game
