#pragma once

#include "interactables/framework/interactable_installer.h"

namespace Game {

/// Composes an object whose states build their workers' steps themselves: it adds the factories of those steps to
/// the object's container.
class CustomPipelineInstaller : public InteractableInstaller {
public:
    void InstallBindings(DiContainer& container) override;

protected:
    virtual void SetupTaskFactories(DiContainer& container);
};

}  // namespace Game
