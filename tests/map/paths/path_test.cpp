/*
 * Pins two edges of a path: how its length is measured, and what a freshly built one answers
 * before a search has filled it.
 */
#include "map/paths/path.h"

#include <limits>

#include "engine/data/enum.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/path_changed_signal.h"
#include "map/paths/path_target.h"
#include "map/paths/teleport.h"
#include "map/paths/teleportable.h"
#include "map/paths/way_point_type.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

class PathTest : public Testing::EngineTest {};

TEST_F(PathTest, LengthRunsInThePlaneAndNoLengthNeverWins) {
    constexpr float endless = std::numeric_limits<float>::max();
    struct Case {
        std::vector<Engine::Vector3> Points;
        float Expected;
    };
    // Z is ignored: the last case gives 5 for the step (3, 4) and 4 for the step (0, -4), so 9. A
    // single point is 0 long, but no points, or points that differ only in height, give the
    // largest float, so such a path loses a search for the shortest.
    const Case cases[] = {
        {{}, endless},
        {{{4, 4, 9}}, 0},
        {{{1, 1, 0}, {1, 1, 7}}, endless},
        {{{0, 0, 0}, {3, 4, 10}, {3, 0, -10}}, 9},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(Path{.Vector3Points = each.Points}.Length(), each.Expected);
    }
}

TEST_F(PathTest, AnUnbuiltPathIsNotFound) {
    // The address belongs to no object, so the test holds only while OnPath does not read through
    // the pointer.
    const auto* point = reinterpret_cast<const WayPoint*>(0x10);
    const Path path;

    EXPECT_EQ(path.PathStatus, Path::EPathStatus::NotFound);
    EXPECT_FALSE(path.OnPath(point));
    EXPECT_EQ(Engine::EnumName(EWayPointType::Additional), "Additional");
}

}  // namespace
}  // namespace Game
