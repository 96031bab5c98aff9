/*
 * Plays the comics tour inside the test loop and watches it from outside: camera position and
 * size, picture alpha, skip button and running sounds. Open starts the loop and adds a tour, while
 * Instantiate adds one to a loop that already runs. Part and TheCamera look things up in the tour
 * added last, so a second Instantiate turns them away from the first tour. The tests call
 * StartComics themselves and then advance time until a condition holds or a limit is reached. One
 * case needs no loop, as it checks the static zoom mapping alone.
 */
#include "scripting/comics/comics_controller.h"

#include <map>
#include <string>
#include <vector>

#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/images/image.h"
#include "fx/sound/playable_audio.h"
#include "level/states/game_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/loop/loop_test.h"
#include "ui/framework/dialogs/generic_dialog_big_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Testing {
namespace {

using namespace Engine;

using Game::ComicsController;
using Game::GameState;

/// The valley's tale toured by the camera, played over the home screen.
class ComicsControllerTest : public LoopTest {
protected:
    ComicsController& Open() {
        Start();
        return Instantiate();
    }

    ComicsController& Instantiate() {
        SceneObject& tour = GetContainer().Instantiate(Asset<Template>("comics/valley_tour"));
        _tour = tour.GetComponent<ComicsController>();
        return *_tour;
    }

    // Dereferences the lookup directly, so the path must exist below the tour and Instantiate must
    // have run first.
    SceneObject& Part(std::string_view path) const { return *_tour->Object().Find(path); }
    const Camera& TheCamera() const { return *Part("Camera").GetComponent<Camera>(); }

    /// Each sound that the sound player starts, by its clip.
    void NoteSounds() {
        for (Game::PlayableAudio* player : Scenes::FindComponents<Game::PlayableAudio>()) {
            // A player can stay in the scene over many steps, so it is counted only when first
            // met: a clip found on thirty steps in a row still adds one to Heard.
            if (std::ranges::find(_heard, player) == _heard.end()) {
                _heard.emplace_back(player);
                ++Heard[player->GetAudioClip().GetKey()];
            }
        }
        // Drops players that are gone, so the list holds only living ones and a later player of
        // the same clip counts anew.
        std::erase_if(_heard, [](const Weak<Game::PlayableAudio>& player) { return !player; });
    }

