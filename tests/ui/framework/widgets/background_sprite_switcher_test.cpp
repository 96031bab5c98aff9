/*
 * Checks that a widget swaps its designed sprite for one from the background service when the
 * loaded signal fires. A scripted service takes the place of the real one: the test puts a sprite
 * into it, fires the signal and compares sprite keys before and after.
 */
#include "ui/framework/widgets/texts/background_sprite_switcher.h"

#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/images/image.h"
#include "tests/app/game_test.h"

namespace Game {

/// Stands in for the live-ops service: a menu background arrives when the test says so.
class ScriptedBackgrounds final : public Service, public BackgroundSpriteManager {
public:
    Asset<Sprite> MenuBackgroundSprite() const override { return Menu; }
    Asset<Sprite> LoadingBackgroundSprite() const override { return {}; }

    Asset<Sprite> Menu;
};

class ScriptedBackgroundsInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<BackgroundSpriteLoadedSignal>();
        // One object answers to both types: to the interface that the service is known by, and to
        // its own class, through which the test sets Menu.
        container.Bind<ScriptedBackgrounds>().As<BackgroundSpriteManager, ScriptedBackgrounds>();
    }
};

// Makes the installer known by its name, which is how LoadInstallers asks for it.
const ComponentType<ScriptedBackgroundsInstaller> scriptedBackgroundsInstallerType;

namespace {

class BackgroundSpriteSwitcherTest : public Testing::GameTest {};

TEST_F(BackgroundSpriteSwitcherTest, ABackgroundIsReplacedWhenTheServiceDeliversOneForItsScreen) {
    DiContainer& container = LoadInstallers({"ScriptedBackgroundsInstaller"});
    SceneObject& root = container.Instantiate(Asset<Template>("widget_tests/backgrounds"));
    const auto spriteOf = [&](std::string_view name) {
        return root.Find(name)->RequireComponent<Image>().GetSprite().GetKey();
    };
    EXPECT_EQ(spriteOf("Menu"), "ui/panel");

    // The sprite has to be in place before the signal, which carries none itself.
    container.Resolve<ScriptedBackgrounds>().Menu = Asset<Sprite>("ui/card");
    Bus().Fire(BackgroundSpriteLoadedSignal{});

    EXPECT_EQ(spriteOf("Menu"), "ui/card");
    // The service has an empty asset for the loading screen, so that object keeps its designed
    // sprite.
    EXPECT_EQ(spriteOf("Loading"), "ui/panel");
    EXPECT_TRUE(HasLogged("BackgroundSpriteSet: Menu"));
}

}  // namespace
}  // namespace Game
