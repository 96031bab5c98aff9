/*
 * Sends a worker home past way points with objects attached and checks whether it steps aside
 * first. The fixture gives one body a home and a last way point, and records the two signals of a
 * worker walking home. For each row of the table the test builds new neighbours, runs GoHomeTask
 * until the worker is in its building, and reads the outcome from the number of signals and the
 * first recorded walk. The body serves all rows, so its walks, position and state have to be reset
 * between runs.
 */
#include <string>
#include <vector>

#include "engine/container/installer.h"
#include "engine/container/scope.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scenes.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/taps/pickups/resource_drop_settings_provider.h"
#include "level/goals/worker_home_signals.h"
#include "map/paths/way_point.h"
#include "map/workers/worker_manager.h"
#include "tests/map/level_scene.h"
#include "tests/workers/ai/ai_worker_test.h"
#include "workers/pipeline/worker_controller.h"

namespace Game {

/// A collectable thrown onto the map, waiting to be tapped.
class ThrownCollectableState final : public BaseState, public IResourceDropSettingsProvider {
public:
    Vector3 GetStartResourceDropSettings() const override { return {}; }
    Vector3 GetEndResourceDropSettings() const override { return {}; }
};

/// What the goals declare of workers walking home.
class WorkerHomeSignalsInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<WorkerMovingToHomeSignal, WorkerMovedToHomeSignal>();
    }
};

const ComponentType<ThrownCollectableState> thrownCollectableStateType;
const ComponentType<WorkerHomeSignalsInstaller> workerHomeSignalsInstallerType;

namespace {

using namespace testing;
using Fakes::WorkerBody;

/// A worker at home whose last way point has neighbours, some with objects attached.
class WorkerSideStepTest : public Fakes::AIWorkerTest {
protected:
    // The base is constructed first, with the installer that declares the two signals, so Record
    // can subscribe to them when the references below are initialised.
    WorkerSideStepTest()
        : AIWorkerTest({"SubLevelManagerInstaller", "AlignManagerInstaller", "ObjectHandlerSignalsInstaller",
                        "ObjectLevelInstaller", "WorkerHomeSignalsInstaller"}),
          _moving(Record<WorkerMovingToHomeSignal>()),
          _moved(Record<WorkerMovedToHomeSignal>()) {
        Body().Home = &ObjectAt(0).AddComponent<Testing::TestHome>();
        Get<WorkerManager>().RegisterWorker(Body());
        Body().LatestWayPoint = &WayPointAt({0, 0, 0});
    }

    static WayPoint& WayPointAt(Vector3 position) {
        SceneObject& object = SceneObject::Create("Way");
        object.SetPosition(position);
        return object.AddComponent<WayPoint>();
    }
    /// An object of one state, composed by the object installer: a thrown collectable, or a plain one.
    SceneObject& Attached(float height, bool isCollectable) {
        // The tree is built from a dormant root, so that the scope, the installer, the controller
        // and the child state with its settings are all in place before the object starts.
        SceneObject& object = Instantiate([&](SceneObject* parent) -> SceneObject& {
            SceneObject& root = SceneObject::CreateDormant("Attached", parent);
            root.AddComponent<Scope>();
            ComponentKind::Find("InteractableInstaller")->AddTo(root);
            root.AddComponent<StateController>();
            SceneObject& state = SceneObject::Create("State", &root);
            // The height goes on the state and not on the root, so a row's 2 or -2 is where the
            // state itself stands against a worker at height 0.
            state.SetPosition({0, height, 0});
            BaseState& kind = isCollectable ? static_cast<BaseState&>(state.AddComponent<ThrownCollectableState>())
                                            : state.AddComponent<BaseState>();
            kind.BalanceSettings = BalanceSettings{};
            return root;
        });
        Step();
        return object;
    }
    // Call this only when no side step is under way: a start without its end would fail the
    // expectation. The count runs on over all rows, so a caller compares it with an earlier value.
    size_t SideSteps() const {
        EXPECT_EQ(_moving.size(), _moved.size());
        return _moving.size();
    }

private:
    const std::vector<WorkerMovingToHomeSignal>& _moving;
    const std::vector<WorkerMovedToHomeSignal>& _moved;
};

TEST_F(WorkerSideStepTest, AWorkerStepsAsideFromACollectableAboveItBeforeItGoesHome) {
    struct Case {
        std::string Name;
        std::vector<std::vector<std::pair<float, bool>>> Neighbours;  ///< Each neighbour's objects: height, kind.
        int Aside;                                                    ///< The neighbour it steps to; -1 for none.
    };
    // In the first row the collectable hangs on neighbour 1, so the worker goes on to neighbour 2.
    // In the second row nothing follows neighbour 1, so it goes back to neighbour 0. In the fifth
    // row the plain object on neighbour 0 settles the matter, and the collectable on neighbour 1
    // is not considered.
    const std::vector<Case> cases{
        {"to the neighbour after it", {{}, {{2, true}}, {}}, 2},
        {"to the one before when it is the last", {{}, {{2, true}}}, 0},
        {"not from one below it", {{}, {{-2, true}}, {}}, -1},
        {"not from a plain object", {{}, {{2, false}}, {}}, -1},
        {"only the first neighbour with objects counts", {{{2, false}}, {{2, true}}, {}}, -1},
        {"not without a neighbour to step to", {{{2, true}}}, -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        std::vector<WayPoint*> neighbours;
        for (size_t index = 0; index < test.Neighbours.size(); ++index) {
            // Neighbours stand at X = index + 1, so none shares X = 0 with the last way point, and
            // the X of the first walk tells which one was chosen.
            WayPoint& neighbour = WayPointAt({static_cast<float>(index) + 1, 1, 0});
            for (const auto& [height, isCollectable] : test.Neighbours[index]) {
                neighbour.ConnectedSceneObjects.push_back(&Attached(height, isCollectable));
            }
            neighbours.push_back(&neighbour);
        }
        // The list is replaced, not extended, so the way points of earlier rows are no longer
        // linked from here.
        Body().LatestWayPoint->ConnectedWayPoints = neighbours;
        Body().Walks.clear();
        const size_t before = SideSteps();

        Resolve<WorkerController>(Body()).GoHomeTask(0);
        ASSERT_TRUE(StepUntil([&] { return Body().GetWorkerState() == EWorkerState::InBuilding; }, 20));

        // Stops the test before front() is called on an empty list.
        ASSERT_FALSE(Body().Walks.empty());
        if (test.Aside < 0) {
            EXPECT_EQ(SideSteps(), before);
            EXPECT_FLOAT_EQ(Body().Walks.front().X, 0);
        } else {
            EXPECT_EQ(SideSteps(), before + 1);
            // For Aside = 2 the first walk must lead to X = 3.
            EXPECT_FLOAT_EQ(Body().Walks.front().X, static_cast<float>(test.Aside) + 1);
        }
        // Without this the next row would begin with the worker still InBuilding, and the wait
        // above could end before it had walked at all.
        Body().Self().SetPosition({0, 0, 0});
        Body().Model().SetWorkerState(EWorkerState::Free);
    }
}

}  // namespace
}  // namespace Game
