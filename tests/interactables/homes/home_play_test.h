#pragma once

#include <functional>
#include <string>

#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/state_controller.h"
#include "tests/level/play/play_test.h"
#include "workers/worker_facade.h"

namespace Game {

/// Homes of special workers and the objects that need them, set down in the fifth level in place of what stood there,
/// and played as a player plays them.
class HomePlayTest : public Testing::PlayTest {
protected:
    void SetUp() override { PlayWithoutTheScript(4); }

    /// Takes the old object off the map, which leaves its way point free, and puts the template there by that name;
    /// `prepare` changes the object before it is injected.
    StateController& Replace(const std::string& old, const std::string& key, const std::string& name,
                             const std::function<void(StateController&)>& prepare = {}) {
        SceneObject& replaced = Object(old);
        const Vector3 place = replaced.GetPosition();
        SceneObject* parent = replaced.GetParent();
        replaced.RequireComponent<StateController>().SafeDestroy(0);
        Step();
        const auto setUp = [&](SceneObject& root) {
            root.SetName(name);
            if (prepare) {
                prepare(root.RequireComponent<StateController>());
            }
        };
        SceneObject& object =
            GetContainer().Instantiate(Asset<Template>(key), {.Parent = parent, .Position = place, .Prepare = setUp});
        Step();
        return object.RequireComponent<StateController>();
    }

    /// The registered workers of that kind, in the order they joined.
    static std::vector<WorkerFacade*> WorkersOf(EWorkerType type) {
        std::vector<WorkerFacade*> found;
        for (IWorker* worker : Workers()) {
            if (worker->GetWorkerType() == type) {
                found.push_back(dynamic_cast<WorkerFacade*>(worker));
            }
        }
        return found;
    }
};

}  // namespace Game
