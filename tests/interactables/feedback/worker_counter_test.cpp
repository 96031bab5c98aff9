#include "interactables/feedback/worker_counter.h"

#include "engine/assets/templates/template.h"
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
    for (const auto& [inside, shown] : std::vector<std::pair<int, std::vector<bool>>>{
             {2, {true, true, false}}, {5, {true, true, true}}, {0, {false, false, false}}}) {
        WorkerCounter* counter = nullptr;
        Testing::LoadLevelScene({}, [&](SceneObject& root) {
            SceneObject& home = SceneObject::CreateDormant("Home", &root);
            home.AddComponent<Scope>();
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

}  // namespace
}  // namespace Game
