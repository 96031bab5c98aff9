/*
 * Feeds signals to a building icon and checks which of its child icons is active. The fixture
 * builds a fake object with two looks as its states, puts the icon template on it and sends each
 * signal through that object's own container. The icon shown depends on the path, the stock, the
 * current state and its cost, and on tasks, bonuses and frost that can hide it. The fake's fields
 * can be changed directly, so a test that changes its state or cost fires StateChangedSignal for
 * the icon to take it up.
 */
#include "interactables/feedback/building_state_icon.h"

#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "meta/bonuses/bonus_signals.h"
#include "tests/app/game_test.h"
#include "tests/interactables/object_doubles.h"
#include "tests/map/level_scene.h"

namespace Game {

/// The level-wide signals that the icon hears, which the task queue, bonuses and registry declare in a real level.
class IconLevelSignalsInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<StartBonusSignal, UpdateBonusSignal, StopBonusSignal, CancelBonusSignal,
                                TaskCreatedSignal, TaskRemovedSignal, FrozenStateChangedSignal>();
    }
};

// Makes the installer known as a component type, so that SetUp can ask for it by name.
const ComponentType<IconLevelSignalsInstaller> iconLevelSignalsInstallerType;

namespace {

using Fakes::FakeObject;

class BuildingStateIconTest : public Testing::GameTest {
protected:
    void SetUp() override {
        LoadInstallers({});
        Testing::LoadLevelScene({"IconLevelSignalsInstaller"}, [this](SceneObject& root) { MakeSpot(root); });
        // The cost is set after the scene is built, so the signal that follows is needed for the
        // icon to see it.
        _controller->Cost = {{2, EResourceType::Wood}};
        Fire(StateChangedSignal{});
    }

    void MakeSpot(SceneObject& root) {
        SceneObject& object = SceneObject::CreateDormant("Spot", &root);
        object.AddComponent<Scope>();
        _controller = &object.AddComponent<FakeObject>();
        object.AddComponent<Fakes::FakeObjectInstaller>();
        // The fixture owns the looks and the controller gets plain pointers to them. Their order
        // matters: Current = 0 means the first and 1 the second.
        _first = std::make_unique<Fakes::FakeLook>(object);
        _second = std::make_unique<Fakes::FakeLook>(object);
        _controller->States = {_first.get(), _second.get()};
        _icon =
            &Asset<Template>("objects/feedback/building_icon")->Build(&object).RequireComponent<BuildingStateIcon>();
    }

    template <class Signal>
    void Fire(const Signal& signal) {
        _controller->Object().GetContainer().GetSignalBus().Fire(signal);
    }

    /// The names of the icons on show.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        // The icon's direct children are its possible pictures; the names of the active ones are
        // listed in child order, so an empty list means that nothing shows.
        for (SceneObject* icon : _icon->Object().GetChildren()) {
            if (icon->IsActiveSelf()) {
                names.push_back(icon->GetName());
            }
        }
        return names;
    }

    std::shared_ptr<Task> TaskOn(ITaskTarget& target) {
        return std::make_shared<Task>(&target, ResourceStacks{}, 0, ETaskPriority::Low, false, ETaskType::Sync);
    }

    // Opens the path and then reports whether the stock suffices, the two facts an icon needs
    // before it can show.
    void Reachable(bool affordable) {
        Fire(PathAviabilityChangedSignal{true});
        Fire(ResourcesAviabilityChangedSignal{affordable});
    }

    FakeObject* _controller = nullptr;
    BuildingStateIcon* _icon = nullptr;
    std::unique_ptr<Fakes::FakeLook> _first;
    std::unique_ptr<Fakes::FakeLook> _second;
};

using Names = std::vector<std::string>;

TEST_F(BuildingStateIconTest, AReachableSpotShowsTheBuildIconThatMatchesTheStock) {
    EXPECT_EQ(Shown(), Names{});

    // A reachable spot without enough stock still gets an icon, the one for a build that cannot be
    // paid yet.
    Reachable(false);
    EXPECT_EQ(Shown(), Names{"UnpossibleBuild"});

    Fire(ResourcesAviabilityChangedSignal{true});
    EXPECT_EQ(Shown(), Names{"PossibleBuild"});

    Fire(PathAviabilityChangedSignal{false});
    EXPECT_EQ(Shown(), Names{});
}

