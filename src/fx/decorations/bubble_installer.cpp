#include "engine/animation/animator.h"
#include "engine/container/installer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/decorations/bubble.h"

namespace Game {

/// The scope of a pond's bubbles: the first animator among its children, and the bubbles.
class BubbleInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.BindInstance(Object().RequireComponentInChildren<Animator>()).For<Bubble>();
        container.BindComponent(Object().RequireComponent<Bubble>());
    }
};

const ComponentType<BubbleInstaller> bubbleInstallerType;

}  // namespace Game
