#include "engine/assets/record_asset.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "scripting/dialogues/dialogue_after_level_handler.h"
#include "scripting/dialogues/dialogue_catalogue.h"
#include "scripting/dialogues/dialogue_system.h"

namespace Game {

const RecordAsset<DialogueCatalogue> dialogueCatalogueAsset("settings/story/*");

void DialogueCatalogue::Describe(Fields& fields) {
    fields("Dialogues", Dialogues);
    fields("MenuDialogues", MenuDialogues);
}

/// The story dialogues, the menu's choice of them, and the one that follows a level won.
class DialogueSystemInstaller final : public Installer {
public:
    Asset<DialogueCatalogue> Catalogue;

    void Describe(Fields& fields) override { fields("Catalogue", Catalogue); }

    void InstallBindings(DiContainer& container) override {
        const DialogueCatalogue empty;
        const DialogueCatalogue& catalogue = Catalogue ? *Catalogue : empty;
        container.Bind<DialogueSystem>(catalogue.Dialogues);
        container.Bind<MenuDialogueSystem>(catalogue.MenuDialogues);
        container.Bind<DialogueAfterLevelHandler>();
    }
};

const ComponentType<DialogueSystemInstaller> dialogueSystemInstallerType;

}  // namespace Game
