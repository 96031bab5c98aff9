/*
 * Runs the content checks on a LevelMap that hangs in a small tree built in memory, and compares
 * the text of the complaint. The fixture puts the map, the homes and the tagged objects under one
 * dormant root, so the check sees just what a test has added so far. A thrown FieldError is turned
 * into a string, which lets a test ask, add what was wanted and ask again.
 */
#include "level/authoring/level_map.h"

#include <gmock/gmock.h>

#include "engine/assets/content_check.h"
#include "engine/data/field_context.h"
#include "engine/scene/scene_object.h"
#include "level/vocabulary/map_entity.h"
#include "tests/map/level_scene.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

using testing::HasSubstr;

/// The check that the bake runs on a level scene, on a tree made here.
class LevelMapCheckTest : public Testing::EngineTest {
protected:
    LevelMapCheckTest() : _root(SceneObject::CreateDormant("GameSceneContext", nullptr)) {
        _map = &SceneObject::CreateDormant("Map", &_root).AddComponent<LevelMap>();
    }

    /// The check's complaint, or "" when it lets the scene pass.
    std::string Check() const {
        try {
            ContentChecks::Run(TypeOf<Owner>(), static_cast<const Owner*>(_map));
        } catch (const FieldError& error) {
            return error.what();
        }
        return "";
    }

    Testing::TestHome& AddHome(EWorkerType type) {
        Testing::TestHome& home = SceneObject::CreateDormant("Home", &_root).AddComponent<Testing::TestHome>();
        home.Type = type;
        return home;
    }

    void AddEntity(const std::string& tag, const std::string& goalTag = {}) {
        SceneObject& object = SceneObject::CreateDormant("Logs", &_root);
        object.SetTag(tag);
        object.AddComponent<MapEntity>().GoalTag = goalTag;
    }

    // A reference, so it is bound in the initialiser list, before the constructor body hangs the
    // map below it.
    SceneObject& _root;
    LevelMap* _map = nullptr;
};

TEST_F(LevelMapCheckTest, RefusesALevelWithoutAHomeOfWorkers) {
    AddHome(EWorkerType::Dinosaur);
    // A home is there, so this shows that its Type counts and not just its presence.
    EXPECT_THAT(Check(), HasSubstr("the level has no home that provides workers"));

    AddHome(EWorkerType::Worker);
    EXPECT_EQ(Check(), "");
}

TEST_F(LevelMapCheckTest, RefusesAGoalTagThatNoObjectCarries) {
    AddHome(EWorkerType::Worker);
    AddEntity("logs");
    AddEntity("", "bell");
    _map->GoalTags = {"logs", "bell", "gears"};

    // Index 2 is the third tag. "logs" is found as an object's own tag and "bell" as the GoalTag
    // of an entity whose own tag is empty, so both pass before "gears" is refused.
    EXPECT_EQ(Check(), "GoalTags[2]: no object carries the tag \"gears\" that this goal counts");

    AddEntity("gears");
    EXPECT_EQ(Check(), "");
}

}  // namespace
}  // namespace Game
