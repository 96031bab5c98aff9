#include <map>
#include <random>

#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/state_controller.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "map/workers/i_worker_manager.h"
#include "tests/level/play/play_test.h"
#include "tests/level/play/stock_ledger.h"
#include "workers/worker.h"

namespace Game {
namespace {

using Engine::SceneObject;

struct RandomPlay {
    int Level = 0;
    float TimeScale = 1;
    std::uint32_t Seed = 1;
    /// Leaves the level for the menu after this many steps, whatever is under way, and plays it again; 0 plays on.
    int LeaveAfter = 0;
};

/// What one interaction with each object of the levels gives, as their templates say.
const std::map<int, StockLedger::GiftTable> Gifts = {
    {0,
     {{"berry_bush", {{2, EResourceType::Food}}},
      {"woodpile", {{1, EResourceType::Wood}}},
      {"storehouse", {{2, EResourceType::Wood}}}}},
    {1, {{"woodpile", {{1, EResourceType::Wood}}}}},
};

/// The longest that a task or a worker's spell of work may take, in seconds of play; beyond it, it is stuck.
constexpr double StuckSeconds = 300;
constexpr int Steps = 200;

/// A player who taps at random: mostly orders, sometimes cancels, now and then the bare ground.
class RandomPlayTest : public Testing::PlayTest, public testing::WithParamInterface<RandomPlay> {
protected:
    void SetUp() override {
        Engine::Random::Seed(GetParam().Seed);
        _random.seed(GetParam().Seed);
    }

    void TearDown() override {
        Engine::Time::SetScale(1);
        PlayTest::TearDown();
    }

    void Start(bool isFirst) {
        if (isFirst) {
            Play(GetParam().Level);
        } else {
            Replay(GetParam().Level);
        }
        Engine::Time::SetScale(GetParam().TimeScale);
        _ledger = std::make_unique<StockLedger>(Bus(), *this, Get<IResourceManager>(), Gifts.at(GetParam().Level));
        _busySince.clear();
        _createdAt.clear();
    }

    /// In play and not held by a window: a time-out stops the level under the fail window.
    static bool IsPlaying() { return State() == GameState::Gameplay && !Get<GamePauseManager>().IsPaused(); }

    /// Play time, in seconds, as stepped frames.
    void PlayFor(double seconds) {
        const int frames = std::max(1, static_cast<int>(seconds / FrameSeconds / GetParam().TimeScale));
        for (int frame = 0; frame < frames && IsPlaying() && !HasFatalFailure(); ++frame) {
            Step();
            Check();
        }
    }

    /// After every frame: the stock never runs ahead of the rules, and nothing works for ever.
    void Check() {
        for (const EResourceType type : _ledger->Kinds()) {
            ASSERT_LE(Stock(type), _ledger->Expected(type)) << "More " << EnumName(type) << " than the rules give";
        }
        _ledger->EndFrame();
        const double now = Engine::Time::Scaled();
        for (const std::shared_ptr<Task>& task : Created()) {
            const double since = _createdAt.try_emplace(task.get(), now).first->second;
            if (std::ranges::find(Removed(), task) == Removed().end()) {
                ASSERT_LT(now - since, StuckSeconds) << "A task never ends";
            }
        }
        for (const IWorker* worker : Workers()) {
            const bool isBusy = worker->GetWorkerState() == EWorkerState::Busy;
            auto [since, isNew] = _busySince.try_emplace(worker, now);
            if (!isBusy) {
                since->second = now;
            }
            ASSERT_LT(now - since->second, StuckSeconds) << "A worker never rests";
        }
    }

    /// One move of the player: mostly an order, sometimes a cancel, now and then the ground.
    void RandomTap() {
        std::vector<SceneObject*> free;
        std::vector<SceneObject*> ordered;
        for (SceneObject* object : Level().Find("Objects")->GetChildren()) {
            if (!object->IsDestroyed() && object->IsActiveInHierarchy()) {
                const ITaskTarget& target = object->RequireComponent<StateController>();
                (Get<ITaskManager>().GetTaskForTarget(target) != nullptr ? ordered : free).push_back(object);
            }
        }
        const double roll = Uniform(0, 1);
        if (roll < 0.7 && !free.empty()) {
            Tap(Pick(free));
        } else if (roll < 0.9 && !ordered.empty()) {
            Tap(Pick(ordered));
        } else {
            TapGround({Uniform(-10, 10), Uniform(-5, 5)});
        }
    }

    SceneObject& Pick(const std::vector<SceneObject*>& objects) {
        return *objects[std::uniform_int_distribution<size_t>(0, objects.size() - 1)(_random)];
    }

    /// The taps have stopped: everything under way ends, and the stock then is exactly what the rules say.
    void Settle() {
        PlayFor(StuckSeconds);
        if (!IsPlaying()) {
            return;
        }
        for (const IWorker* worker : Workers()) {
            EXPECT_NE(worker->GetWorkerState(), EWorkerState::Busy);
            EXPECT_FALSE(worker->IsContainsResources());
        }
        EXPECT_EQ(Created().size(), Removed().size()) << "Tasks are left in the queue";
        for (const EResourceType type : _ledger->Kinds()) {
            EXPECT_EQ(Stock(type), _ledger->Expected(type)) << EnumName(type) << " was lost";
        }
    }

    float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(_random); }

    std::mt19937 _random;
    std::unique_ptr<StockLedger> _ledger;
    std::map<const IWorker*, double> _busySince;
    std::map<const Task*, double> _createdAt;
};

TEST_P(RandomPlayTest, TapsAndCancelsAtRandomNeitherMakeNorLoseResourcesNorLeaveAnythingStuck) {
    Start(true);
    for (int step = 1; step <= Steps && !HasFatalFailure(); ++step) {
        if (State() != GameState::Gameplay) {
            // Won or lost: the next game of the same level.
            Start(false);
        }
        if (step == GetParam().LeaveAfter) {
            // Back to the menu, whatever is under way, and in again.
            Get<GameManager>().ChangeState(GameState::Menu);
            StepSeconds(2);
            Start(false);
        }
        RandomTap();
        PlayFor(Uniform(0.2f, 4));
        // Now and then the player waits until everything has come home.
        if (step % 60 == 0) {
            Settle();
        }
    }
    Settle();
}

INSTANTIATE_TEST_SUITE_P(Levels, RandomPlayTest,
                         testing::Values(RandomPlay{.Level = 0, .Seed = 7}, RandomPlay{.Level = 1, .Seed = 11},
                                         RandomPlay{.Level = 0, .TimeScale = 50, .Seed = 13},
                                         RandomPlay{.Level = 1, .TimeScale = 50, .Seed = 17},
                                         RandomPlay{.Level = 0, .Seed = 19, .LeaveAfter = 40},
                                         RandomPlay{.Level = 1, .TimeScale = 50, .Seed = 23, .LeaveAfter = 60}),
                         [](const testing::TestParamInfo<RandomPlay>& info) {
                             const RandomPlay& play = info.param;
                             return Format("Level{0}AtScale{1}{2}", play.Level, play.TimeScale,
                                           play.LeaveAfter > 0 ? "LeftHalfWay" : "");
                         });

}  // namespace
}  // namespace Game
