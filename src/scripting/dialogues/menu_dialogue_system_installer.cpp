#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "scripting/dialogues/dialogue_after_level_handler.h"
#include "scripting/dialogues/menu_dialogue_system.h"

namespace Game {

/// Which story dialogue the menu plays before or after which level, one table for each level group, and the
/// dialogue that follows a level won.
///
///     MenuDialogueSystemInstaller: {Dialogues: [{Id: lane_cleared, Level: 0, Condition: AfterLevel}], DialoguesB: ...}
class MenuDialogueSystemInstaller final : public Installer {
public:
    MenuDialogueTables Tables;

    void Describe(Fields& fields) override { Tables.Describe(fields); }

    void InstallBindings(DiContainer& container) override {
        container.Bind<MenuDialogueSystem>(Tables);
        container.Bind<DialogueAfterLevelHandler>();
    }
};

const ComponentType<MenuDialogueSystemInstaller> menuDialogueSystemInstallerType;

}  // namespace Game
