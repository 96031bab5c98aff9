/*
 * Checks how many figures a home's worker counter shows, and that they are drawn behind a worker
 * standing in front. Both tests build the counter template under a home whose fake object holds
 * the number of workers inside. One then reads the figures' active flags, the other their places
 * in the render queue.
 */
#include "interactables/feedback/worker_counter.h"

#include <algorithm>

#include "engine/assets/templates/template.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers/render_queue.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "tests/app/game_test.h"
#include "tests/interactables/object_doubles.h"
#include "tests/map/level_scene.h"

namespace Game {
namespace {

class WorkerCounterTest : public Testing::GameTest {
protected:
    void SetUp() override { LoadInstallers({}); }
};

TEST_F(WorkerCounterTest, AsManyFiguresShowAsThereAreWorkersInsideAtMostAllOfThem) {
    // The counter has three figures: two workers show the first two, five are capped at three, and
    // zero hides them all.
    for (const auto& [inside, shown] : std::vector<std::pair<int, std::vector<bool>>>{
             {2, {true, true, false}}, {5, {true, true, true}}, {0, {false, false, false}}}) {
        WorkerCounter* counter = nullptr;
        Testing::LoadLevelScene({}, [&](SceneObject& root) {
            SceneObject& home = SceneObject::CreateDormant("Home", &root);
            home.AddComponent<Scope>();
            // The number is set before the template is built beneath the home, so the counter
            // finds it from the start.
            home.AddComponent<Fakes::FakeObject>().Inside = inside;
            home.AddComponent<Fakes::FakeObjectInstaller>();
            counter =
                &Asset<Template>("objects/feedback/worker_counter")->Build(&home).RequireComponent<WorkerCounter>();
        });
        std::vector<bool> figures;
        for (SceneObject* figure : counter->Object().GetChildren()) {
            figures.push_back(figure->IsActiveSelf());
        }
        EXPECT_EQ(figures, shown) << inside << " inside";
    }
}

TEST_F(WorkerCounterTest, AWorkerStandingBeforeTheHomeHidesTheFiguresInside) {
    WorkerCounter* counter = nullptr;
    Engine::Renderer* front = nullptr;
    const Camera* camera = nullptr;
    Testing::LoadLevelScene({}, [&](SceneObject& root) {
        camera = &SceneObject::Create("Camera", &root).AddComponent<Camera>();
        SceneObject& home = SceneObject::CreateDormant("Home", &root);
        home.AddComponent<Scope>();
        // Three inside make all three figures show, so that each has a place in the drawing order.
        home.AddComponent<Fakes::FakeObject>().Inside = 3;
        home.AddComponent<Fakes::FakeObjectInstaller>();
        counter = &Asset<Template>("objects/feedback/worker_counter")->Build(&home).RequireComponent<WorkerCounter>();
        // The map gives every object the depth of its foot, so that the nearer stands before.
        SceneObject& worker = SceneObject::Create("Worker", &root);
        worker.SetPosition({0, -0.3f, -0.3f});
        front = &worker.AddComponent<Engine::SpriteRenderer>();
    });
    const std::vector<Engine::Renderer*> drawn = Runtime::Get<Engine::RenderQueue>().GetRenderers(camera);
    const auto place = [&drawn](const Engine::Renderer* renderer) { return std::ranges::find(drawn, renderer); };
    // A worker absent from the queue would give the end iterator, and every queued figure would
    // then pass as drawn before it.
    ASSERT_NE(place(front), drawn.end());
    for (SceneObject* figure : counter->Object().GetChildren()) {
        // A figure that is not queued gives the end iterator, which is never less than the
        // worker's place, so it fails here too.
        EXPECT_LT(place(figure->GetComponent<Engine::Renderer>()), place(front)) << figure->GetName();
    }
}

}  // namespace
}  // namespace Game
