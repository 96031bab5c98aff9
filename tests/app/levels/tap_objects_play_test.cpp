#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "interactables/kinds/taps/pickups/resource_tap.h"
#include "interactables/kinds/taps/pickups/resource_tap_provider_state_switch.h"
#include "interactables/kinds/taps/pickups/resource_tap_provider_state_switchable.h"
#include "map/paths/way_point.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/task_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/level/play/play_test.h"
#include "tests/support/screenshot.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/level/comics/comics_bubble_window.h"

namespace Game {
namespace {

/// The tap objects of the shipped levels, played through the real pointer on the levels that use them.
class TapObjectsPlayTest : public Testing::PlayTest {
protected:
    /// Plays the level with its speech bubbles skipped, as a player who has read them.
    void PlayWithoutBubbles(int level) {
        Play(level);
        SkipTheBubbles();
    }

    /// Waits out the level's opening bubble, which comes a second in and would take the next tap for itself.
    void CloseTheOpeningBubble() {
        StepSeconds(1.5f);
        auto& windows = Get<GameWindowManager>();
        if (windows.IsShowingWindow<ComicsBubbleWindow>()) {
            windows.Hide(windows.GetWindow<ComicsBubbleWindow>());
            Step(2);
        }
    }

    /// Skips the next speech bubble: each one that opens uses up the skip.
    static bool SkipTheBubbles() {
        Get<ISaveManager>().GetActiveStorage().SetSkipComics(true);
        return false;
    }

    /// Taps an object with the finger until it leaves its first state.
    void TapFree(const std::string& name, const std::string& first = "Stuck") {
        for (int tap = 0; tap < 30 && StateOf(name) == first; ++tap) {
            SkipTheBubbles();
            Tap(name);
            StepSeconds(0.3);
        }
        ASSERT_NE(StateOf(name), first) << name << " never came free";
    }

