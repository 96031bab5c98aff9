#pragma once

#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

/// Waits on one object of the map until something about it is ready. An object that is missing, or that lacks what
/// the wait reads, ends the wait at once.
class WaitForObjectAction : public GraphAction, public ITutorialProvider, public Owner {
public:
    GraphParam<SceneObject*> TargetObject;

    void Describe(Fields& fields) override;
    void Dispose() override { _target = nullptr; }
    void OnEnter() override;
    void OnUpdate() override;

protected:
    /// The object has what the wait reads.
    virtual bool IsWaitable(const SceneObject& target) const = 0;
    /// The wait is over for the object, or for none once it has gone; so it is without the services it reads.
    virtual bool IsReady(const SceneObject* target) const = 0;

private:
    Weak<SceneObject> _target;
};

}  // namespace Game
