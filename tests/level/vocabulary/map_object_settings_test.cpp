/*
 * Checks the small rules inside the settings types of the map: fallbacks, mirrored icons, random
 * delays, busy worker states and the places where workers stand. Each test builds its settings in
 * code and asks them directly.
 */
#include "level/vocabulary/map_object_settings.h"

#include "engine/scene/scene_object.h"
#include "level/vocabulary/worker_settings.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

using namespace testing;

class MapObjectSettingsTest : public Testing::EngineTest {};

TEST_F(MapObjectSettingsTest, HintsFallBackToUpAndIconsMirror) {
    const HintSettings hint{
        .UpPosition = {0, 1}, .RightPosition = {1, 0}, .DownPosition = {0, -1}, .LeftPosition = {-1, 0}};
    WorkerBuildingSettings building{.WorkerIcons = {{1, 2, 3}, {-4, 5}}};

    // Mirroring negates X and keeps Z: {1, 2, 3} ends with X -1 and Z 3, and an X of -4 becomes 4.
    building.ReverseIcon();

    EXPECT_EQ(hint.GetPosition(EHintPositionType::Left).X, -1);
    EXPECT_EQ(hint.GetPosition(EHintPositionType::Down).Y, -1);
    // A value that matches none of the four positions ends at Up, {0, 1}.
    EXPECT_EQ(hint.GetPosition(static_cast<EHintPositionType>(9)).Y, 1);
    EXPECT_EQ(building.WorkerIcons[0].X, -1);
    EXPECT_EQ(building.WorkerIcons[0].Z, 3);
    EXPECT_EQ(building.WorkerIcons[1].X, 4);
}

TEST_F(MapObjectSettingsTest, HighlightsAfterATimeBetweenItsBounds) {
    const HighlightSettings highlight;
    // The delay is random, so twenty draws are held against the bounds, which are themselves
    // allowed.
    for (int draw = 0; draw < 20; ++draw) {
        const float time = highlight.GetRandomTime();
        EXPECT_GE(time, 20);
        EXPECT_LE(time, 30);
    }
    EXPECT_FALSE(EWorkerStateExtention::IsBusy(EWorkerState::Free));
    EXPECT_TRUE(EWorkerStateExtention::IsBusy(EWorkerState::Waiting));
}

TEST_F(MapObjectSettingsTest, WorkersStandOnTheWayPointsWhenThereAreAnyElseAtTheOffsets) {
    SceneObject& first = SceneObject::Create("Stand");
    first.SetPosition({4, 1, 0});
    SceneObject& second = SceneObject::Create("Stand2");
    second.SetPosition({5, 1, 0});
    InteractPositionSettings places{.Positions = {{1, 0, 0}, {-1, 0, 0}}};
    EXPECT_THAT(places.GetStands({2, 2, 0}), ElementsAre(Vector3{3, 2, 0}, Vector3{1, 2, 0}));
    // Way points replace the offsets entirely: their own positions come back and the target no
    // longer matters, where before it gave 2 + 1 = 3 and 2 - 1 = 1 for X.
    places.Points = {&first, &second};
    EXPECT_THAT(places.GetStands({2, 2, 0}), ElementsAre(Vector3{4, 1, 0}, Vector3{5, 1, 0}));
}

}  // namespace
}  // namespace Game
