#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// A set of root objects that are unloaded together.
struct Scene {
    std::string Name;
    std::vector<SceneObject*> Roots;
    /// The tree that the scene was loaded from; its `Scope`, if any, is the scene's.
    SceneObject* LoadedRoot = nullptr;
};

enum class LoadMode { Single, Additive };

/// Where and how `Instantiate` puts a new object.
struct Placement {
    SceneObject* Parent = nullptr;
    /// In the world; without one the template's own local position stays.
    std::optional<Vector3> Position;
    /// By default the parent's, or without a parent the active scene's.
    DiContainer* Container = nullptr;
    /// Runs on the new tree before it is injected.
    std::function<void(SceneObject&)> Prepare;
};

/// Builds, injects and wakes a template, also in mid-frame. It starts before its first update.
///
///     Instantiate<RewardSlot>(SlotTemplate, {.Parent = _row}).Show(item);
SceneObject& Instantiate(const BlueprintHandle& blueprint, const Placement& placement = {});

template <class T>
T& Instantiate(const BlueprintHandle& blueprint, const Placement& placement = {}) {
    return Instantiate(blueprint, placement).RequireComponentInChildren<T>();
}

/// The loaded scenes, and searches across all of them.
namespace Scenes {

/// Makes the tree that lasts for the whole run. Its `Scope` is the parent of every scene's.
SceneObject& LoadProject(const BlueprintHandle& blueprint);
/// Null until a project with a scope is loaded.
DiContainer* GetProjectContainer();

/// Builds, injects, wakes and starts a scene at once. A single load first destroys the other scenes and becomes the
/// active one; when it fails, it throws and leaves an empty scene.
Scene& Load(std::string name, const BlueprintHandle& blueprint, LoadMode mode = LoadMode::Single);
void Unload(Scene& scene);
Event<Scene*>& OnLoaded();

/// The scene that receives new root objects.
Scene& GetActive();
void SetActive(Scene& scene);
std::vector<Scene*> GetLoaded();
Scene* FindScene(std::string_view name);

/// The roots of every scene, the lasting ones first.
std::vector<SceneObject*> GetRoots();

/// The first active object of that name, or at that path. A path that begins with a slash starts at a root.
SceneObject* Find(std::string_view nameOrPath);
std::vector<SceneObject*> FindAllWithTag(std::string_view tag);
SceneObject* FindWithTag(std::string_view tag);

template <class T>
std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found;
    for (const SceneObject* root : GetRoots()) {
        if (inactive == Inactive::Include || root->IsActiveSelf()) {
            const std::vector<T*> inRoot = root->GetComponentsInChildren<T>(inactive);
            found.insert(found.end(), inRoot.begin(), inRoot.end());
        }
    }
    return found;
}

template <class T>
T* FindComponent(Inactive inactive = Inactive::Skip) {
    const std::vector<T*> found = FindComponents<T>(inactive);
    return found.empty() ? nullptr : found.front();
}

}  // namespace Scenes

}  // namespace Engine
