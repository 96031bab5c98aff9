#include "meta/event_items/event_level_handler.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

TEST(EventLevelHandlerTest, ALevelGetsTheWholeItemsAndOneMoreByTheChanceOfTheFraction) {
    struct Case {
        float Probability;
        float Random;
        int Expected;
    };
    const Case cases[] = {
        {2.4f, 0.9f, 2},           {2.4f, 0.4f, 3}, {2.4f, 0.f, 3}, {3.f, 0.f, 3},      {5.f, 1.f, 5}, {0.5f, 0.6f, 0},
        {0.5f, 0.5f, 1},           {0.f, 0.f, 0},   {-2.f, 0.f, 0}, {3.00001f, 0.f, 3}, {NAN, 0.f, 0}, {INFINITY, 0, 0},
        {1e12f, 0.9f, 2147483646},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(EventLevelHandler::CountItems(each.Probability, each.Random), each.Expected)
            << each.Probability << " at " << each.Random;
    }
}

TEST(EventLevelHandlerTest, EvidenceLiesOnTheLevelsThatCloseEachStepOfTheRun) {
    std::vector<int> withEvidence;
    for (int level = 0; level < 20; ++level) {
        if (EventLevelHandler::IsEvidenceLevel(level, 20, 5)) {
            withEvidence.push_back(level);
        }
    }
    EXPECT_THAT(withEvidence, testing::ElementsAre(3, 7, 11, 15, 19));
    // A new event of three pieces on its list of nine, by the levels' numbers; never the first level.
    EXPECT_TRUE(EventLevelHandler::IsEvidenceLevel(2, 9, 3));
    EXPECT_TRUE(EventLevelHandler::IsEvidenceLevel(8, 9, 3));
    EXPECT_FALSE(EventLevelHandler::IsEvidenceLevel(0, 3, 3)) << "the first level is never one";
    EXPECT_FALSE(EventLevelHandler::IsEvidenceLevel(4, 2, 3)) << "fewer levels than pieces give no step";
    EXPECT_FALSE(EventLevelHandler::IsEvidenceLevel(4, 9, 0)) << "an event without pieces";
}

}  // namespace
}  // namespace Game
