/*
 * Works out where each worker of a crew stands, during the work and after it, by measuring the two
 * configured stand lists from the object's current origin on every call.
 */
#include "interactables/kinds/crews/crew_stands.h"

#include <stdexcept>

#include "engine/data/fields.h"

namespace Game {

Vector3 StandAt(const std::vector<Vector3>& stands, int number, Vector3 fallback) {
    // With three stands, numbers 0 to 2 are valid; -1, 3 or any number into an empty list gives
    // the fallback.
    if (number < 0 || number >= static_cast<int>(stands.size())) {
        return fallback;
    }
    return stands[number];
}

void CrewStands::DescribeStands(Fields& fields) {
    fields("InteractPositionSettings", InteractPositionSettings);
    fields("AfterInteractPositionSettings", AfterInteractPositionSettings);
}

std::vector<Vector3> CrewStands::GetWorkerPositions() const {
    return InteractPositionSettings.GetStands(StandOrigin());
}

Vector3 CrewStands::GetWorkerPosition(int number) const {
    return StandAt(GetWorkerPositions(), number, StandOrigin());
}

Vector3 CrewStands::GetWorkerPosition(const IWorker& /*worker*/) const {
    // Throws because nothing here maps a worker to its number, so no stand could be worked out.
    throw std::logic_error("a crew's stands go by number only");
}

std::vector<Vector3> CrewStands::GetWorkerAfterInteractPositions() const {
    return AfterInteractPositionSettings.GetStands(StandOrigin());
}

Vector3 CrewStands::GetWorkerAfterInteractPosition(int number) const {
    return StandAt(GetWorkerAfterInteractPositions(), number, StandOrigin());
}

}  // namespace Game
