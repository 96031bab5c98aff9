#pragma once

#include <vector>

#include "level/vocabulary/map_object_settings.h"
#include "map/buildings/worker_finish_position_provider.h"
#include "map/buildings/worker_position_provider.h"

namespace Game {

/// The stand of that number; `fallback` for a number that has none.
Vector3 StandAt(const std::vector<Vector3>& stands, int number, Vector3 fallback);

/// The stands of an object that a crew works together: where each worker works, and where it steps after the work.
/// Stand i is the i-th worker's, counted in the order the workers were sent.
class CrewStands : public IWorkerPositionProvider, public IWorkerFinishPositionProvider {
public:
    Game::InteractPositionSettings InteractPositionSettings;
    /// May be empty: the workers then go straight on from their stands.
    Game::InteractPositionSettings AfterInteractPositionSettings;

    std::vector<Vector3> GetWorkerPositions() const override;
    Vector3 GetWorkerPosition(int number) const override;
    /// Stands go by number here: asking by worker is a fault of the caller.
    Vector3 GetWorkerPosition(const IWorker& worker) const override;
    std::vector<Vector3> GetWorkerAfterInteractPositions() const override;
    Vector3 GetWorkerAfterInteractPosition(int number) const override;

protected:
    void DescribeStands(Fields& fields);
    /// What offset stands are measured from: the object's place in the world now.
    virtual Vector3 StandOrigin() const = 0;
};

}  // namespace Game
