#pragma once

#include "core/prelude.h"
#include "workers/ai/ai_task.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

class IPathGraph;
class WayPoint;

/// Parts the crew of a job for several, who would otherwise all stand on the one way point where their walks end,
/// drawn over each other. The first of the crew stays where it stands; the others step to places of their own round
/// it, in front of the object or back along the road, never behind the object, and face the object when they work.
/// The step comes once the whole crew is there, so that it never holds up the work; the place is found then, from the
/// way point where the walk ended. A place that lies nearest to the object's own way point, or to a way point off this
/// stretch of road, is drawn in towards the stand, so that the next walk still starts from the road the worker came by.
class AIStepToCrewPlaceTask final : public AITask, public Service {
public:
    using Factory = AIStepToCrewPlaceTaskFactory;

    /// `index` is the worker's place in the crew, from 0.
    AIStepToCrewPlaceTask(Engine::SceneObject& target, int index);

    /// Where crew member `index` stands, for a walk that ended at `stand` before the object's way point `object`.
    static Engine::Vector2 ChoosePlace(Engine::Vector2 stand, Engine::Vector2 object, int index);

    void Start(IAIFacade& worker) override;
    bool Tick(IAIFacade& worker) override;
    void Stop(IAIFacade& worker) override;
    float LastTime() const override { return 1; }

private:
    /// The way point nearest to the place is the stand's or one of its neighbours', and not the object's.
    bool IsOnTheRoad(const WayPoint& stand, const WayPoint& object, Engine::Vector2 place) const;
    /// The place, drawn in towards the stand until it is on the road.
    Engine::Vector2 KeepToTheRoad(const WayPoint& stand, const WayPoint& object, Engine::Vector2 place) const;

    Engine::SceneObject* _target;
    int _index;
    Engine::Vector2 _place;
    bool _isStepping = false;

    Inject<IPathGraph> _pathGraph;
};

}  // namespace Game
