/*
 * Takes a tree of objects from dormant to awake, and later to destroyed. BringToLife gathers the
 * components that lie directly in one scope, injects them, builds the nested scopes with
 * containers of their own, and then wakes the tree. Destroy runs each step over all the trees
 * before it starts the next. The stage of each object records how far it has come and decides what
 * is gathered or woken.
 */
#include "engine/scene/composer.h"

#include <algorithm>
#include <utility>

#include "engine/container/installer.h"
#include "engine/container/scope.h"

namespace Engine {

void Composer::BringToLife(SceneObject& root, DiContainer& container) {
    try {
        Contents contents;
        Gather(root, container, contents);
        // Nested scopes are built after this, so their parent's components are already injected.
        container.InjectInto(contents.Components);
        BuildScopes(contents.Scopes, container);
    } catch (...) {
        Destroy({&root});
        throw;
    }
    // Beneath a parent that still sleeps, the tree stays Injected; waking that parent's tree wakes
    // it too.
    if (!root._parent || root._parent->_stage == SceneObject::Stage::Awake) {
        WakeTree(root);
    }
}

void Composer::Wake(Component& component) {
    if (component._object->_stage == SceneObject::Stage::Awake) {
        component._isAwake = true;
        component.Refresh();
    }
}

void Composer::Refresh(const std::vector<Component*>& components) {
    // Two passes, so that an OnEnable can rely on the OnCreate of every component in the list
    // having had its turn.
    for (Component* component : components) {
        component->CreateIfDue();
    }
    for (Component* component : components) {
        component->Refresh();
    }
}

void Composer::Destroy(const std::vector<SceneObject*>& roots) {
    std::vector<SceneObject*> objects;
    std::vector<Component*> components;
    for (SceneObject* root : roots) {
        root->ForEachInTree([&](SceneObject& object) {
            // The exchange takes each object once, even when one root lies inside another or the
            // object is already being destroyed.
            if (!std::exchange(object._isDying, true)) {
                objects.push_back(&object);
                components.insert(components.end(), object._components.begin(), object._components.end());
            }
        });
    }
    // Containers are disposed while the components are still whole and enabled.
    for (const SceneObject* object : objects) {
        if (const Scope* scope = object->GetComponent<Scope>(); scope && scope->_container) {
            scope->_container->Dispose();
        }
    }
    // Each loop finishes before the next starts, so the OnDisable calls all come before the first
    // OnDestroy.
    std::ranges::for_each(components, &Component::BeginDestruction);
    std::ranges::for_each(components, &Component::NotifyDestruction);
    for (Component* component : components) {
        component->EndLife();
    }
    for (SceneObject* object : objects) {
        object->EndLife();
        object->_isActiveInHierarchy = false;
        // Just the tops of the dying trees leave their sibling lists; objects below keep their
        // links to a parent that dies with them.
        if (!object->_parent || !object->_parent->_isDying) {
            object->Unlink();
        }
    }
}

void Composer::Gather(SceneObject& object, DiContainer& container, Contents& contents) {
    // The walk stops at a scope. What lies beneath it belongs to that scope's own container and is
    // gathered by BuildScope.
    if (Scope* scope = object.GetComponent<Scope>()) {
        contents.Scopes.push_back(scope);
    } else {
        GatherBeneath(object, container, contents);
    }
}

void Composer::GatherBeneath(SceneObject& object, DiContainer& container, Contents& contents) {
    object._container = &container;
    object._stage = SceneObject::Stage::Injected;
    // Children come first, so that a window's injection step finds its widgets ready.
    for (SceneObject* child : object._children) {
        // A child past Building was injected earlier and must not be gathered again.
        if (child->_stage == SceneObject::Stage::Building) {
            Gather(*child, container, contents);
        }
    }
    contents.Components.insert(contents.Components.end(), object._components.begin(), object._components.end());
}

void Composer::GatherInstallers(SceneObject& object, std::vector<Installer*>& installers) {
    std::ranges::copy(object.GetComponents<Installer>(), std::back_inserter(installers));
    for (SceneObject* child : object._children) {
        // A nested scope collects its own installers, so its branch is left out.
        if (!child->GetComponent<Scope>()) {
            GatherInstallers(*child, installers);
        }
    }
}

void Composer::BuildScope(Scope& scope, DiContainer& parent) {
    SceneObject& host = scope.Object();
    scope._container = std::make_unique<DiContainer>(&parent, &host);
    DiContainer& container = *scope._container;
    // The scope starts and ticks ahead of the other components of its object.
    std::ranges::stable_partition(host._components, [&](const Component* component) { return component == &scope; });

    std::vector<Installer*> installers;
    GatherInstallers(host, installers);
    for (Installer* installer : installers) {
        // Installers get their dependencies from the parent, since the scope's own container has
        // no bindings until they have run.
        parent.InjectInto(*installer);
        installer->InstallBindings(container);
    }

    Contents contents;
    GatherBeneath(host, container, contents);
    container.Build(contents.Components);
    BuildScopes(contents.Scopes, container);
}

void Composer::BuildScopes(const std::vector<Scope*>& scopes, DiContainer& parent) {
    for (Scope* scope : scopes) {
        BuildScope(*scope, parent);
    }
}

void Composer::WakeTree(SceneObject& root) {
    // Stages change across the tree before any callback, so a component that a callback adds is
    // woken by Wake although it is missing from the list below.
    root.ForEachInTree([](SceneObject& object) { object._stage = SceneObject::Stage::Awake; });
    const std::vector<Component*> components = root.CollectComponents();
    for (Component* component : components) {
        component->_isAwake = true;
    }
    Refresh(components);
}

}  // namespace Engine
