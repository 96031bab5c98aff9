/*
 * Checks the Z depth that the align manager gives to map entities and to pinned decorations. An
 * entity is aligned once when it registers, and again at the end of a frame if it is not static.
 * The scene holds only the align manager's installer, and positions are set by hand before each
 * step.
 */
#include "map/view/align_manager.h"

#include "engine/data/fields.h"
#include "engine/data/json.h"
#include "engine/scene/scene_object.h"
#include "level/vocabulary/map_entity.h"
#include "map/view/virtual_layer_component.h"
#include "tests/app/game_test.h"
#include "tests/map/level_scene.h"

namespace Game {
namespace {

class AlignManagerTest : public Testing::GameTest {
protected:
    void SetUp() override {
        LoadInstallers({});
        Testing::LoadLevelScene({"AlignManagerInstaller"});
    }

    static MapEntity& Entity(Vector3 position, EVirtualLayer layer = EVirtualLayer::Layer5, bool isStatic = false) {
        SceneObject& object = SceneObject::Create("Entity");
        object.SetPosition(position);
        auto& entity = object.AddComponent<MapEntity>();
        entity.Layer = layer;
        entity.IsStaticObject = isStatic;
        // Layer and static flag are set before this call, because registering aligns the entity at
        // once with the values it finds.
        entity.Initialize();
        return entity;
    }

    static float Depth(const MapEntity& entity) { return entity.Object().GetPosition().Z; }
};

TEST_F(AlignManagerTest, AnEntityIsAlignedByItsHeightAndItsLayerWhenItRegisters) {
    MapEntity& entity = Entity({4, 3, 7});

    // The depths here fit the height minus 20 for each layer number: 3 - 100 = -97, and 3 - 120 =
    // -117 after the change to Layer6.
    EXPECT_EQ(entity.Object().GetPosition(), Vector3(4, 3, -97));
    entity.Layer = EVirtualLayer::Layer6;
    entity.Realign();
    EXPECT_EQ(Depth(entity), -117);
}

TEST_F(AlignManagerTest, MovingEntitiesAreAlignedAtTheEndOfTheFrameAndStaticOnesNever) {
    MapEntity& worker = Entity({0, 0});
    MapEntity& tree = Entity({0, 0}, EVirtualLayer::Layer0, true);
    MapEntity& gone = Entity({0, 0});

    worker.Object().SetPosition({1, 2, 0});
    tree.Object().SetPosition({1, 2, 0});
    Step();
    EXPECT_EQ(Depth(worker), -98);
    // Had the static tree been realigned, its height of 2 on Layer0 would show as depth 2.
    EXPECT_EQ(Depth(tree), 0);

    gone.Object().DestroyNow();
    gone.Object().SetPosition({0, 5, 0});
    Step();
    // A destroyed entity is no longer aligned; at height 5 it would otherwise get -95.
    EXPECT_EQ(Depth(gone), 0);
}

TEST_F(AlignManagerTest, APinnedDecorationKeepsTheDepthOfItsLayer) {
    SceneObject& bush = SceneObject::Create("Bush");
    bush.SetPosition({3, 4, 1});
    auto& pin = bush.AddComponent<VirtualLayerComponent>();
    ReadJson(pin, Json::Parse(R"({"Layer": "Layer2"})"));

    Step();
    EXPECT_EQ(bush.GetPosition(), Vector3(3, 4, -200));
    bush.SetPosition({5, 1, 30});
    Step();
    // Neither the new height nor the Z of 30 set by hand survives in the depth; only X and Y
    // follow the move.
    EXPECT_EQ(bush.GetPosition(), Vector3(5, 1, -200));
}

}  // namespace
}  // namespace Game
