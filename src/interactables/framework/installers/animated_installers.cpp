#include "engine/scene/component_type.h"
#include "interactables/framework/interactable_installer.h"

// Objects whose animations are part of the scenery and keep running while the game is paused.

namespace Game {

class RuneStonesInstaller final : public InteractableInstaller {
public:
    void InstallBindings(DiContainer& container) override {
        PauseAnimationsWhenGamePaused = false;
        InteractableInstaller::InstallBindings(container);
    }
};

class ToothyPlantInstaller final : public InteractableInstaller {
public:
    void InstallBindings(DiContainer& container) override {
        PauseAnimationsWhenGamePaused = false;
        InteractableInstaller::InstallBindings(container);
    }
};

const ComponentType<RuneStonesInstaller> runeStonesInstallerType;
const ComponentType<ToothyPlantInstaller> toothyPlantInstallerType;

}  // namespace Game
