#include <algorithm>

#include <gmock/gmock.h>

#include "devtools/mode/dev_mode_signals.h"
#include "interactables/framework/state_controller.h"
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
};

void PrintTo(const SpecialMap& map, std::ostream* out) {
    *out << map.Name;
}

class SpecialWorkersBotTest : public HomePlayTest, public WithParamInterface<SpecialMap> {};

/// A job is through once its object is gone or, like the watered and harvested field, rests in its last state.
bool IsThrough(const StateController& job) {
    return job.IsDestroyed() || (job.GetCurrentStateIndex() == job.GetStatesCount() - 1 && !job.IsInteractable());
}

TEST_P(SpecialWorkersBotTest, TheBotWakesAndFeedsTheHomesAndSeesEveryJobOfTheirWorkersThrough) {
    const SpecialMap& map = GetParam();
    Replace("tinker_hut", map.Hut, "hut");
    Replace("woodpile_2", map.Woodpile, "far_job");
    Replace("apple_tree", map.AppleTree, "tree_spot");
    Replace("drink_crate", map.Crate, "crate_spot");
    std::vector<StateController*> jobs;
    for (const std::string& name : map.Jobs) {
        jobs.push_back(&Object(name).RequireComponent<StateController>());
    }

    Bus().Fire(DevModeCommandSignal{ECommand::Autoplay, std::nullopt});
    const bool isThrough = StepUntil(
        [&jobs] { return std::ranges::all_of(jobs, [](StateController* job) { return IsThrough(*job); }); }, 150);
    EXPECT_TRUE(isThrough);
}

INSTANTIATE_TEST_SUITE_P(Maps, SpecialWorkersBotTest,
                         Values(SpecialMap{.Name = "DenAndGeyser",
                                           .Hut = "objects/homes/dinosaur_den",
                                           .Woodpile = "tests/dino_rocks",
                                           .AppleTree = "objects/geyser",
                                           .Crate = "objects/sources/thirsty_field",
                                           .Jobs = {"far_job", "crate_spot"}},
                                SpecialMap{.Name = "LodgeAndPen",
                                           .Hut = "objects/homes/kangaroo_lodge",
                                           .Woodpile = "tests/roo_parcels",
                                           .AppleTree = "objects/homes/dinosaur_pen",
                                           .Crate = "tests/dino_crate",
                                           .Jobs = {"far_job", "crate_spot"}}),
                         [](const TestParamInfo<SpecialMap>& info) { return info.param.Name; });

}  // namespace
}  // namespace Game
