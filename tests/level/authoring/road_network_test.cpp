/*
 * Builds road networks from short hand-written curves and checks the graph that results: the
 * length of its links, whether it hangs together, how close it stays to the given points and how
 * many ways leave each meeting. The shapes are data for one parameterised test, so a new shape
 * needs just a new entry in the list. The smoothing of a single curve is tested apart from the
 * network.
 */
#include "level/authoring/road_network.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <gtest/gtest.h>

namespace Game {
namespace {

/// How many links meet at each way point.
std::vector<int> DegreesOf(const RoadNetwork& network) {
    // Each link counts once at both its ends, so a road's end has 1, a point along it 2 and a
    // crossing 4. The links 0-1 and 1-2 give 1, 2, 1.
    std::vector<int> degrees(network.GetPoints().size(), 0);
    for (const auto& [from, to] : network.GetLinks()) {
        ++degrees[static_cast<size_t>(from)];
        ++degrees[static_cast<size_t>(to)];
    }
    return degrees;
}

int DegreeAt(const RoadNetwork& network, Vector2 position) {
    const auto [point, distance] = network.FindNearest(position);
    // A failed EXPECT does not end the test, so the next line must still cope with a negative
    // index; the -1 it returns matches no expected degree.
    EXPECT_LT(distance, RoadNetwork::JoinDistance) << "no way point at " << position.X << ", " << position.Y;
    return point < 0 ? -1 : DegreesOf(network)[static_cast<size_t>(point)];
}

/// Every way point can be reached from the first.
bool IsConnected(const RoadNetwork& network) {
    std::vector<bool> reached(network.GetPoints().size(), false);
    // Needs a network with at least one way point.
    reached[0] = true;
    // Passes over the links until one adds nothing, since the links may come in any order. With
    // 1-2 listed before 0-1, the first pass reaches point 1, the second point 2, and the third
    // ends the loop.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [from, to] : network.GetLinks()) {
            if (reached[static_cast<size_t>(from)] != reached[static_cast<size_t>(to)]) {
                reached[static_cast<size_t>(from)] = reached[static_cast<size_t>(to)] = true;
                grew = true;
            }
        }
    }
    return std::ranges::all_of(reached, [](bool is) { return is; });
}

struct Case {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* Name;
    std::vector<RoadCurve> Roads;
    /// Where roads meet, with the number of ways that leave there.
    std::map<std::pair<float, float>, int> Meetings;
};

class RoadNetworkTest : public testing::TestWithParam<Case> {};

TEST_P(RoadNetworkTest, SamplesEachRoadUnderTheLinkLengthAndJoinsWhereRoadsMeet) {
    const Case& road = GetParam();
    const RoadNetwork network(road.Roads);

    for (const auto& [from, to] : network.GetLinks()) {
        const float length = (network.GetPoints()[from] - network.GetPoints()[to]).Length();
        EXPECT_LT(length, RoadNetwork::MaxLink);
        // Two points nearer to each other than this should have become one.
        EXPECT_GT(length, RoadNetwork::JoinDistance);
    }
    EXPECT_TRUE(IsConnected(network));
    for (const RoadCurve& curve : road.Roads) {
        for (const Vector2 point : curve) {
            EXPECT_LT(network.FindNearest(point).second, 0.3f) << "the road leaves its own point behind";
        }
        EXPECT_EQ(DegreeAt(network, curve.front()) > 0, true);
    }
    for (const auto& [at, degree] : road.Meetings) {
        EXPECT_EQ(DegreeAt(network, {at.first, at.second}), degree) << "at " << at.first << ", " << at.second;
    }
}

// In "Crossing" the second road goes from x = 0 to x = 0.5 while y goes from -5 to 5, so it meets
// the first at x = 0.25. In "Loop" both roads share both their ends, so those corners have two
// ways each instead of one.
INSTANTIATE_TEST_SUITE_P(
    Roads, RoadNetworkTest,
    testing::Values(Case{"Straight", {{{0, 0}, {10, 0}}}, {{{0, 0}, 1}, {{10, 0}, 1}}},
                    Case{"Curved", {{{-8, 2}, {-6, -1}, {0, -1}, {7, -1}}}, {{{-8, 2}, 1}, {{-6, -1}, 2}}},
                    // A road that starts at a point of another makes a fork there.
                    Case{"SharedPoint", {{{-8, 2}, {-6, -1}, {0, -1}, {7, -1}}, {{0, -1}, {1, 3}}}, {{{0, -1}, 3}}},
                    Case{"Crossing", {{{-5, 0}, {5, 0}}, {{0, -5}, {0.5f, 5}}}, {{{0.25f, 0}, 4}}},
                    // Short of the other road by less than a step: it still meets it.
                    Case{"EndsBeside", {{{-5, 0}, {5, 0}}, {{2, 4}, {2, 0.2f}}}, {{{2, 0}, 3}}},
                    Case{"Loop", {{{0, 0}, {4, 0}, {4, 4}}, {{4, 4}, {0, 4}, {0, 0}}}, {{{0, 0}, 2}, {{4, 4}, 2}}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.Name; });

TEST(RoadSmoothingTest, PassesThroughEveryPointAndRoundsTheCorners) {
    const RoadCurve corner{{0, 0}, {4, 0}, {4, 4}};
    const std::vector<Vector2> line = RoadNetwork::Smooth(corner);

    for (const Vector2 point : corner) {
        // Compares exactly, without a tolerance: the smoothed line must contain the given points
        // themselves.
        EXPECT_NE(std::ranges::find(line, point), line.end());
    }
    // Half-way along the first leg the curve has already left the straight line.
    const auto middle = std::ranges::min_element(line, {}, [](Vector2 p) { return std::abs(p.X - 2); });
    // The point nearest to x = 2 lies on the first leg, as the second runs near x = 4. On a
    // straight leg its Y would be 0.
    EXPECT_GT(std::abs(middle->Y), 0.05f);
    for (size_t i = 1; i < line.size(); ++i) {
        EXPECT_LT((line[i] - line[i - 1]).Length(), 0.3f);
    }
}

}  // namespace
}  // namespace Game
