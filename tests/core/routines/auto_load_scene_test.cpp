/*
 * Loads the starting scene and checks its label, its empty bar and the trace of its target, then
 * waits for the target to replace it.
 */
#include "core/routines/auto_load_scene.h"

#include "engine/assets/templates/scene_loading.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using AutoLoadSceneTest = Testing::GameTest;

TEST_F(AutoLoadSceneTest, ShowsTheFirstListedLanguageAndLoadsTheNextSceneAfterHalfASecond) {
    Scenes::Load("auto_load");
    const auto* label = Scenes::Find("Label")->GetComponent<Engine::Text>();
    EXPECT_EQ(label->GetText(), "Загрузка...");
    EXPECT_EQ(Scenes::Find("Bar")->GetComponent<Engine::Image>()->GetFillAmount(), 0);
    EXPECT_TRUE(HasLogged("Auto load scene: auto_load_target"));

    StepSeconds(0.4);
    EXPECT_EQ(Scenes::Find("Arrived"), nullptr);
    // Nothing has arrived at 0.4 seconds. The load may need some frames beyond the half second, so
    // the arrival is polled for up to one more second.
    EXPECT_TRUE(StepUntil([] { return Scenes::Find("Arrived") != nullptr; }, 1));
    EXPECT_EQ(Scenes::FindScene("auto_load"), nullptr);
}

}  // namespace
}  // namespace Game
