/*
 * Registers buildings with the manager and checks how it finds them again, by worker type and
 * sublevel or as lists by kind. The tests register by hand, in an order they choose, because both
 * the lookup and the lists depend on it.
 */
#include "map/buildings/building_manager.h"

#include "interactables/framework/providers/booster_provider.h"
#include "map/buildings/resource_provider_building.h"
#include "meta/boosters/booster_scene_settings.h"
#include "tests/app/game_test.h"
#include "tests/map/level_scene.h"

namespace Game {
namespace {

using namespace testing;
using Testing::TestHome;

// Implements both provider interfaces, so one registration should put it in the resource list and
// in the booster list. Its answers are fillers; the tests compare its address.
class Mill final : public IResourceProviderBuilding, public IBoosterProvider {
public:
    SceneObject* GetSceneObject() const override { return nullptr; }
    float GetLastTime() const override { return 2; }
    ResourceStacks GetGiveResources() const override { return {}; }
    void AppliedBooster(const BoosterSceneSettings& /*settings*/) override {}
    std::vector<BoosterSceneSettings> GetAppliedBoosters() const override { return {}; }
};

class BuildingManagerTest : public Testing::GameTest {
protected:
    void SetUp() override {
        LoadInstallers({});
        Testing::LoadLevelScene({"BuildingManagerInstaller"});
    }

    static BuildingManager& Registry() { return Get<BuildingManager>(); }

    // Fills in the home before registering it, so the manager never meets a half-set one. With
    // provides false the home is registered but houses nobody.
    static TestHome& Home(EWorkerType type, ESubLevelType subLevel, bool provides = true) {
        auto& home = SceneObject::Create("Home").AddComponent<TestHome>();
        home.Type = type;
        home.SubLevel = subLevel;
        home.Provides = provides;
        Registry().RegisterBuilding(home);
        return home;
    }
};

TEST_F(BuildingManagerTest, AWorkerTypeLivesInTheFirstHomeThatHousesItOnThatSubLevel) {
    using enum EWorkerType;
    using enum ESubLevelType;
    EXPECT_EQ(Registry().GetBuildingForWorkerType(Worker, Main), nullptr);
    Home(Worker, Main, false);
    EXPECT_EQ(Registry().GetBuildingForWorkerType(Worker, Main), nullptr);

    Home(Dinosaur, Main);
    // Registered ahead of the usable Main home, so a lookup that ignored the sublevel would
    // wrongly return this one for Main.
    TestHome& below = Home(Worker, SubDown0);
    TestHome& first = Home(Worker, Main);
    Home(Worker, Main);

    EXPECT_EQ(Registry().GetBuildingForWorkerType(Worker, Main), &first);
    EXPECT_EQ(Registry().GetBuildingForWorkerType(Worker, SubDown0), &below);
    EXPECT_EQ(Registry().GetBuildingForWorkerType(Dinosaur, SubDown0), nullptr);
}

TEST_F(BuildingManagerTest, ListsEachKindOfBuildingInRegistrationOrder) {
    Mill mill;
    TestHome& home = Home(EWorkerType::Worker, ESubLevelType::Main);
    Registry().RegisterBuilding(mill);
    // A repeated registration is not filtered out: the mill then appears twice in each list it
    // belongs to.
    Registry().RegisterBuilding(mill);

    EXPECT_THAT(Registry().GetAllBuildings(), ElementsAre(&home, &mill, &mill));
    EXPECT_THAT(Registry().GetResourceProvider(), ElementsAre(&mill, &mill));
    EXPECT_THAT(Registry().GetAllBoosterProvider(), ElementsAre(&mill, &mill));
    // Interface and class must resolve to one object, or buildings registered through one would be
    // unknown to the other.
    EXPECT_EQ(&Get<IBuildingManager>(), &Registry());
}

}  // namespace
}  // namespace Game
