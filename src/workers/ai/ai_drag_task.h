/*
 * Declares a drag step driven from two sides: pointer signals move the worker or mark the end, and
 * the tick reports that mark to the caller.
 */
#pragma once

#include "core/prelude.h"
#include "level/vocabulary/level_enums.h"
#include "workers/ai/ai_task.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

class IInputManager;
class MapEntity;
struct InputPreMovedSignal;
struct InputPreUpSignal;

/// The worker follows the pointer, drawn above the map, until the pointer is released.
class AIDragTask final : public AITask, public Service {
public:
    using Factory = AIDragTaskFactory;

    explicit AIDragTask(IAIFacade& worker) : _workerFacade(&worker) {}

    void Start(IAIFacade& worker) override;
    bool Tick(IAIFacade& worker) override;
    void Stop(IAIFacade& worker) override;

private:
    void OnPointerMoved(const InputPreMovedSignal& signal);
    void OnPointerUp(const InputPreUpSignal& signal);
    MapEntity* GetWorkerEntity() const;

    IAIFacade* _workerFacade;
    // Null until Start looks it up; the move handler and the entity lookup both test for that.
    Engine::SceneObject* _workerObject = nullptr;
    // Lets the step end on a tick instead of inside the signal handler.
    bool _cancelTask = false;
    // Meaningful only between Start and Stop.
    EVirtualLayer _lastLayer = EVirtualLayer::Layer0;
    Engine::Vector2 _deltaPosition;

    Inject<SignalBus> _signalBus;
    Inject<IInputManager> _inputManager;
};

}  // namespace Game
