/*
 * Feeds small ini texts straight to GoalDefinition::Parse and checks the fields that come back,
 * with no level or scene running. A missing type key gives no definition at all, while a type that
 * is not an exact kind still gives one, of kind Unknown.
 */
#include "level/goals/goal_definition.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

using Kind = GoalDefinition::EKind;

TEST(GoalDefinitionTest, ReadsTheKeysOfOneIniSection) {
    const auto definition = GoalDefinition::Parse(
        "  type = count\n; a comment\nresource = wood\ncount = 10\nicon = \" goal_wood \"\nmultiplier = BIG\n"
        "hidden = True\nguids = logs, ,rocks");
    ASSERT_TRUE(definition);
    EXPECT_EQ(definition->Kind, Kind::Count);
    EXPECT_EQ(definition->ParseResource(), EResourceType::Wood);
    EXPECT_EQ(definition->Count, "10");
    EXPECT_EQ(definition->Icon, "goal_wood");
    EXPECT_EQ(definition->Multiplier, EGoalMultiplier::Big);
    EXPECT_TRUE(definition->Hidden);
    // The blank between the two commas stays as an empty tag, so three entries come back and not
    // two.
    EXPECT_EQ(GoalDefinition::SplitTags(definition->Guids), (std::vector<std::string>{"logs", "", "rocks"}));
}

TEST(GoalDefinitionTest, OnlyTheExactKindsNameAGoalAndNoTypeEndsTheList) {
    struct Case {
        const char* Text;
        std::optional<Kind> Expected;
    };
    for (const Case& test : {
             Case{"type=event\nevent=door_open\ncount=3", Kind::Event},
             Case{"type = task", Kind::Task},
             Case{"type=Event", Kind::Unknown},
             Case{"type=", Kind::Unknown},
             Case{"event=door_open", std::nullopt},
         }) {
        const auto definition = GoalDefinition::Parse(test.Text);
        // A missing definition becomes nullopt, so one comparison covers both outcomes, and the
        // printed text tells which case failed.
        EXPECT_EQ(definition ? std::optional(definition->Kind) : std::nullopt, test.Expected) << test.Text;
    }
}

TEST(GoalDefinitionTest, UnreadableValuesFallBack) {
    const auto definition = GoalDefinition::Parse("type=event\ncount=many\nhidden=yes\nmultiplier=huge");
    ASSERT_TRUE(definition);
    EXPECT_EQ(definition->EventCount, 0);
    EXPECT_FALSE(definition->Hidden);
    EXPECT_FALSE(definition->Multiplier);
    // An unreadable multiplier leaves the field empty, but an absent one gives Small.
    EXPECT_EQ(GoalDefinition::Parse("type=task")->Multiplier, EGoalMultiplier::Small);
}

}  // namespace
}  // namespace Game
