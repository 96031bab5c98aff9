#include <algorithm>

#include <gmock/gmock.h>

#include "devtools/mode/dev_mode_signals.h"
#include "interactables/framework/state_controller.h"
#include "level/states/game_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"
#include "tests/interactables/homes/home_play_test.h"

namespace Game {
namespace {

using namespace testing;

/// One map of the special workers: their homes and the objects that only they work, set down in the fifth level in
/// place of its tinker's hut, its far woodpile, its apple tree and its crate of drink.
struct SpecialMap {
    std::string Name;
    std::string Hut;
    std::string Woodpile;
    std::string AppleTree;
    std::string Crate;
    /// The objects of the special workers, which the bot must see through to their end.
    std::vector<std::string> Jobs;
    /// The homes that the bot must wake, feed or open for them.
    std::vector<std::string> Homes;
};

void PrintTo(const SpecialMap& map, std::ostream* out) {
    *out << map.Name;
}

class SpecialWorkersBotTest : public HomePlayTest, public WithParamInterface<SpecialMap> {};

/// A job is through once its object is gone or, like the watered and harvested field, rests in its last state.
bool IsThrough(const Weak<StateController>& job) {
    const StateController* standing = job.Get();
    return standing == nullptr ||
           (standing->GetCurrentStateIndex() == standing->GetStatesCount() - 1 && !standing->IsInteractable());
}

TEST_P(SpecialWorkersBotTest, TheBotWakesAndFeedsTheHomesAndSeesEveryJobOfTheirWorkersThrough) {
    const SpecialMap& map = GetParam();
    // The jobs first: a hungry dinosaur gets hungry only for the objects of its kind that stand when it first shows.
    Replace("woodpile_2", map.Woodpile, "far_job");
    Replace("drink_crate", map.Crate, "crate_spot");
    Replace("tinker_hut", map.Hut, "hut");
    Replace("apple_tree", map.AppleTree, "tree_spot");
    std::vector<Weak<StateController>> jobs;
    for (const std::string& name : map.Jobs) {
        jobs.emplace_back(&Object(name).RequireComponent<StateController>());
    }

    const auto& created = Record<TaskCreatedSignal>();
    Bus().Fire(DevModeCommandSignal{ECommand::Autoplay, std::nullopt});
    const bool isThrough = StepUntil([&jobs] { return std::ranges::all_of(jobs, IsThrough); }, 150);
    EXPECT_TRUE(isThrough);
    EXPECT_EQ(Get<GameManager>().GetCurrentState(), GameState::Gameplay) << "the jobs were done in play";
    for (const std::string& home : map.Homes) {
        const ITaskTarget* target = &Object(home).RequireComponent<StateController>();
        EXPECT_TRUE(std::ranges::any_of(created, [target](const TaskCreatedSignal& signal) {
            return signal.Task->GetTarget() == target && signal.Task->GetStatus() == ETaskStatus::Done;
        })) << home;
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, SpecialWorkersBotTest,
                         Values(SpecialMap{.Name = "DenAndGeyser",
                                           .Hut = "objects/homes/dinosaur_den",
                                           .Woodpile = "tests/dino_rocks",
                                           .AppleTree = "objects/geyser",
                                           .Crate = "objects/sources/thirsty_field",
                                           .Jobs = {"far_job", "crate_spot"},
                                           .Homes = {"hut", "tree_spot"}},
                                SpecialMap{.Name = "LodgeAndPen",
                                           .Hut = "objects/homes/kangaroo_lodge",
                                           .Woodpile = "tests/roo_parcels",
                                           .AppleTree = "objects/homes/dinosaur_pen",
                                           .Crate = "tests/dino_crate",
                                           .Jobs = {"far_job", "crate_spot"},
                                           .Homes = {"hut"}}),
                         [](const TestParamInfo<SpecialMap>& info) { return info.param.Name; });

}  // namespace
}  // namespace Game