    std::map<std::string, int> Heard;

private:
    ComicsController* _tour = nullptr;
    std::vector<Weak<Game::PlayableAudio>> _heard;
};

TEST(ComicsControllerZoom, MapsTheZoomValueToTheCameraSizeWithinItsLimits) {
    const std::pair<float, float> cases[] = {{0.5f, 19}, {1, 19}, {5, 15}, {11, 9}, {19, 1}, {25, 1}};
    // Inside the limits the size is 20 minus the zoom, so 5 gives 15 and 11 gives 9. The result is
    // held between 1 and 19, which is why 0.5 gives 19 and 25 gives 1.
    for (const auto& [zoom, size] : cases) {
        EXPECT_FLOAT_EQ(ComicsController::ToOrthographicSize(zoom), size) << "zoom " << zoom;
    }
}

TEST_F(ComicsControllerTest, TheCameraToursEveryNodeWithItsSoundsAndLeavesInTheEnd) {
    ComicsController& tour = Open();
    Step();
    EXPECT_TRUE(tour.IsInitialized());
    EXPECT_EQ(TheCamera().Object().GetPosition(), ComicsController::StartPosition);
    EXPECT_FLOAT_EQ(TheCamera().OrthographicSize, 19);
    EXPECT_FLOAT_EQ(Part("Picture/Tinkerers").GetComponent<SpriteRenderer>()->GetColor().A, 0)
        << "a part that fades in starts unseen";
    EXPECT_FALSE(Part("Interface/Skip").GetComponent<Button>()->IsInteractable());

    tour.StartComics();
    const std::vector<ComicsController::CameraNode>& nodes = tour.GetSettings().CameraNodes;
    std::vector<bool> visited(nodes.size());
    const Image& fader = *Part("Interface/Fader").GetComponent<Image>();
    // Until the fader has closed again behind the last node.
    for (double seconds = 0; seconds < 40 && !(visited.back() && fader.GetAlpha() == 1); seconds += 0.05) {
        // Forty seconds in steps of 0.05 bound the wait at about 800 steps, so a tour that never
        // ends fails the checks below instead of hanging.
        StepSeconds(0.05);
        NoteSounds();
        for (size_t i = 0; i < nodes.size(); ++i) {
            // Once set, an entry stays set. The comparison is exact and leaves out Z, so a node
            // counts only if a step ends with the camera right on it.
            visited[i] = visited[i] || TheCamera().Object().GetPosition().XY() == nodes[i].Position.XY();
        }
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_TRUE(visited[i]) << "the camera never reached node " << i;
    }
    for (const char* clip : {"Comics/Peace", "Comics/Storm", "Comics/Wreck", "Comics/Tinkerers", "Comics/Off"}) {
        EXPECT_EQ(Heard[clip], 1) << clip;
    }
    EXPECT_FLOAT_EQ(TheCamera().OrthographicSize, 11) << "the last node zooms in";
    EXPECT_FLOAT_EQ(Part("Picture/Tinkerers").GetComponent<SpriteRenderer>()->GetColor().A, 1);
    EXPECT_FALSE(Part("Picture/Tinkerers/Dark").IsActiveSelf()) << "the tinkerers step out of the dark";
}

TEST_F(ComicsControllerTest, TheTourGoesOnWhileTheSkipButtonFadesInAndASkipMeanwhileIsFinal) {
    ComicsController& tour = Open();
    Step();
    tour.StartComics();
    const Button& skip = *Part("Interface/Skip").GetComponent<Button>();
    // The first node's sound starts as the picture shows, with the skip button still on its way.
    ASSERT_TRUE(StepUntil(
        [&] {
            NoteSounds();
            return Heard["Comics/Peace"] > 0;
        },
        5));
    EXPECT_FALSE(skip.IsInteractable()) << "the tour waited for the skip button";
    ASSERT_TRUE(StepUntil([&] { return skip.IsInteractable(); }, ComicsController::SkipFadeSeconds + 0.1));

    // Skipped before the button has come on a second tour, the button stays off.
    ComicsController& second = Instantiate();
    Step();
    second.StartComics();
    // Waits until the fade has begun, so that the skip falls in the middle of it.
    ASSERT_TRUE(StepUntil([&] { return Part("Interface/Skip").GetComponent<CanvasGroup>()->GetAlpha() > 0; }, 5));
    second.OnSkipClick();
    // Longer than a whole fade, so a fade that went on after the skip would have finished and
    // switched the button on.
    StepSeconds(ComicsController::SkipFadeSeconds + 0.1);
    EXPECT_FALSE(Part("Interface/Skip").GetComponent<Button>()->IsInteractable());
}

TEST_F(ComicsControllerTest, SkippingOnTheFirstRunLeadsIntoTheFirstLevel) {
    // Both settings come before LoadProject so that the project starts up with them.
    IsNewPlayer = true;
    Backend.Connect();
    LoadProject();
    auto& windows = Get<Game::WindowManager>();
    ASSERT_TRUE(StepUntil([&] { return windows.IsShowingWindow<Game::GenericDialogBigWindow>(); }, 20)) << "No consent";
    StepSeconds(0.5);
    ClickOn(windows.GetWindow<Game::GenericDialogBigWindow>(), "Window/Buttons/First");
    ComicsController& tour = Instantiate();
    tour.StartComics();
    SceneObject& skip = Part("Interface/Skip");
    ASSERT_TRUE(StepUntil([&] { return skip.GetComponent<Button>()->IsInteractable(); }, 5))
        << "the skip button never came";
    ClickOn(skip);
    EXPECT_FALSE(skip.GetComponent<Button>()->IsInteractable());
    ASSERT_TRUE(StepUntil([] { return Get<Game::GameManager>().GetCurrentState() == GameState::PreGameplay; }, 30))
        << "the skip did not lead into the first level";
    EXPECT_TRUE(Get<Game::ISaveManager>().GetActiveStorage().GetFirstEventLoaded());
}

}  // namespace
}  // namespace Testing
