#include <gmock/gmock.h>

#include "interactables/kinds/production/resource_building.h"
#include "interactables/kinds/production/resource_provider_state.h"
#include "level/feedback/producing_signals.h"
#include "tests/interactables/kinds/kind_test.h"

namespace Game {
namespace {

using Testing::KindTest;

TEST_F(KindTest, ASawmillGivesABatchOnEntryAndThenOnePerPeriod) {
    auto& sawmill = Spawn<ResourceBuilding>("objects/production/sawmill", {2, 0, 0});
    EXPECT_EQ(Stock(EResourceType::Wood), 1);

    StepSeconds(9.9);
    EXPECT_EQ(Stock(EResourceType::Wood), 1);
    StepSeconds(0.2);
    EXPECT_EQ(Stock(EResourceType::Wood), 2);
    EXPECT_EQ(sawmill.GetCurrentStateIndex(), 0);
}

}  // namespace
}  // namespace Game
