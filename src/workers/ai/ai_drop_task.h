#pragma once

#include <vector>

#include "core/prelude.h"
#include "workers/ai/ai_task.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

class IInputManager;
class IMainCamera;
class ITaskManager;
struct InputManagerSettings;

/// Ends a drag: hands the worker to the object under the pointer when that object takes dropped workers and the
/// dispatch accepts it there, and otherwise lets the worker glide back to where it was picked up.
class AIDropTask final : public AITask, public Service {
public:
    using Factory = AIDropTaskFactory;

    explicit AIDropTask(Engine::Vector2 lastPosition) : _lastPosition(lastPosition) {}

    void Start(IAIFacade& worker) override;
    bool Tick(IAIFacade& worker) override;
    void Stop(IAIFacade& worker) override;
    float LastTime() const override { return 0.1f; }

    /// The nearest object that takes a dropped worker within the drop radius of the point; null over the interface.
    Engine::SceneObject* FindDropTarget(Engine::Vector2 point) const;
    /// The nearest of the candidates. Distances that differ by less than half a hundredth count as equal, and the
    /// earlier candidate stays.
    static Engine::SceneObject* ChooseNearest(const std::vector<Engine::SceneObject*>& candidates,
                                              Engine::Vector2 point);

private:
    Engine::Vector2 _lastPosition;
    bool _isDrop = false;
    Engine::SceneObject* _workerObject = nullptr;

    Inject<IMainCamera> _camera;
    Inject<IInputManager> _inputManager;
    Inject<InputManagerSettings> _inputSettings;
    Inject<ITaskManager> _taskManager;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
