/*
 * Checks that fields absent from the JSON keep their defaults, and that a radius given as zero
 * stays zero instead of falling back to 0.5.
 */
#include "map/input/input_manager_settings.h"

#include "engine/data/enum.h"
#include "engine/data/fields.h"
#include "engine/data/json.h"
#include "map/input/i_input_manager.h"
#include "map/input/input_provider.h"
#include "map/input/input_signals.h"
#include "map/input/input_ui_signals.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

class InputManagerSettingsTest : public Testing::EngineTest {};

TEST_F(InputManagerSettingsTest, ReadsItsDefaultsAndTurnsThePickCircleOff) {
    const auto defaults = FromJson<InputManagerSettings>(Json::Parse("{}"));
    const auto narrow = FromJson<InputManagerSettings>(Json::Parse(R"({"RaycastRadius": 0})"));

    EXPECT_EQ(defaults.RaycastRadius, 0.5f);
    EXPECT_EQ(defaults.RaycastDropRadius, 2);
    EXPECT_EQ(narrow.RaycastRadius, 0);
    // Turning the pick circle off leaves the drop radius at its default.
    EXPECT_EQ(narrow.RaycastDropRadius, 2);
    EXPECT_EQ(EnumName(EInputType::Worker), "Worker");
}

}  // namespace
}  // namespace Game
