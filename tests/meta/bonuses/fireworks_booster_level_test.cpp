#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "level/goals/goal_target.h"
#include "meta/bonuses/bonus_signals.h"
#include "meta/boosters/booster.h"
#include "meta/boosters/booster_manager.h"
#include "tests/level/authoring/level_test.h"

namespace Game {
namespace {

using namespace testing;

/// A shipped level, and the objects that the pre-level fireworks must strike there.
struct StrikeLevel {
    int Level = 0;
    std::vector<std::string> Struck;
};

void PrintTo(const StrikeLevel& level, std::ostream* out) {
    *out << "level " << level.Level + 1;
}

/// The pre-level fireworks chosen before a shipped level, as the briefing leaves it: paid for at the start, and
/// staged while the level opens.
class FireworksBoosterLevelTest : public Testing::LevelTest, public WithParamInterface<StrikeLevel> {};

TEST_P(FireworksBoosterLevelTest, TheBoosterStrikesTheLevelsOwnObjectsAndSparesThoseThatItsGoalsName) {
    LoadProject();
    SettleInTheMenu();
    BoosterManager& boosters = Get<BoosterManager>();
    const std::shared_ptr<IBooster> booster = boosters.GetBooster(BoosterType::FireworksStrikeBooster);
    ASSERT_NE(booster, nullptr);
    const int count = boosters.GetBoosterCount(BoosterType::FireworksStrikeBooster);
    ASSERT_GT(count, 0);
    booster->SetSelected(true);
    const auto& hits = Record<BonusAppliedSignal>();

    PlayLevel(GetParam().Level);
    ASSERT_TRUE(StepUntil([&] { return hits.size() >= GetParam().Struck.size(); }, 10)) << "the rockets fell short";

    EXPECT_EQ(boosters.GetBoosterCount(BoosterType::FireworksStrikeBooster), count - 1);
    EXPECT_THAT(TakeErrors(), Not(Contains(HasSubstr("NO TARGETS FOUND"))));
    std::vector<std::string> struck;
    for (const BonusAppliedSignal& hit : hits) {
        ASSERT_EQ(hit.Type, BonusType::FireworksStrikeBonus);
        struck.push_back(hit.Target->GetName());
        // An object that a goal names by its tag is the goal's work, which a rocket must not do before play.
        const auto* target = hit.Target->GetComponent<IGoalTarget>();
        EXPECT_TRUE(target == nullptr || target->GetGoalTag().empty()) << struck.back() << " belongs to a goal";
    }
    EXPECT_THAT(struck, UnorderedElementsAreArray(GetParam().Struck));
}

// The thirty-first level also asks for wood to be collected, a goal that names no object: every untagged object counts
// towards it, and still the bushes and the rockfall are the strike's. The tenth level's goals all name their objects,
// its rocks and cogs, and the strike takes the rest.
INSTANTIATE_TEST_SUITE_P(Levels, FireworksBoosterLevelTest,
                         Values(StrikeLevel{.Level = 30, .Struck = {"berry_bush", "berry_bush_2", "rockfall"}},
                                StrikeLevel{.Level = 9, .Struck = {"berry_bush", "berry_bush_2", "fence"}}));

}  // namespace
}  // namespace Game
