/*
 * Drives the ad network's example scene through its buttons and reads the result from its labels.
 * The project is loaded first, then the scene, and a few steps let its handler build the
 * interface. Choosing a platform hides the platform list and fills the screen that the later
 * presses and label checks rely on.
 */
#include "ads/network/ad_network_example_scene_handler.h"
#include "engine/assets/templates/scene_loading.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "tests/app/game_test.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"

namespace Torvane {
namespace {

using namespace testing;

class AdNetworkExampleSceneTest : public Testing::GameTest {
protected:
    // Paths start below the last root of the active scene.
    static Engine::SceneObject& Find(std::string_view path) {
        Engine::SceneObject* object = Engine::Scenes::GetActive().Roots.back()->Find(path);
        EXPECT_TRUE(object) << path;
        return *object;
    }

    // Invokes the click event directly, so neither pointer input nor the button's position on
    // screen matters.
    static void Press(std::string_view path) { Find(path).GetComponent<Game::UIButton2022>()->onClick.Invoke(); }

    static std::string TextOf(std::string_view path) { return Find(path).GetComponent<Engine::Text>()->GetText(); }
};

TEST_F(AdNetworkExampleSceneTest, APlatformButtonBuildsTheNetworkAndTheScreenShowsItsState) {
    LoadProject();
    Engine::Scenes::Load("ad_network_example");
    Step(2);
    // One button without a platform, then one for each platform of the app table.
    const std::vector<Engine::SceneObject*>& platforms = Find("Interface/Platforms/Content").GetChildren();
    // One without a platform plus QA, Android and IOS makes four; a new platform in the app table
    // changes this count.
    ASSERT_THAT(platforms, SizeIs(4));
    EXPECT_FALSE(Find("Interface/Initialized").IsActiveSelf());

    // The first button has no platform, so the network it builds has no app config and stays not
    // ready.
    platforms.front()->GetComponent<Game::UIButton2022>()->onClick.Invoke();
    Step(2);
    EXPECT_FALSE(Find("Interface/Platforms").IsActiveSelf());
    EXPECT_EQ(TextOf("Interface/Initialized/Content/Ready"), "IsReadyToUse = False");
    EXPECT_EQ(TextOf("Interface/Initialized/Content/TestModeLabel"), "TestMode = True");
    Press("Interface/Initialized/Content/Debug/DebugMode");
    Press("Interface/Initialized/Content/Ads/Rewarded");
    Press("Interface/Initialized/Content/Events/Dlc");
    Step(2);
    EXPECT_EQ(TextOf("Interface/Initialized/Content/DebugModeLabel"), "DebugMode = True");
    // The shows of a network without a platform end at once, and nothing that the buttons do is an error.
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace Torvane
