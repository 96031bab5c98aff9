/*
 * Checks what a worker shows: the figure for its facing, its shadow, its effects and its look. The
 * fixture stands one worker at the end of a road of three way points, in a level that also has the
 * player of effects. Tests drive the worker through its view or its facade and read back the
 * figure renderers, the shadow or the player's list. Where a change takes frames to show, the game
 * is stepped before the check.
 */
#include "workers/view/worker_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/utils/not_implemented_error.h"
#include "engine/animation/figure_renderer.h"
#include "engine/container/scope.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/graphics/sprite.h"
#include "fx/player/fx_playable.h"
#include "fx/player/fx_player.h"
#include "level/states/game_manager.h"
#include "map/workers/worker_signals.h"
#include "tests/workers/worker_scene.h"
#include "workers/worker_skin_changed_signal.h"

namespace Game {
namespace {

using namespace testing;

class WorkerViewTest : public WorkerSceneTest {
protected:
    WorkerViewTest() {
        // The additional installer is needed by each test that reads the effect player, as
        // Playing() does.
        LoadRoad(3, {"ObjectLevelInstaller"});
        Worker = &AddWorker({2, 0, 0});
        Step();
    }

    IWorkerView& View() const { return Worker->GetWorkerView(); }
    // The name must be that of a figure the worker still has, because the found object is used
    // without a check for null.
    FigureRenderer& Figure(std::string_view facing) const {
        return Worker->Object().FindDescendant(facing)->RequireComponent<FigureRenderer>();
    }
    // The order is up_right, down_right, down, and the expected lists in the tests follow it.
    std::vector<bool> Shown() const {
        return {Figure("up_right").IsEnabled(), Figure("down_right").IsEnabled(), Figure("down").IsEnabled()};
    }
    /// The effects out of the level's player by name, with whether each shows.
    static std::vector<std::pair<std::string, bool>> Playing() {
        // Names and flags are copied, so a list taken earlier keeps its content when effects later
        // stop or hide.
        std::vector<std::pair<std::string, bool>> playing;
        for (const FXPlayable* playable : Get<FXPlayer>().GetPlayables()) {
            playing.emplace_back(playable->Object().GetName(), playable->Object().IsActiveInHierarchy());
        }
        return playing;
    }
    SpriteRenderer& Shadow() const {
        return Worker->Object().FindDescendant("Shadow")->RequireComponent<SpriteRenderer>();
    }
    /// Figures are drawn facing left, so a view that faces right is mirrored.
    bool IsMirrored() const { return Worker->Object().FindDescendant("View")->GetLocalScale().X < 0; }

