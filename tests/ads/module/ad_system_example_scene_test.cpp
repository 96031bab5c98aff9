/*
 * Loads the example scene on top of the running menu and compares its text lines with the module's
 * state, then checks the handler's log level filter without any scene.
 */
#include "ads/common/ad_common_settings.h"
#include "ads/module/example/ad_system_example_scene_handler.h"
#include "engine/assets/templates/scene_loading.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "tests/app/game_test.h"

namespace Torvane {
namespace {

class AdSystemExampleSceneTest : public ::Testing::GameTest {
protected:
    Engine::Scene* Scene = nullptr;

    // Searches the scene's roots for the handler, inactive objects included, and then looks below
    // the handler's object for the named text. A missing handler or line gives an empty string, so
    // the expectation fails with a readable difference.
    std::string Line(const std::string& name) {
        AdSystemExampleSceneHandler* handler = nullptr;
        for (Engine::SceneObject* root : Scene->Roots) {
            handler = handler ? handler
                              : root->GetComponentInChildren<AdSystemExampleSceneHandler>(Engine::Inactive::Include);
        }
        Engine::SceneObject* line = handler ? handler->Object().FindDescendant(name) : nullptr;
        return line ? line->GetComponent<Engine::Text>()->GetText() : "";
    }
};

TEST_F(AdSystemExampleSceneTest, TheSceneShowsTheModulesStateFromItsShippedConfiguration) {
    LoadProject();
    SettleInTheMenu();
    // Scene has to be set before Line is called, because Line walks its roots.
    Scene = &Engine::Scenes::Load("ad_module_example", Engine::LoadMode::Additive);
    StepSeconds(1);
    EXPECT_EQ(Line("ConfigType"), "Config type = 'local'");
    EXPECT_EQ(Line("ConfigVersion"), "Config version = 'embedded-1'");
    EXPECT_EQ(Line("TotalAdInterstitialWatchedCount"), "TotalAdInterstitialWatchedCount = 0");
    // Nobody serves the remote configuration here, but the scene's window loads from its default template.
    for (const std::string& error : TakeErrors()) {
        EXPECT_EQ(error.find("no window template"), std::string::npos) << error;
    }
}

TEST(AdSystemExampleSceneHandlerTest, ALogLinePassesWhenItsLevelIsAtMostTheSceneMinimum) {
    // A larger minimum lets more through: 2 passes Warning and stops Log, while 0 stops Warning as
    // well.
    EXPECT_TRUE(AdSystemExampleSceneHandler::PassesLogLevel(LogType::Error, 2));
    EXPECT_TRUE(AdSystemExampleSceneHandler::PassesLogLevel(LogType::Warning, 2));
    EXPECT_FALSE(AdSystemExampleSceneHandler::PassesLogLevel(LogType::Log, 2));
    EXPECT_FALSE(AdSystemExampleSceneHandler::PassesLogLevel(LogType::Warning, 0));
}

}  // namespace
}  // namespace Torvane
