/*
 * Plays a real level and follows its timber sling from the winch to the bundle lying by the road.
 * The first test finishes the interactions directly and checks each notch, the landing and the
 * list of targets. The second test plays its way down to the lower sublevel first and then checks
 * that the bot counts the landed bundle as work. The bundle does not exist until the sling is
 * unhooked, so it is looked up in the scene after that and not by a fixed name.
 */
#include <gmock/gmock.h>

#include "devtools/bot/behaviours/gameplay_bot_behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/flights/flying_state_controller.h"
#include "level/sublevels/sub_level_manager.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/way_point.h"
#include "map/resources/i_resource_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/devtools/bot/bot_targets.h"
#include "tests/level/authoring/level_test.h"

namespace Game {
namespace {

/// The works of the thirty-second level: a winch of two taps winds the timber sling up out of its pit, and the bundle
/// that a worker unhooks there lands by the road.
class TimberSlingLevelTest : public ::Testing::LevelTest {
protected:
    void SetUp() override {
        // Levels are counted from 0 here, so 31 is the thirty-second.
        PlayLevel(31);
        Get<ISaveManager>().GetActiveStorage().SetSkipComics(true);
    }

    static StateController& Controller(const std::string& name) {
        return Object(name).RequireComponent<StateController>();
    }
    // Gives null while nothing of this kind is in the scene, and the first one found otherwise, so
    // it is only clear which bundle is meant while there is just one.
    static FlyingStateController* Bundle() {
        const auto bundles = Engine::Scenes::FindComponents<FlyingStateController>();
        return bundles.empty() ? nullptr : bundles.front();
    }
};

TEST_F(TimberSlingLevelTest, EachTapOfTheWinchLiftsTheSlingANotchAndTheUnhookedBundleLandsOnItsLane) {
    StateController& winch = Controller("winch");
    StateController& sling = Controller("sling");
    ASSERT_FALSE(sling.IsInteractable()) << "nobody lifts it by hand";

    winch.OnInteractionFinished(1);
    EXPECT_EQ(sling.GetCurrentStateIndex(), 1);
    EXPECT_FALSE(sling.IsInteractable());
    winch.OnInteractionFinished(1);
    EXPECT_EQ(winch.GetCurrentStateIndex(), 1) << "wound";
    ASSERT_EQ(sling.GetCurrentStateIndex(), 2);
    EXPECT_TRUE(sling.IsInteractable()) << "at the top, it waits to be unhooked";

    // With no bundle before the unhooking, the one found after it must have come from the sling.
    ASSERT_EQ(Bundle(), nullptr);
    sling.OnInteractionFinished(1);
    EXPECT_EQ(sling.GetCurrentStateIndex(), 3) << "the rope hangs empty";
    FlyingStateController* bundle = Bundle();
    ASSERT_NE(bundle, nullptr);
    // The bundle needs time to fly, and its way point and its readiness are checked after the
    // landing.
    StepSeconds(1.2);

    const WayPoint* landing = Get<IPathGraph>().GetWayPoint(Vector3{-2.2f, -20.8f, 0});
    ASSERT_NE(landing, nullptr);
    EXPECT_TRUE(landing->IsAttached(bundle->Object()));
    EXPECT_TRUE(bundle->IsInteractable());
    // Being interactable is not enough: the bundle must also be listed with the manager. The list
    // holds interface pointers, so the bundle is cast before it is compared.
    const auto& targets = Get<IInteractableManager>().GetInteractableTargets();
    EXPECT_THAT(targets, testing::Contains(static_cast<IInteractableTarget*>(bundle))) << "nobody could carry it off";
}

TEST_F(TimberSlingLevelTest, TheBundleThatLandsInPlayIsWorkForTheCrewBelowAtOnce) {
    Controller("sluice").SetState(1);
    // The meteor reaches state 1 by itself as time runs, within 10 seconds, and is then set to
    // state 2 by hand.
    ASSERT_TRUE(StepUntil([] { return Controller("meteor").GetCurrentStateIndex() == 1; }, 10));
    Controller("meteor").SetState(2);
    Get<IResourceManager>().Push({{3, EResourceType::Wood}});
    Tap("stair");
    ASSERT_TRUE(StepUntil([] { return Controller("stair").GetCurrentStateIndex() == 1; }, 60));
    // The stair is tapped twice: the first tap takes it to state 1, and after the second the level
    // moves to the lower sublevel. Each wait has a limit of 60 seconds, and the test stops there
    // if it runs out.
    Tap("stair");
    ASSERT_TRUE(StepUntil([] { return Get<SubLevelManager>().GetSubLevelType() == ESubLevelType::SubDown0; }, 60));
    StepSeconds(8);
    // Two taps wind the sling to its top, and the third interaction unhooks the bundle, as in the
    // test above.
    Controller("winch").OnInteractionFinished(1);
    Controller("winch").OnInteractionFinished(1);
    Controller("sling").OnInteractionFinished(1);
    StepSeconds(1.2);
    FlyingStateController* bundle = Bundle();
    ASSERT_NE(bundle, nullptr);
    // The bot's candidates are compared by object name, so this relies on the bundle's name
    // telling it apart from other objects.
    EXPECT_THAT(::Testing::ConsideredByTheBot(Get<GameplayBotBehaviour>()),
                testing::Contains(bundle->Object().GetName()));
}

}  // namespace
}  // namespace Game
