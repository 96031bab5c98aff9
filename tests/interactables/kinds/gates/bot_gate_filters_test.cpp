/*
 * Lays out a small level of real objects on a road map and passes lists of targets to the two bot
 * button filters, checking which targets each one leaves. SetUp makes the map and the objects and
 * brings the game into play; a test then changes one thing, such as a finished press, a blocked
 * way point or an opened shutter, and filters again. The filters also receive the level's
 * container, so the same list can give a different answer once the level has changed.
 */
#include <gmock/gmock.h>

#include "devtools/bot/bot_actions.h"
#include "devtools/bot/selection/clamped_button_filter.h"
#include "devtools/bot/selection/wrong_rune_button_filter.h"
#include "engine/scene/scene_object.h"
#include "interactables/kinds/buttons/button_controller.h"
#include "interactables/kinds/gates/return_steering_state_controller.h"
#include "interactables/kinds/gates/rune_stones_controller.h"
#include "tests/interactables/kinds/worker_road.h"

namespace Game {
namespace {

using namespace testing;

/// Roads out of the home, each to one object: three rune buttons to the east, the last of them round a bend, the rune
/// stones to the south, a lone button to the north, a hold lever to the north-west, and to the west the shutter that
/// it holds up, with a bush behind the shutter.
class GateFiltersTest : public Testing::WorkerRoadTest {
protected:
    void SetUp() override {
        // The links name way points by their index in the first list: {0, 9} and {9, 3} lead over
        // the bend at {1, -2, 0} to the star, and {0, 6} and {6, 7} lead past the shutter to the
        // bush. Reordering the positions would change the roads and also what Block(9, true) cuts
        // off.
        LoadMap({{0, 0, 0},
                 {2, 0, 0},
                 {2, 2, 0},
                 {3, -3, 0},
                 {0, -4, 0},
                 {-1, 2, 0},
                 {-3, 0, 0},
                 {-6, 0, 0},
                 {0, 4, 0},
                 {1, -2, 0}},
                {{0, 1}, {0, 2}, {0, 9}, {9, 3}, {0, 4}, {0, 5}, {0, 6}, {6, 7}, {0, 8}}, {"CancelButtonInstaller"});
        // These places repeat way point positions from the map above, so a button that moves needs
        // its way point moved with it.
        for (const auto& [name, place] : std::vector<std::pair<std::string, Vector3>>{
                 {"sun", {2, 0, 0}}, {"moon", {2, 2, 0}}, {"star", {3, -3, 0}}, {"knock", {0, 4, 0}}}) {
            _buttons[name] = &Spawn<ButtonController>("objects/buttons/push_button", place);
        }
        // The buttons are spawned first because the stones take pointers to them. The order of
        // this list is the order of pressing: sun, moon, star.
        _runes = &Spawn<RuneStonesController>("objects/gates/rune_stones", {0, -4, 0}, [this](auto& runes) {
            runes.Buttons = {_buttons["sun"], _buttons["moon"], _buttons["star"]};
        });
        _lever = &Spawn<ButtonController>("objects/buttons/hold_lever", {-1, 2, 0});
        _shutter = &Spawn<ReturnSteeringStateController>("objects/gates/hold_shutter", {-3, 0, 0},
                                                         [this](auto& shutter) { shutter.Buttons = {_lever}; });
        _bush = &Spawn("objects/sources/berry_bush", {-6, 0, 0});
        // The level's start, which the objects see after their making.
        Get<GameManager>().ChangeState(GameState::PreGameplay);
        Get<GameManager>().ChangeState(GameState::Gameplay);
        Step();
    }

    static DiContainer& Level() { return *BotActions::FindLevelContainer(); }

    // Keeps the order and any repeats of the list, so a match on the names also checks both.
    static std::vector<std::string> Names(const std::vector<IInteractableTarget*>& targets) {
        std::vector<std::string> names;
        for (const IInteractableTarget* target : targets) {
            names.push_back(target->GetSceneObject()->GetName());
        }
        return names;
    }

