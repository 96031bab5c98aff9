/*
 * Checks how the service panel numbers a level and how it moves off the screen and back. The
 * number comes from a static function, so a table of cases covers it without a level. The second
 * half plays the first level and reads the label and position from the live panel.
 */
#include "ui/level/panels/service_panel.h"

#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/level/authoring/level_test.h"

namespace Game {
namespace {

using namespace testing;

TEST(ServicePanelTest, NumbersTheLevelByItsSequence) {
    struct Case {
        ELevelType Type;
        int SavedCurrentLevel;
        std::optional<int> EventLevelIndex;
        int Expected;
    };
    // Current gives the saved level plus one and ignores the event index: 7 with index 3 is still
    // 8. Previous gives the saved level itself and Random gives -1. The two event types use their
    // index plus one, so 3 becomes 4, and fall back to 2 without an index. The type cast from 9
    // gives 1.
    const Case cases[] = {
        {ELevelType::Current, 0, {}, 1}, {ELevelType::Current, 7, 3, 8},   {ELevelType::Previous, 5, {}, 5},
        {ELevelType::Random, 5, {}, -1}, {ELevelType::Strike5, 5, {}, 2},  {ELevelType::Halloween, 9, {}, 2},
        {ELevelType::Strike5, 5, 0, 1},  {ELevelType::Halloween, 9, 3, 4}, {static_cast<ELevelType>(9), 5, {}, 1},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(ServicePanel::GetCurrentLevelNumber(each.Type, each.SavedCurrentLevel, each.EventLevelIndex),
                  each.Expected)
            << static_cast<int>(each.Type) << " " << each.SavedCurrentLevel;
    }
}

class ServicePanelLevelTest : public Testing::LevelTest {
protected:
    static const Engine::Text& Number() {
        return *Get<ServicePanel>().Object().Find("Pill/Number")->GetComponent<Engine::Text>();
    }
};

TEST_F(ServicePanelLevelTest, ShowsTheFirstLevelAsOneAndSlidesOutOfTheScreen) {
    PlayLevel(0);
    Step(2);
    EXPECT_EQ(Number().GetText(), "1");
    EXPECT_TRUE(Number().Object().IsActiveInHierarchy());

    const Vector3 shown = Get<ServicePanel>().Object().GetLocalPosition();
    // Without animation the panel must already be more than 50 units lower on the very next read,
    // with no frame stepped between. The animated return needs time, and after 1.1 seconds it must
    // land exactly on the starting height.
    Get<ServicePanel>().SetVisibility(false, false);
    EXPECT_FALSE(Get<ServicePanel>().IsVisible());
    EXPECT_LT(Get<ServicePanel>().Object().GetLocalPosition().Y, shown.Y - 50);
    Get<ServicePanel>().SetVisibility(true, true);
    StepSeconds(1.1f);
    EXPECT_EQ(Get<ServicePanel>().Object().GetLocalPosition().Y, shown.Y);
}

}  // namespace
}  // namespace Game
