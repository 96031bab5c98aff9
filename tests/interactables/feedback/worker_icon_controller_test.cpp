#include "interactables/feedback/worker_icon_controller.h"

#include "engine/assets/templates/template.h"
#include "interactables/feedback/worker_icon.h"
#include "tests/app/game_test.h"
#include "tests/interactables/object_doubles.h"
#include "tests/map/level_doubles.h"
#include "tests/map/level_scene.h"

namespace Game {
namespace {

class WorkerIconControllerTest : public Testing::GameTest {
protected:
    void SetUp() override {
        LoadInstallers({});
        Testing::LoadLevelScene({}, [this](SceneObject& root) {
            SceneObject& home = SceneObject::CreateDormant("Home", &root);
            home.AddComponent<Scope>();
            _home = &home.AddComponent<Fakes::FakeObject>();
            home.AddComponent<Fakes::FakeObjectInstaller>();
            _home->IconPlaces = {{1, 0, 0}, {2, 0, 0}};
            _icons = &Asset<Template>("objects/feedback/worker_icons")
                          ->Build(&home)
                          .RequireComponent<WorkerIconController>();
        });
        Step();
    }

    /// The workers in the order shown, and where each icon stands.
    std::vector<std::pair<IWorker*, float>> Shown() const {
        std::vector<std::pair<IWorker*, float>> shown;
        for (const auto& [worker, icon] : _icons->GetShown()) {
            shown.emplace_back(worker, icon->Object().GetPosition().X);
        }
        return shown;
    }

    Fakes::FakeObject* _home = nullptr;
    WorkerIconController* _icons = nullptr;
    Fakes::FakeWorker _a, _b, _c;
};

TEST_F(WorkerIconControllerTest, LitIconsComeFirstInReverseAndDimmedOnesKeepTheirOrderBehind) {
    _icons->OnWorkerEnter(_a);
    _icons->OnWorkerEnter(_b);
    _icons->OnWorkerEnter(_c);
    _icons->OnWorkerEnter(_a);
    // Each entry sorts, turning the lit row round; the home has places for two, so the third stands at the home.
    EXPECT_EQ(Shown(), (std::vector<std::pair<IWorker*, float>>{{&_b, 1}, {&_a, 2}, {&_c, 0}}));

    _icons->OnWorkerBusy(_b);
    EXPECT_EQ(Shown(), (std::vector<std::pair<IWorker*, float>>{{&_c, 1}, {&_a, 2}, {&_b, 0}}));
    EXPECT_EQ(_icons->GetShown()[2].second->State, WorkerIcon::EState::Disable);
}

TEST_F(WorkerIconControllerTest, AWorkerBeyondTheRowsPlacesIsNotShownAndAnUnknownOneIsIgnored) {
    Fakes::FakeWorker fourth;
    for (IWorker* worker : std::vector<IWorker*>{&_a, &_b, &_c, &fourth}) {
        _icons->OnWorkerEnter(*worker);
    }
    EXPECT_EQ(_icons->GetShown().size(), 3);

    Fakes::FakeWorker stranger;
    _icons->OnWorkerBusy(stranger);
    EXPECT_EQ(_icons->GetShown().size(), 3);
}

}  // namespace
}  // namespace Game
