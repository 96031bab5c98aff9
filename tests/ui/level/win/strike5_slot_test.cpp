/*
 * Builds the slot from its template and checks that SetLevel marks the levels below the given
 * number as won, that level as being played and the later ones as still to come.
 */
#include "ui/level/win/strike5_slot.h"

#include <gmock/gmock.h>

#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/data/format.h"
#include "engine/scene/scene_object.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

class Strike5SlotTest : public Testing::GameTest {
protected:
    void SetUp() override {
        LoadProject();
        Root = &GetContainer().Instantiate(Asset<Template>("win_tests/strike5_slot"));
    }

    /// "D" for a level won, "A" for the one being played, "U" for one still to come.
    std::string Shown() const {
        std::string marks;
        for (int level = 0; level < 5; ++level) {
            for (const char* mark : {"Done", "Active", "Unactive"}) {
                // Every active mark adds its letter, so a level with two marks makes the string
                // too long, and one with none makes it too short.
                if (Root->Find(Format("L{0}/{1}", level, mark))->IsActiveSelf()) {
                    marks += mark[0];
                }
            }
        }
        return marks;
    }

    SceneObject* Root = nullptr;
};

TEST_F(Strike5SlotTest, MarksTheLevelsWonThePlayedOneAndThoseToCome) {
    Strike5Slot& slot = Root->RequireComponent<Strike5Slot>();
    // One slot serves all the cases, so each call must also clear the marks of the last. The
    // levels run from 0 to 4, so 5 means that all are won and none is being played.
    for (const auto& [current, expected] :
         std::vector<std::pair<int, std::string>>{{0, "AUUUU"}, {2, "DDAUU"}, {4, "DDDDA"}, {5, "DDDDD"}}) {
        slot.SetLevel(current);
        EXPECT_EQ(Shown(), expected) << current;
    }
}

}  // namespace
}  // namespace Game
