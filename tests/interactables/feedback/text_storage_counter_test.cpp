/*
 * Checks the number a storage counter shows on a forward object in both of its count modes. The
 * helper spawns a row with the mode written into its counter's installer, and the test compares
 * the text of two such rows, one for each mode, before and after they reach their last state.
 */
#include "interactables/feedback/counters/text_storage_counter.h"

#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "engine/data/json.h"
#include "engine/text/text.h"
#include "tests/interactables/kinds/map_kind_test.h"

namespace Game::Fakes {
namespace {

class TextStorageCounterTest : public MapKindTest {
protected:
    /// The row of five looks on its third, counting in the mode of the test.
    StateController& Row(TextStorageCounter::ECountMode mode) {
        StateController& row = Spawn("tests/give_row", 1, [mode](SceneObject& object) {
            auto* installer = object.Find("Counter")->GetComponent<Installer>();
            ReadJson(*installer,
                     Json::Parse(mode == TextStorageCounter::ECountMode::Stacks ? R"({"CountMode": "Stacks"})"
                                                                                : R"({"CountMode": "Resources"})"));
        });
        Step();
        return row;
    }

    static std::string Shown(const StateController& row) {
        return row.Object().FindDescendant("Number")->RequireComponent<Text>().GetText();
    }
};

TEST_F(TextStorageCounterTest, AForwardObjectCountsWhatTheStatesAheadStillGiveAndNothingOnItsLast) {
    StateController& units = Row(TextStorageCounter::ECountMode::Resources);
    StateController& portions = Row(TextStorageCounter::ECountMode::Stacks);
    // The same row under two measures: six units of resources, but only two stacks.
    EXPECT_EQ(Shown(units), "6");
    EXPECT_EQ(Shown(portions), "2");

    // Index 4 is the last of the five states, with none ahead of it, so both modes fall to zero.
    units.SetState(4);
    portions.SetState(4);
    EXPECT_EQ(Shown(units), "0");
    EXPECT_EQ(Shown(portions), "0");
}

}  // namespace
}  // namespace Game::Fakes
