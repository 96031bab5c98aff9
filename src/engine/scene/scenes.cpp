/*
 * Passes scene loading, unloading and bookkeeping on to the one `World`, and answers searches by
 * walking the object trees itself. A search takes the roots from `GetRoots`, goes depth first
 * through the active branches and gathers matches in that order, so lasting objects come before
 * those of the loaded scenes. Nothing is cached between calls: each search walks the trees again.
 */
#include "engine/scene/scenes.h"

#include "engine/container/di_container.h"
#include "engine/scene/composer.h"
#include "engine/scene/world.h"

namespace Engine {

namespace {

/// Everything under an inactive object is inactive too, so the walk leaves such a branch at once: the hidden windows
/// and the pools of a scene are most of its objects.
void CollectActiveObjects(SceneObject& object, const std::function<bool(SceneObject&)>& matches,
                          std::vector<SceneObject*>& found) {
    // This also passes over destroyed objects, which stay readable in memory but no longer count
    // as active.
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    if (matches(object)) {
        found.push_back(&object);
    }
    // This is the live child list, so `matches` must not add, move or destroy objects.
    for (SceneObject* child : object.GetChildren()) {
        CollectActiveObjects(*child, matches, found);
    }
}

std::vector<SceneObject*> FindActiveObjects(const std::function<bool(SceneObject&)>& matches) {
    std::vector<SceneObject*> found;
    for (SceneObject* root : Scenes::GetRoots()) {
        CollectActiveObjects(*root, matches, found);
    }
    return found;
}

// The walk has already gathered every match by now; taking the first does not shorten it.
SceneObject* FirstOrNull(const std::vector<SceneObject*>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

}  // namespace

SceneObject& Instantiate(const BlueprintHandle& blueprint, const Placement& placement) {
    SceneObject& object = blueprint.Build(placement.Parent);
    // Position and `Prepare` come before the tree is brought to life, so components already find
    // both in place when they are injected and woken.
    if (placement.Position) {
        object.SetPosition(*placement.Position);
    }
    if (placement.Prepare) {
        placement.Prepare(object);
    }
    Composer::BringToLife(object, placement.Container ? *placement.Container : object.GetContainer());
    return object;
}

SceneObject& Scenes::LoadProject(const BlueprintHandle& blueprint) {
    return World::Get().LoadProject(blueprint);
}

DiContainer* Scenes::GetProjectContainer() {
    return World::Get().GetProjectContainer();
}

Scene& Scenes::Load(std::string name, const BlueprintHandle& blueprint, LoadMode mode) {
    return World::Get().Load(std::move(name), blueprint, mode);
}

void Scenes::Unload(Scene& scene) {
    World::Get().Unload(scene);
}

Event<Scene*>& Scenes::OnLoaded() {
    return World::Get().OnLoaded;
}

Scene& Scenes::GetActive() {
    return World::Get().GetActiveScene();
}

void Scenes::SetActive(Scene& scene) {
    World::Get().SetActiveScene(scene);
}

std::vector<Scene*> Scenes::GetLoaded() {
    return World::Get().GetLoadedScenes();
}

// Of several scenes with the same name, the one listed first wins.
Scene* Scenes::FindScene(std::string_view name) {
    for (Scene* scene : GetLoaded()) {
        if (scene->Name == name) {
            return scene;
        }
    }
    return nullptr;
}

std::vector<SceneObject*> Scenes::GetRoots() {
    // A copy, so appending leaves the lasting scene's own list alone and callers may create or
    // destroy roots while they loop over the result.
    std::vector<SceneObject*> roots = World::Get().GetLastingScene().Roots;
    for (const Scene* scene : GetLoaded()) {
        roots.insert(roots.end(), scene->Roots.begin(), scene->Roots.end());
    }
    return roots;
}

SceneObject* Scenes::Find(std::string_view nameOrPath) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole text is the
    // name.
    const std::string_view name = nameOrPath.substr(nameOrPath.rfind('/') + 1);
    const bool isAbsolute = nameOrPath.starts_with('/');
    // The leading slash makes a relative path match whole names: "Window/Title" fits
    // "/Root/Window/Title" but not "/Root/BigWindow/Title".
    const std::string tail = "/" + std::string(nameOrPath);
    return FirstOrNull(FindActiveObjects([&](const SceneObject& object) {
        // Comparing the name first spares building the path of objects that cannot match.
        return object.GetName() == name &&
               (isAbsolute ? object.GetPath() == nameOrPath : object.GetPath().ends_with(tail));
    }));
}

std::vector<SceneObject*> Scenes::FindAllWithTag(std::string_view tag) {
    return FindActiveObjects([tag](const SceneObject& object) { return object.GetTag() == tag; });
}

SceneObject* Scenes::FindWithTag(std::string_view tag) {
    return FirstOrNull(FindAllWithTag(tag));
}

}  // namespace Engine