    // Six entries for five objects: the sun is listed twice, and the star stands before the sun
    // and the moon, so the list does not follow the pressing order.
    std::vector<IInteractableTarget*> RuneTargets() {
        return {_buttons["knock"], _buttons["star"], _runes, _buttons["sun"], _buttons["moon"], _buttons["sun"]};
    }

    /// A second worker beside the first, for a hold that takes one of them.
    void AddWorker() {
        auto& worker = Instantiate(Asset<Template>("workers/worker"), {.Parent = Scenes::GetActive().LoadedRoot})
                           .RequireComponent<WorkerFacade>();
        Step();
        worker.WorkerEnter(*Home);
        worker.WorkerExit();
        Get<IWorkerManager>().RegisterWorker(worker);
    }

    std::map<std::string, ButtonController*> _buttons;
    RuneStonesController* _runes = nullptr;
    ButtonController* _lever = nullptr;
    ReturnSteeringStateController* _shutter = nullptr;
    StateController* _bush = nullptr;
};

TEST_F(GateFiltersTest, WhileTheRunesCanBeFinishedOnlyTheirNextButtonIsLeftAmongTheButtons) {
    WrongRuneButtonFilter filter;
    const std::string sun = _buttons["sun"]->GetSceneObject()->GetName();
    // The result keeps the order of the input: the stones are third in the list and the sun
    // fourth. The lone button and the star before them and the moon after them drop out.
    EXPECT_THAT(Names(filter.Filter(Level(), RuneTargets())), ElementsAre(_runes->GetSceneObject()->GetName(), sun))
        << "the lone button waits too, and a target listed twice is kept once";

    // Finishes the press without a worker. The same filter object is asked again, so its answer
    // has to follow the stones' current button, which is now the moon.
    _buttons["sun"]->OnInteractionFinished(1);
    ASSERT_EQ(_runes->GetCurrentButton(), _buttons["moon"]);
    EXPECT_THAT(
        filter.Filter(Level(), RuneTargets()),
        ElementsAre(static_cast<IInteractableTarget*>(_runes), static_cast<IInteractableTarget*>(_buttons["moon"])));
}

TEST_F(GateFiltersTest, WhileARuneButtonCannotBeReachedNoneOfThemIsLeftButOtherButtonsAre) {
    // Way point 9 is the bend on the only road to the star. The sun and the moon can still be
    // reached, yet they are dropped too, because the order cannot be completed without the star.
    Block(9, true);
    Step();
    EXPECT_THAT(
        WrongRuneButtonFilter{}.Filter(Level(), RuneTargets()),
        ElementsAre(static_cast<IInteractableTarget*>(_buttons["knock"]), static_cast<IInteractableTarget*>(_runes)));
    EXPECT_THAT(WrongRuneButtonFilter{}.Filter(Level(), {}), IsEmpty());
}

TEST_F(GateFiltersTest, AnIdleHoldLeverIsPressedOnlyWhileItsShutterBarsTheWayToAnotherTarget) {
    AddWorker();
    const std::vector<IInteractableTarget*> withBush{_lever, _bush};
    const std::vector<IInteractableTarget*> alone{_lever};
    // The lever is the same in both calls; only the list differs. The bush lies on way point 7,
    // behind the shutter on 6, and gives the press a purpose.
    EXPECT_THAT(ClampedButtonFilter{}.Filter(Level(), withBush), ElementsAre(_lever, _bush));
    EXPECT_THAT(ClampedButtonFilter{}.Filter(Level(), alone), IsEmpty()) << "nothing waits behind the shutter";

    // Opens the shutter directly, with the lever still idle, so the lever drops out because of the
    // open way and not because someone holds it.
    _shutter->SetState(1);
    Step();
    EXPECT_THAT(ClampedButtonFilter{}.Filter(Level(), withBush), ElementsAre(_bush)) << "the way is open";
}

}  // namespace
}  // namespace Game
