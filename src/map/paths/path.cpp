#include "map/paths/path.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game {

float Path::Length() const {
    if (Vector3Points.size() == 1) {
        return 0;
    }
    float length = 0;
    for (size_t i = 1; i < Vector3Points.size(); ++i) {
        const Engine::Vector3& from = Vector3Points[i - 1];
        const Engine::Vector3& to = Vector3Points[i];
        length += std::hypot(to.X - from.X, to.Y - from.Y);
    }
    return length > 0 ? length : std::numeric_limits<float>::max();
}

bool Path::OnPath(const WayPoint* point) const {
    return std::find(WayPoints.begin(), WayPoints.end(), point) != WayPoints.end();
}

}  // namespace Game