    /// Steps until a token lies on the map, and picks it up with a tap.
    void PickUpAToken() {
        ResourceTap* token = nullptr;
        ASSERT_TRUE(StepUntil(
            [&] {
                SkipTheBubbles();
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

    /// Whether the object bars the way point it stands on.
    static bool IsBarring(const std::string& name) {
        const Engine::SceneObject& object = Object(name);
        return std::ranges::any_of(Level().GetComponentsInChildren<WayPoint>(),
                                   [&](const WayPoint* point) { return point->IsAttached(object); });
    }

    /// The widest tilt of the object over the next two and a half seconds of play: a whole round of a wobble, which
    /// shivers for less than a second after a pause of one and a half, whenever the level began.
    float WidestTilt(const std::string& name) {
        float widest = 0;
        for (int frame = 0; frame < 75; ++frame) {
            StepSeconds(1.0 / 30);
            widest = std::max(widest, std::abs(Object(name).GetLocalRotation()));
        }
        return widest;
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

TEST_F(TapObjectsPlayTest, TheStarStoneOfTheEighthLevelBarsTheLaneUntilItIsTappedApart) {
    PlayWithoutBubbles(7);
    EXPECT_EQ(StateOf("meteor"), "Glowing");
    EXPECT_TRUE(IsBarring("meteor"));

    TapFree("meteor", "Glowing");

    EXPECT_EQ(StateOf("meteor"), "Rubble");
    EXPECT_FALSE(IsBarring("meteor"));
}

TEST_F(TapObjectsPlayTest, TheRattleOfTheNinthLevelShakesTheFindsUntilATapStillsIt) {
    PlayWithoutBubbles(8);
    EXPECT_GT(WidestTilt("supply_crate"), 1);
    EXPECT_GT(WidestTilt("rubble_heap_2"), 1);

    CloseTheOpeningBubble();
    Tap("rattle");

    EXPECT_EQ(StateOf("rattle"), "Still");
    EXPECT_EQ(WidestTilt("supply_crate"), 0);
    EXPECT_EQ(WidestTilt("rubble_heap_2"), 0);
}

TEST_F(TapObjectsPlayTest, TheRaftOfTheNinthLevelGoesOverOnceTheBridgeStandsAndBarsTheLandingItLiesAt) {
    PlayWithoutTheScript(8);
    const auto& refusals = Record<TaskCreationFailedPathBlockedSignal>();
    // Its far landing lies over the broken bridge.
    EXPECT_EQ(Order("raft"), nullptr);
    EXPECT_EQ(refusals.size(), 1);
    Get<IResourceManager>().Push({{6, EResourceType::Wood}, {2, EResourceType::Plank}});
    const std::shared_ptr<Task> bridge = Order("bridge");
    // Taps may queue up behind the bridge, but not a crossing: its worker must reach both landings already.
    EXPECT_EQ(Order("raft"), nullptr);
    EXPECT_EQ(refusals.size(), 2);
    ASSERT_TRUE(Finish(bridge));
    EXPECT_EQ(Order("storm_chest_2"), nullptr) << "the raft left the east landing open";

    Work("raft");
    EXPECT_EQ(StateOf("raft"), "Far");
    EXPECT_NE(Order("rubble_heap"), nullptr);
    EXPECT_EQ(Order("rubble_heap_2"), nullptr) << "the raft left the west landing open";
    Work("storm_chest_2");

    // Half-way back, the raft is on the water between the landings, to look at.
    const std::shared_ptr<Task> back = Order("raft");
    ASSERT_TRUE(StepUntil([&] { return back->GetStatus() == ETaskStatus::Running; }, 60));
    StepSeconds(1);
    {
        const Testing::Screenshot shot("level_9_raft_crossing");
    }
    ASSERT_TRUE(Finish(back));
    EXPECT_EQ(StateOf("raft"), "Near");
    EXPECT_NE(Order("rubble_heap_2"), nullptr);
}

TEST_F(TapObjectsPlayTest, TheLampPostOfTheTenthLevelLightsALampAtEachTapAndWakesTheTurnstilesOnceAllAreLit) {
    PlayWithoutBubbles(9);
    const auto glow = [](const std::string& lamp) {
        return Level().Find("Scenery/" + lamp + "/Glow")->RequireComponent<Engine::SpriteRenderer>().GetAlpha();
    };
    EXPECT_EQ(glow("lamp"), 0);

    Tap("lantern_row");
    StepSeconds(1);
    EXPECT_EQ(glow("lamp"), 1);
    EXPECT_EQ(glow("lamp_2"), 0);
    EXPECT_EQ(StateOf("turnstile"), "Closed");

    TapFree("lantern_row", "Lighting");
    StepSeconds(1);

    EXPECT_EQ(StateOf("lantern_row"), "Lit");
    for (const char* lamp : {"lamp", "lamp_2", "lamp_3", "lamp_4"}) {
        EXPECT_EQ(glow(lamp), 1) << lamp;
    }
    EXPECT_EQ(StateOf("turnstile"), "Open");
    EXPECT_EQ(StateOf("turnstile_2"), "Closed");
    // The lit track on a phone's screen, to look at.
    Engine::Screen::SetSize(844, 390);
    Step(3);
    const Testing::Screenshot shot("level_10_lamps_lit_844x390");
}

TEST_F(TapObjectsPlayTest, TheTenthLevelsTurnstilesTakeTurnsAsTheOpenOneIsSwungShut) {
    PlayWithoutBubbles(9);
    TapFree("lantern_row", "Lighting");
    // The bubble that says how the turnstiles take turns.
    SkipTheBubbles();
    StepSeconds(1);

    for (const auto& [open, shut] : {std::pair{"turnstile", "turnstile_2"}, std::pair{"turnstile_2", "turnstile"}}) {
        TapFree(open, "Open");
        StepSeconds(1);
        EXPECT_EQ(StateOf(open), "Closed") << open;
        EXPECT_EQ(StateOf(shut), "Open") << shut;
    }
    Tap("turnstile_2");
    StepSeconds(1);
    EXPECT_EQ(StateOf("turnstile_2"), "Closed") << "a closed turnstile takes no tap";
    EXPECT_EQ(StateOf("turnstile"), "Open");
}

}  // namespace
}  // namespace Game
