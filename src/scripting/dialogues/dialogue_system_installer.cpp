/*
 * Registers the record type for the story's dialogues and binds a `DialogueSystem` filled from the
 * asset that the installer names.
 */
#include "engine/assets/record_asset.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "scripting/dialogues/dialogue_asset.h"
#include "scripting/dialogues/dialogue_system.h"

namespace Game {

const RecordAsset<DialogueAsset> dialogueAssetType("settings/story/*");

void DialogueAsset::Describe(Fields& fields) {
    fields("Dialogues", Dialogues);
}

/// The story's dialogues, for whatever shows one.
///
///     DialogueSystemInstaller: {Dialogues: settings/story/story}
class DialogueSystemInstaller final : public Installer {
public:
    Asset<DialogueAsset> Dialogues;

    void Describe(Fields& fields) override { fields("Dialogues", Dialogues); }

    void InstallBindings(DiContainer& container) override {
        // Used when no asset is set: the system is then still bound, but with an empty catalogue,
        // so that a missing asset shows up only when `GetDialogue` throws.
        const DialogueAsset empty;
        container.Bind<DialogueSystem>((Dialogues ? *Dialogues : empty).Dialogues).Lazy();
    }
};

const ComponentType<DialogueSystemInstaller> dialogueSystemInstallerType;

}  // namespace Game
