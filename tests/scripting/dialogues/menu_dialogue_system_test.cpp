/*
 * Looks up dialogues in small hand-made tables and checks which id comes back for a level,
 * condition, group and level type. Each row runs one lookup against the same system, and an empty
 * expected id stands for a lookup that must fail.
 */
#include "scripting/dialogues/menu_dialogue_system.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

using enum MenuDialogueCondition;

TEST(MenuDialogueSystemTest, EachGroupReadsItsOwnTableAndTheEventsLevelsStandApart) {
    MenuDialogueTables tables;
    tables.Dialogues = {
        {.Id = "a_before", .Level = 3},
        {.Id = "a_after", .Level = 3, .Condition = AfterLevel},
        {.Id = "a_event", .Level = 3, .LevelType = EEventLevelType::Halloween, .Condition = AfterLevel}};
    tables.DialoguesC = {{.Id = "c_after", .Level = 3, .Condition = AfterLevel}};
    const MenuDialogueSystem system(tables);

    struct Case {
        int Level;
        MenuDialogueCondition Condition;
        GameLevelGroup Group;
        ELevelType Type;
        const char* Expected;
    };
    // Group C has nothing before level 3 and gets nothing, although group A has an entry there, so
    // one table does not fill in for the other. The group value 7 reads the first table, and
    // Strike5, which no entry names, gets the ordinary one.
    const Case cases[] = {
        {3, BeforeLevel, GameLevelGroup::A, ELevelType::Current, "a_before"},
        {3, AfterLevel, GameLevelGroup::A, ELevelType::Current, "a_after"},
        {3, AfterLevel, GameLevelGroup::C, ELevelType::Current, "c_after"},
        {3, AfterLevel, GameLevelGroup::A, ELevelType::Halloween, "a_event"},
        {3, AfterLevel, GameLevelGroup::A, ELevelType::Strike5, "a_after"},
        {3, BeforeLevel, GameLevelGroup::C, ELevelType::Current, ""},
        {4, BeforeLevel, GameLevelGroup::A, ELevelType::Current, ""},
        {3, AfterLevel, static_cast<GameLevelGroup>(7), ELevelType::Current, "a_after"},
    };
    for (const Case& item : cases) {
        // Filled beforehand, so a failed lookup passes only if it empties the id.
        std::string id = "stale";
        const bool found = system.TryGetDialogue(item.Level, item.Condition, item.Group, id, item.Type);
        EXPECT_EQ(id, item.Expected) << "level " << item.Level << ", group " << static_cast<int>(item.Group);
        EXPECT_EQ(found, !id.empty());
    }
}

}  // namespace
}  // namespace Game