TEST_F(BuildingStateIconTest, TheStepDecidesWhichPairShowsAndAStateWithoutCostShowsNone) {
    Reachable(true);
    _controller->Current = 1;
    Fire(StateChangedSignal{});
    EXPECT_EQ(Shown(), Names{"PossibleUpdate"});
    EXPECT_EQ(_icon->GetState(), BuildingStateIcon::EState::Medium);

    // With no cost left the state counts as Last, although Current is back at the first of two
    // states and the spot is still reachable.
    _controller->Cost.clear();
    _controller->Current = 0;
    Fire(StateChangedSignal{});
    EXPECT_EQ(_icon->GetState(), BuildingStateIcon::EState::Last);
    EXPECT_EQ(Shown(), Names{});
}

TEST_F(BuildingStateIconTest, ATaskOnTheObjectHidesTheIconForItsWholeLife) {
    Reachable(true);
    Fakes::FakeObject other;
    const auto task = TaskOn(*_controller);

    // A task on another target must leave the icon alone.
    Fire(TaskCreatedSignal{TaskOn(other)});
    EXPECT_EQ(Shown(), Names{"PossibleBuild"});

    Fire(TaskCreatedSignal{task});
    EXPECT_EQ(Shown(), Names{});
    // The news about the stock arrives while the icon is hidden. It does not show the icon, yet it
    // is remembered: once the task is removed, UnpossibleBuild appears instead of PossibleBuild.
    Fire(ResourcesAviabilityChangedSignal{false});
    EXPECT_EQ(Shown(), Names{});

    // The same task object is passed as at its creation, so the removal matches it.
    Fire(TaskRemovedSignal{task});
    EXPECT_EQ(Shown(), Names{"UnpossibleBuild"});
}

TEST_F(BuildingStateIconTest, TheHammerHidesTheBuildIconOnlyOnceTheSpotIsReachable) {
    // The bonus starts before the spot is reachable and so leaves no mark: the icon shows once the
    // path opens, and it takes a later update of the same bonus to hide it.
    Fire(StartBonusSignal{BonusType::MultifunctionalHammer});
    Reachable(true);
    EXPECT_EQ(Shown(), Names{"PossibleBuild"});

    Fire(UpdateBonusSignal{BonusType::Acceleration});
    EXPECT_EQ(Shown(), Names{"PossibleBuild"});
    Fire(UpdateBonusSignal{BonusType::MultifunctionalHammer});
    EXPECT_EQ(Shown(), Names{});
    // A fresh report about the stock must not bring the icon back while the hammer is active.
    Fire(ResourcesAviabilityChangedSignal{true});
    EXPECT_EQ(Shown(), Names{});

    Fire(CancelBonusSignal{BonusType::MultifunctionalHammer});
    EXPECT_EQ(Shown(), Names{"PossibleBuild"});
}

TEST_F(BuildingStateIconTest, OnlyItsOwnFrozenWayPointHidesTheIconUntilItThaws) {
    Reachable(true);
    WayPoint* own = reinterpret_cast<WayPoint*>(_first.get());
    WayPoint* other = reinterpret_cast<WayPoint*>(_second.get());
    _controller->Point = own;

    // The controller's Point is the other pointer, so this signal concerns a different way point
    // and is ignored.
    Fire(FrozenStateChangedSignal{other, true});
    EXPECT_EQ(Shown(), Names{"PossibleBuild"});
    Fire(FrozenStateChangedSignal{own, true});
    EXPECT_EQ(Shown(), Names{});
    Fire(FrozenStateChangedSignal{own, false});
    EXPECT_EQ(Shown(), Names{"PossibleBuild"});
}

TEST_F(BuildingStateIconTest, TheShownIconGrowsOnceThenBouncesAndRepeatedSignalsDoNotRestartIt) {
    Reachable(true);
    SceneObject* icon = _icon->Object().Find("PossibleBuild");
    SceneObject* impossible = _icon->Object().Find("UnpossibleBuild");

    StepSeconds(0.5);
    EXPECT_GT(icon->GetLocalScale().X, 1.5f);
    // A repeat of what is already known. Had it restarted the growth, the next check would again
    // fall half a second into it, where the scale was above 1.5; a scale below 1.5 shows that the
    // first run went on.
    Fire(ResourcesAviabilityChangedSignal{true});
    StepSeconds(0.5);
    EXPECT_LT(icon->GetLocalScale().X, 1.5f);

    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(icon->GetLocalScale().X, 1);
    // The scale has settled at 1 after 2.5 s, yet a tween still runs on the icon: the bounce that
    // follows the growth.
    EXPECT_TRUE(Tweens::IsTweening(icon));

    // A change of icon does start a new growth, this time on the picture that takes over.
    Fire(ResourcesAviabilityChangedSignal{false});
    StepSeconds(0.5);
    EXPECT_GT(impossible->GetLocalScale().X, 1.5f);
}

}  // namespace
}  // namespace Game