    WorkerFacade* Worker = nullptr;
};

TEST_F(WorkerViewTest, OneFigureShowsForEachFacingAndTheLeftOnesAreMirrored) {
    // A left and a right facing share one figure, as TopRight and TopLeft share up_right, and only
    // the mirroring tells them apart. Bottom has a figure of its own and is mirrored too.
    const std::tuple<eDirection, std::vector<bool>, bool> cases[] = {
        {eDirection::TopRight, {true, false, false}, true},    {eDirection::TopLeft, {true, false, false}, false},
        {eDirection::BottomRight, {false, true, false}, true}, {eDirection::BottomLeft, {false, true, false}, false},
        {eDirection::Bottom, {false, false, true}, true},
    };
    for (const auto& [facing, shown, mirrored] : cases) {
        View().SetDirection(facing);
        EXPECT_EQ(Shown(), shown) << static_cast<int>(facing);
        EXPECT_EQ(IsMirrored(), mirrored) << static_cast<int>(facing);
        // The name comes from the expected list, so the view's projection must be the object of
        // the very figure that shows.
        const char* figure = shown[0] ? "up_right" : shown[1] ? "down_right" : "down";
        EXPECT_EQ(View().GetViewProjection(facing), Worker->Object().FindDescendant(figure));
    }
}

TEST_F(WorkerViewTest, AHiddenWorkerRemembersItsFacingAndShowsItAgainWithItsShadow) {
    View().SetVisibility(false);
    // Turning while hidden must not switch a figure on; the facing is only kept until the worker
    // is visible again.
    View().SetDirection(eDirection::TopLeft);
    EXPECT_EQ(Shown(), std::vector<bool>({false, false, false}));
    EXPECT_FALSE(Shadow().IsEnabled());
    View().SetVisibility(true);
    EXPECT_EQ(Shown(), std::vector<bool>({true, false, false}));
    EXPECT_FALSE(IsMirrored());
    EXPECT_TRUE(Shadow().IsEnabled());
}

TEST_F(WorkerViewTest, ABoostShowsOneTrailThatHidesTheShadowUntilTheLastBoostGoes) {
    // Only active trails count, so one that is hidden adds nothing.
    const auto trails = [] { return std::ranges::count(Playing(), std::pair<std::string, bool>("BoostTrail", true)); };
    // These two factors must bring no trail, and size does not matter: the factor of 100 shows
    // none, while a boost of 1.5 below has one.
    Worker->AddSpeedMultiplier({.id = "exit_sequence", .multiplier = 2});
    Worker->AddSpeedMultiplier({.id = "teleport", .multiplier = 100});
    StepSeconds(0.1);
    EXPECT_EQ(trails(), 0);

    Worker->AddSpeedMultiplier({.id = "totem", .multiplier = 1.5f});
    Worker->AddSpeedMultiplier({.id = "bonus.acceleration", .multiplier = 1.5f});
    // Two boosts and a direct request for the effect still have to end in a single trail.
    View().ShowMovementBoostEffect(true, false);
    StepSeconds(0.1);
    // The trail hides the shadow through its alpha, whereas hiding the worker disables the
    // shadow's renderer. The two ways can therefore be checked apart.
    EXPECT_EQ(Shadow().GetAlpha(), 0);
    EXPECT_EQ(trails(), 1);

    // The walk out keeps no boost on.
    Worker->RemoveSpeedMultiplier([](const WorkerSpeedMultiplier& m) { return m.id != "exit_sequence"; });
    // The exit_sequence factor is still on the worker, so the trail has to end although a speed
    // factor remains.
    Step(2);
    EXPECT_EQ(trails(), 0);
    EXPECT_EQ(Shadow().GetAlpha(), 1);
}

TEST_F(WorkerViewTest, TheRunningDustFollowsTheWorkerHidesWithHimAndGoesBackToTheEffectPlayerWithHim) {
    using Shown = std::pair<std::string, bool>;
    EXPECT_THAT(Playing(), ElementsAre(Shown("RunDust", true)));
    Worker->Object().SetPosition({1, 0, 0});
    Step();
    // The dust takes the worker's new place during the step, not at the moment the position is
    // set.
    EXPECT_EQ(Get<FXPlayer>().GetPlayables().front()->Object().GetPosition().X, 1);

    View().SetVisibility(false);
    // Hiding only deactivates the dust: it stays in the player's list, unlike after the worker is
    // destroyed.
    EXPECT_THAT(Playing(), ElementsAre(Shown("RunDust", false)));
    View().SetVisibility(true);

    Worker->Object().Destroy();
    Step(2);
    EXPECT_THAT(Playing(), IsEmpty()) << "a stopped trail goes back to its pool";
}

TEST_F(WorkerViewTest, TheFlashesOfATeleportAndOfABoostedBlowStayWhereTheyWerePlayedAndGoBackOnceDied) {
    // The calls for both flashes belong to another interface of the view, and the cast throws if
    // the view does not have it.
    auto& view = dynamic_cast<IAIViewController&>(View());
    view.ShowTeleportationEffect();
    view.ShowBoosterEffect({0, 1, 0});
    // The worker moves away from x = 2 after the flashes are played, so a flash that followed him
    // would be found at x = 0.
    Worker->Object().SetPosition({0, 0, 0});
    Step();
    const std::vector<FXPlayable*>& playing = Get<FXPlayer>().GetPlayables();
    // The running dust is entry 0 and the flashes follow in the order they were played. A wrong
    // size ends the test here, before entries 1 and 2 are read.
    ASSERT_EQ(Playing().size(), 3u);
    EXPECT_EQ(playing[1]->Object().GetName(), "TeleportFlash");
    EXPECT_EQ(playing[1]->Object().GetPosition().X, 2) << "where the worker vanished";
    EXPECT_EQ(playing[2]->Object().GetPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(Worker->Object().FindDescendant("TeleportFlash"), nullptr);

    StepSeconds(2);
    // Two seconds are enough for both flashes to end, while the dust keeps playing.
    EXPECT_THAT(Playing(), ElementsAre(std::pair<std::string, bool>("RunDust", true)));
}

TEST_F(WorkerViewTest, WhileTheDeveloperHidesTheInterfaceTheWorkerPlaysNoEffect) {
    // The dust is already playing when the interface is hidden, so the test covers effects that
    // run as well as those asked for later.
    Get<FXPlayer>().OnDevHideUI(true);
    auto& view = dynamic_cast<IAIViewController&>(View());
    view.ShowTeleportationEffect();
    View().ShowMovementBoostEffect(true, false);
    EXPECT_THAT(Playing(), IsEmpty()) << "the running dust went back as well";
    EXPECT_EQ(Shadow().GetAlpha(), 1) << "no trail stands in for the shadow";
}

TEST_F(WorkerViewTest, ALookDressesAllThreeFiguresInTheVariantOfTheWorkersIndex) {
    int changes = 0;
    Worker->Object().RequireComponent<Scope>().GetContainer().GetSignalBus().Subscribe<WorkerSkinChangedSignal>(
        this, [&] { ++changes; });
    EXPECT_EQ(Worker->GetSkinName(), "");
    EXPECT_FALSE(Worker->GetIcon());
    // The index is set before the first look, and both calls together announce one change.
    Worker->SetWorkerIndex(1);
    Worker->SetSkin(WorkerSkinType::SuperWorker);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Worker->GetSkinName(), "boy+exo");
    for (std::string_view facing : {"up_right", "down_right", "down"}) {
        EXPECT_EQ(Figure(facing).StartSkin, "boy+exo") << facing;
    }
    EXPECT_EQ(Worker->GetIcon().GetKey(), "workers/portraits/boy");

    // Past the list, the first variant and icon.
    Worker->SetWorkerIndex(5);
    // The new index dresses the figures at once, without another call of SetSkin, and the kind of
    // look stays: boy+exo becomes chief+exo.
    EXPECT_EQ(Figure("down").StartSkin, "chief+exo");
    EXPECT_EQ(Worker->GetIcon().GetKey(), "workers/portraits/chief");
    Worker->SetSkin(WorkerSkinType::Simple);
    EXPECT_EQ(Worker->GetSkinName(), "chief");
    // One change each for the first look, the new index and the return to the simple look.
    EXPECT_EQ(changes, 3);
}

TEST_F(WorkerViewTest, ALookPutOnWhileTheLevelLoadsDressesAFigureAFrameAndIsAnnouncedOnce) {
    int changes = 0;
    Worker->Object().RequireComponent<Scope>().GetContainer().GetSignalBus().Subscribe<WorkerSkinChangedSignal>(
        this, [&] { ++changes; });
    // This state is what spreads the work over frames; in the test before, all figures were
    // dressed without a step.
    Get<GameManager>().ChangeState(GameState::LevelLoading);
    Worker->SetSkin(WorkerSkinType::SuperWorker);
    const auto dressed = [this] {
        std::vector<std::string> skins;
        // This is the order in which the figures are dressed, not the order of Shown(), so the new
        // look grows from the front of the list.
        for (std::string_view facing : {"down_right", "down", "up_right"}) {
            skins.push_back(Figure(facing).StartSkin);
        }
        return skins;
    };
    // The call itself dresses no figure; the first one changes in the next step.
    EXPECT_THAT(dressed(), ElementsAre("chief", "chief", "chief"));
    Step();
    EXPECT_THAT(dressed(), ElementsAre("chief+exo", "chief", "chief"));
    Step();
    EXPECT_THAT(dressed(), ElementsAre("chief+exo", "chief+exo", "chief"));
    // Two of three figures wear the look by now, but listeners may hear of it only when the last
    // one does.
    EXPECT_EQ(changes, 0);
    Step();
    EXPECT_THAT(dressed(), ElementsAre("chief+exo", "chief+exo", "chief+exo"));
    EXPECT_EQ(changes, 1);
}

TEST_F(WorkerViewTest, AWorkerWithoutAllThreeFiguresKeepsTheLookItWasMadeWith) {
    // The figure is removed while the worker is being made, so it is gone before the worker's
    // first step.
    WorkerFacade& partial =
        Instantiate(Asset<Template>("workers/worker"),
                    {.Parent = Scenes::GetActive().LoadedRoot,
                     .Position = Vector3{1, 0, 0},
                     .Prepare = [](SceneObject& worker) { worker.Find("View/up_right")->DestroyNow(); }})
            .RequireComponent<WorkerFacade>();
    Step();
    partial.SetSkin(WorkerSkinType::SuperWorker);
    // One missing figure keeps the look off the others too: down exists and still wears chief, not
    // chief+exo.
    EXPECT_EQ(partial.Object().FindDescendant("down")->RequireComponent<FigureRenderer>().StartSkin, "chief");
    partial.GetWorkerView().SetDirection(eDirection::TopLeft);
    // Facing a missing figure is allowed and answers null, while a direction the view has no case
    // for throws.
    EXPECT_EQ(partial.GetWorkerView().GetViewProjection(eDirection::TopLeft), nullptr);
    EXPECT_THROW(partial.GetWorkerView().GetViewProjection(static_cast<eDirection>(9)), NotImplementedError);
}

TEST_F(WorkerViewTest, AComicMomentShowsTheComicsFigureInTheWorkersLookInPlaceOfItsView) {
    WorkerFacade& actor =
        Instantiate(Asset<Template>("workers/worker"), {.Parent = Scenes::GetActive().LoadedRoot,
                                                        .Position = Vector3{1, 0, 0},
                                                        .Prepare =
                                                            [](SceneObject& worker) {
                                                                SceneObject& comics = SceneObject::CreateDormant(
                                                                    "ComicsView", worker.Find("View"));
                                                                // FlipX is set beforehand so that the test can tell
                                                                // whether dressing the figure resets it.
                                                                comics.AddComponent<FigureRenderer>().FlipX = true;
                                                            }})
            .RequireComponent<WorkerFacade>();
    Step();
    FigureRenderer& comics = actor.Object().FindDescendant("ComicsView")->RequireComponent<FigureRenderer>();
    EXPECT_FALSE(comics.IsEnabled());

    actor.SetWorkerIndex(2);
    actor.SetSkin(WorkerSkinType::Simple);
    // Index 2 gives the variant man, and the comics figure wears it like the worker's own figures.
    EXPECT_EQ(comics.StartSkin, "man");
    EXPECT_TRUE(comics.FlipX);

    actor.EnableComics(EComicsAnim::Sad);
    // The comics figure hangs under the view, yet its renderer must stay enabled while the view is
    // hidden.
    EXPECT_TRUE(comics.IsEnabled());
    EXPECT_FALSE(actor.GetWorkerView().GetVisibility());
    actor.DisableComics();
    EXPECT_FALSE(comics.IsEnabled());
    EXPECT_TRUE(actor.GetWorkerView().GetVisibility());
}

}  // namespace
}  // namespace Game
