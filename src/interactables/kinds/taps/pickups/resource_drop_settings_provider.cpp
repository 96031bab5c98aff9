#include "interactables/kinds/taps/pickups/resource_drop_settings_provider.h"

namespace Game {

std::vector<Vector3> ThrowPath(Vector3 origin, const ResourceDropSettings& settings) {
    const Vector3 middle = (settings.StartDropPosition + settings.EndDropPosition) * 0.5f;
    // The squared length, with no root: far throws arc much higher.
    const float height = middle.X * middle.X + middle.Y * middle.Y + middle.Z * middle.Z;
    const Vector3 apex = origin + middle + Vector3{0, height * 0.25f, 0};
    return {apex, origin + settings.EndDropPosition};
}

}  // namespace Game
