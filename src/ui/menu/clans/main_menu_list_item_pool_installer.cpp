#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "ui/menu/clans/main_menu_list_item.h"

namespace Game {

/// The pool of the clan windows' rows, for the whole run: one pool lends rows to every list of those windows. The rows
/// wait under the installer, out of sight; a list gives all its rows back before its scene unloads, or they would go
/// with the scene.
///
///     MainMenuListItemPoolInstaller: {ListItem: clans/list_item}
class MainMenuListItemPoolInstaller final : public Installer {
public:
    Asset<Template> ListItemTemplate{"clans/list_item"};

    void Describe(Fields& fields) override { fields("ListItem", ListItemTemplate); }

    void InstallBindings(DiContainer& container) override {
        container.BindPool<MainMenuListItem, SceneObject*, MainMenuListItem::ItemType, int, bool>(
            ListItemTemplate, {.InitialSize = 5}, &Object());
    }
};

const ComponentType<MainMenuListItemPoolInstaller> mainMenuListItemPoolInstallerType;

}  // namespace Game
