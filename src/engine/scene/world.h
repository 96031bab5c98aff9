#pragma once

#include <list>
#include <memory>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/scene/scenes.h"

namespace Engine {

/// Owns every scene and scene object and runs the components' frame callbacks. Game code uses `Scenes` instead.
class World final : public Subsystem {
public:
    static World& Get() { return Runtime::Get<World>(); }

    World();
    ~World() override;

    SceneObject& LoadProject(const BlueprintHandle& blueprint);
    Scene& Load(std::string name, const BlueprintHandle& blueprint, LoadMode mode);
    void Unload(Scene& scene);

    Scene& GetActiveScene() { return *_activeScene; }
    void SetActiveScene(Scene& scene) { _activeScene = &scene; }
    Scene& GetLastingScene() { return _lastingScene; }
    const std::vector<Scene*>& GetLoadedScenes() const { return _loadedScenes; }

    DiContainer* GetProjectContainer() const;
    /// The scene's own container, or else the project's, or else an empty one.
    DiContainer& GetContainerOf(const Scene& scene) const;

    SceneObject& Keep(std::unique_ptr<SceneObject> object);
    void DestroyLater(SceneObject& object, float delay);
    /// Signs a component that has begun to run up for its start and its updates.
    void Enlist(Component& component);
    /// Leaves the component out of the frame's updates, or its late updates, for good: for one that finds once it has
    /// started that they would do nothing, so that the frame does not touch it at all.
    void LeaveUpdates(Component& component, bool update, bool lateUpdate);
    /// Leaves the component out of the frame's updates and late updates while it rests, and keeps its place among
    /// them, so that one waking during a frame runs in that frame where it would have run, as if it had never rested.
    /// For one that has nothing to do for a while and knows when that ends.
    static void RestUpdates(Component& component, bool isResting) { component._isResting = isResting; }

    Event<Scene*> OnLoaded;

private:
    struct Doomed {
        SceneObject* Object;
        double DueTime;
    };

    Scene& AddScene(std::string name);
    void Populate(Scene& scene, const BlueprintHandle& blueprint);
    static void DestroyRoots(Scene& scene);
    void UnloadAll();
    void Bury();
    void FreeBuried();
    /// Gives the heap's free pages back to the system every few seconds, as a scene switch does.
    void TrimHeapNowAndThen();
    /// Hands back the heap's free pages and the bundles' pages that were read.
    void Trim();

    void StartPending();
    void Update();
    void LateUpdate();
    static void RunUpdates(std::vector<Component*>& list, void (Component::*update)(), bool Component::* wants,
                           bool Component::* isListed);
    void DestroyDue();
    void Broadcast(const std::function<void(Component&)>& notify);
    void Shutdown();

    std::unique_ptr<DiContainer> _emptyContainer;
    Scene _lastingScene{"Lasting"};
    /// Unloaded scenes stay here as long as their objects stay in memory.
    std::list<Scene> _scenes;
    std::vector<Scene*> _loadedScenes;
    Scene* _activeScene = nullptr;

    std::vector<std::unique_ptr<SceneObject>> _objects;
    /// Destroyed before the last scene switch, and freed once no game code is on the stack.
    std::vector<std::unique_ptr<SceneObject>> _buriedObjects;
    std::list<Scene> _buriedScenes;

    std::vector<Component*> _starting;
    std::vector<Component*> _updating;
    std::vector<Component*> _lateUpdating;
    std::vector<Doomed> _doomed;
    int _stepsSinceTrim = 0;
};

}  // namespace Engine
