#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "ui/framework/canvas/ui_global_canvas.h"
#include "ui/framework/windows/window_binding.h"
#include "ui/menu/tutorial/menu_attention.h"
#include "ui/menu/tutorial/menu_tutorial_manager.h"
#include "ui/menu/tutorial/menu_tutorial_window.h"

namespace Game {

/// The menu tutorials' queue and overlay, for the whole run: the menu and the levels share them; and what the windows
/// that the menu opens by itself wait for.
class MenuTutorialInstaller final : public Installer {
public:
    Asset<Template> MenuTutorialWindowTemplate;

    void Describe(Fields& fields) override { fields("MenuTutorialWindow", MenuTutorialWindowTemplate); }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<TutorialCompleteSignal>();
        container.Bind<MenuTutorialManager>();
        container.Bind<MenuAttention>();
        BindWindow<MenuTutorialWindow, UIGlobalCanvas>(container, MenuTutorialWindowTemplate, "UI2022/Windows/Common");
    }
};

const ComponentType<MenuTutorialInstaller> menuTutorialInstallerType;

}  // namespace Game
