#include "engine/container/installer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/components/animation/forward_item_animator.h"

namespace Game {

/// Puts a level object's forward item into the object's own scope, so that it hears the object's signals.
class ForwardItemAnimatorInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.BindComponent(Object().RequireComponentInChildren<ForwardItemAnimator>());
    }
};

const ComponentType<ForwardItemAnimatorInstaller> forwardItemAnimatorInstallerType;

}  // namespace Game
