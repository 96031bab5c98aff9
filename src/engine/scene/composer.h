#pragma once

#include <vector>

namespace Engine {

class Component;
class DiContainer;
class Installer;
class SceneObject;
class Scope;

/// Takes whole trees through injection, waking and destruction. Game code uses `Instantiate` and `Scenes` instead.
class Composer {
public:
    /// Injects a dormant tree, building the scopes in it, and wakes it unless its parent still sleeps. A tree whose
    /// injection fails is destroyed, and the failure is passed on.
    static void BringToLife(SceneObject& root, DiContainer& container);
    /// Wakes a component that was added later, unless its object still sleeps.
    static void Wake(Component& component);
    static void Refresh(const std::vector<Component*>& components);

    /// Disposes the scopes in these trees, then disables and destroys all of their components.
    static void Destroy(const std::vector<SceneObject*>& roots);

private:
    /// What lies directly in one scope.
    struct Contents {
        std::vector<Component*> Components;
        std::vector<Scope*> Scopes;
    };

    static void Gather(SceneObject& object, DiContainer& container, Contents& contents);
    static void GatherBeneath(SceneObject& object, DiContainer& container, Contents& contents);
    static void GatherInstallers(SceneObject& object, std::vector<Installer*>& installers);
    static void BuildScope(Scope& scope, DiContainer& parent);
    static void BuildScopes(const std::vector<Scope*>& scopes, DiContainer& parent);
    static void WakeTree(SceneObject& root);
};

}  // namespace Engine
