#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "interactables/kinds/taps/pickups/resource_tap.h"
#include "interactables/kinds/taps/pickups/resource_tap_provider_state_switch.h"
#include "interactables/kinds/taps/pickups/resource_tap_provider_state_switchable.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/level/play/play_test.h"

namespace Game {
namespace {

/// The tap objects of the shipped levels, played through the real pointer on the levels that use them.
class TapObjectsPlayTest : public Testing::PlayTest {
protected:
    /// Plays the level with its speech bubbles skipped, as a player who has read them.
    void PlayWithoutBubbles(int level) {
        Play(level);
        Get<ISaveManager>().GetActiveStorage().SetSkipComics(true);
    }

    /// Taps a stuck object with the finger until it comes free.
    void TapFree(const std::string& name) {
        for (int tap = 0; tap < 30 && StateOf(name) == "Stuck"; ++tap) {
            Tap(name);
            StepSeconds(0.3);
        }
        ASSERT_NE(StateOf(name), "Stuck") << name << " never came free";
    }

    /// Steps until a token lies on the map, and picks it up with a tap.
    void PickUpAToken() {
        ResourceTap* token = nullptr;
        ASSERT_TRUE(StepUntil(
            [&] {
                // A thrown token lies at the top of the scene, not under its thrower.
                for (ResourceTap* lying : Engine::Scenes::FindComponents<ResourceTap>()) {
                    if (!lying->Object().IsDestroyed()) {
                        token = lying;
                    }
                }
                return token != nullptr;
            },
            20));
        Tap(token->Object());
        Step(2);
    }
};

TEST_F(TapObjectsPlayTest, TheLeverOfTheEighthLevelWakesWithItsPumpAndTurnsItFromBerriesToWood) {
    PlayWithoutBubbles(7);
    auto& lever = Object("lever").RequireComponent<ResourceTapProviderStateSwitch>();
    auto& pump = Object("pump/Switching").RequireComponent<ResourceTapProviderStateSwitchable>();
    ASSERT_EQ(lever.SwitchTargets.size(), 1);
    EXPECT_EQ(lever.SwitchTargets[0], &pump);
    EXPECT_EQ(StateOf("lever"), "Covered");

    TapFree("pump");
    PickUpAToken();
    ASSERT_EQ(StateOf("lever"), "Left") << "the lever slept on when its pump was freed";

    const int wood = Stock(EResourceType::Wood);
    Work("lever");
    EXPECT_EQ(StateOf("lever"), "Right");
    EXPECT_TRUE(pump.IsUseSecondarySet());
    EXPECT_EQ(pump.GetProvidedResources(), (ResourceStacks{{2, EResourceType::Wood}}));
    StepSeconds(6);
    PickUpAToken();
    EXPECT_GE(Stock(EResourceType::Wood), wood + 2);
}

}  // namespace
}  // namespace Game
