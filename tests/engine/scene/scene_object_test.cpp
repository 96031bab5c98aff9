/*
 * Tests the life of scene objects: the order of callbacks, searches, places, destruction, updates
 * and scene loads. BuildProbes makes a small tree whose LifeProbe components write each callback
 * to the shared lifeLog, and TakeLog returns the log and empties it, so each check sees only what
 * came since the last. UpdateProbe counts its updates and runs a function given by the test, which
 * lets a test change the scene in the middle of a frame. Destroy and scene loads take effect as
 * frames are stepped, so the order of calls and steps matters.
 */
#include "engine/scene/scene_object.h"

#include "engine/async/routine.h"
#include "engine/runtime/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by all probes, so the fixture empties it before each test; entries read as object name,
// colon, callback.
std::vector<std::string> lifeLog;

// Has no tie to Component, so finding a probe by this type shows that searches work through
// interfaces too.
struct IMarked {
    virtual ~IMarked() = default;
};

struct LifeProbe : Component, IMarked {
    void Note(const char* step) const { lifeLog.push_back(Object().GetName() + ":" + step); }

    void Construct() override { Note("construct"); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationQuit() override { Note("quit"); }
};

struct UpdateProbe : Component {
    std::function<void()> Update;
    int Updates = 0;

private:
    void OnUpdate() override {
        // Counted before the function runs, so an update that throws or disables its own component
        // still counts.
        ++Updates;
        if (Update) {
            Update();
        }
    }
};

SceneObject& BuildProbes(SceneObject* parent) {
    // Created dormant, so the components added below get no create or enable callback while the
    // tree is still being built.
    SceneObject& root = SceneObject::CreateDormant("root", parent);
    root.AddComponent<LifeProbe>();
    // Switched off while the root is dormant, so this probe is constructed but gets no OnCreate
    // until it is first activated.
    SceneObject::Create("off", &root).AddComponent<LifeProbe>().Object().SetActive(false);
    SceneObject::Create("on", &root).AddComponent<LifeProbe>();
    return root;
}

struct SceneObjectTest : Testing::EngineTest {
    SceneObjectTest() { lifeLog.clear(); }

    static std::vector<std::string> TakeLog() { return std::exchange(lifeLog, {}); }
};

TEST_F(SceneObjectTest, CallbacksComeInOrderAndInjectionReachesInactiveObjects) {
    SceneObject& root = Instantiate(BuildProbes);
    // Construct reaches the children before the root, and the inactive one as well. OnCreate and
    // OnEnable go from the root down, with every create before the first enable, so OnEnable may
    // count on its neighbours being created.
    EXPECT_THAT(TakeLog(), ElementsAre("off:construct", "on:construct", "root:construct", "root:create", "on:create",
                                       "root:enable", "on:enable"));
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("root:start", "on:start"));

    root.Find("off")->SetActive(true);
    root.Find("on")->SetActive(false);
    root.Destroy();
    // Activation and deactivation call back at once, while Destroy has left no trace yet: it waits
    // for the frame.
    EXPECT_THAT(TakeLog(), ElementsAre("off:create", "off:enable", "on:disable"));
    Step();
    // The newly active probe still gets its start before the pending destruction. Then the whole
    // tree is disabled before anything in it is destroyed; "on" was disabled earlier, so it gets
    // no second disable.
    EXPECT_THAT(TakeLog(),
                ElementsAre("off:start", "root:disable", "off:disable", "root:destroy", "off:destroy", "on:destroy"));
}

TEST_F(SceneObjectTest, SearchesGoDepthFirstAndSkipInactiveObjectsUnlessAsked) {
    SceneObject& root = Instantiate(BuildProbes);
    SceneObject& deep = SceneObject::Create("deep", root.Find("off"));
    const auto names = [](const std::vector<LifeProbe*>& probes) {
        std::string text;
        for (const LifeProbe* probe : probes) {
            text += probe->Object().GetName() + " ";
        }
        return text;
    };
    deep.AddComponent<LifeProbe>();

    EXPECT_EQ(names(root.GetComponentsInChildren<LifeProbe>()), "root on ");
    EXPECT_EQ(names(root.GetComponentsInChildren<LifeProbe>(Inactive::Include)), "root off deep on ");
    // The search upwards begins with the object itself, which counts though its parent is
    // inactive; "off" is passed over.
    EXPECT_EQ(names(deep.GetComponentsInParent<LifeProbe>()), "deep root ");
    EXPECT_EQ(root.GetComponent<IMarked>(), root.GetComponent<LifeProbe>());
    EXPECT_EQ(deep.Find("../../on"), Scenes::Find("/root/on"));
    EXPECT_EQ(Scenes::Find("deep"), nullptr);
    EXPECT_THROW(root.RequireComponent<UpdateProbe>(), std::logic_error);
}

TEST_F(SceneObjectTest, PlacesFollowTheParentAndSurviveReparenting) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = SceneObject::Create("child", &parent);
    child.SetLocalPosition({1, 0, 1});
    EXPECT_EQ(child.GetPosition(), Vector3(1, 0, 1));

    parent.SetLocalPosition({10, 0, 5});
    parent.SetLocalRotation(90);
    parent.SetLocalScale(Vector3::Uniform(2));
    // The child's (1, 0) doubles to (2, 0) and turns by 90 degrees to (0, 2), which added to the
    // parent's place gives (10, 2). Depth is added without scaling: 5 + 1 = 6.
    EXPECT_LT(Distance(child.GetPosition(), {10, 2, 6}), 1e-5f);

    // Leaving the parent keeps the place in the world, so the local values take over what the
    // parent used to add, the scale of 2 included.
    child.SetParent(nullptr);
    EXPECT_LT(Distance(child.GetLocalPosition(), {10, 2, 6}), 1e-5f);
    EXPECT_EQ(child.GetLocalScale(), Vector3::Uniform(2));
    // An object as its own parent would make a loop in the tree.
    EXPECT_THROW(child.SetParent(&child), std::logic_error);
}

TEST_F(SceneObjectTest, ADestroyedObjectStaysReadableAndItsHandlesEmpty) {
    SceneObject& root = Instantiate(BuildProbes);
    SceneObject& child = *root.Find("on");
    const Weak<IMarked> handle = child.GetComponent<IMarked>();
    Time::SetScale(2);

    // The delay runs in scaled time: at a scale of 2, one second is over after 0.5 real seconds.
    // After 0.45 s the object still lives; at 0.55 s it is gone.
    child.Destroy(1);
    StepSeconds(0.45);
    EXPECT_TRUE(handle);
    StepSeconds(0.1);

    EXPECT_FALSE(handle);
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_EQ(child.GetPath(), "/root/on");
    EXPECT_EQ(root.GetChildren().size(), 1);
    // Activating a destroyed object must not bring it back.
    child.SetActive(false);
    child.SetActive(true);
    EXPECT_FALSE(child.IsActiveInHierarchy());
}

TEST_F(SceneObjectTest, TheFrameGoesOnWhenAnUpdateThrowsDestroysOrCreates) {
    auto& first = SceneObject::Create("first").AddComponent<UpdateProbe>();
    auto& victim = SceneObject::Create("victim").AddComponent<UpdateProbe>();
    auto& last = SceneObject::Create("last").AddComponent<UpdateProbe>();
    UpdateProbe* added = nullptr;
    first.Update = [&] {
        victim.Object().DestroyNow();
        added = &SceneObject::Create("added").AddComponent<UpdateProbe>();
        // Disabled before the throw, so the second frame does not run this function again and just
        // one error is reported.
        first.SetEnabled(false);
        throw std::runtime_error("broken");
    };

    Step(2);

    // The victim is destroyed before its turn and never updates. The added probe, created during
    // the first frame, has its only update in the second, and the last one is reached in both
    // despite the exception.
    EXPECT_THAT((std::vector{first.Updates, victim.Updates, last.Updates, added->Updates}), ElementsAre(1, 0, 2, 1));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(SceneObjectTest, ARestingComponentSkipsUpdatesAndWakesInItsPlace) {
    auto& waker = SceneObject::Create("waker").AddComponent<UpdateProbe>();
    auto& sleeper = SceneObject::Create("sleeper").AddComponent<UpdateProbe>();
    auto& early = SceneObject::Create("early").AddComponent<UpdateProbe>();
    std::vector<std::string> order;
    sleeper.Update = [&] { order.emplace_back("sleeper"); };
    early.Update = [&] { order.emplace_back("early"); };
    Step();
    World::RestUpdates(sleeper, true);
    // Two frames at rest leave the count at the 1 from before.
    Step(2);
    EXPECT_EQ(sleeper.Updates, 1);

    // Woken by one that updates before it, it runs in the same frame and in its old place.
    order.clear();
    // The waker was created first and so updates first; the sleeper's turn in this frame is still
    // to come when it wakes.
    waker.Update = [&] { World::RestUpdates(sleeper, false); };
    Step();

    EXPECT_EQ(sleeper.Updates, 2);
    EXPECT_THAT(order, ElementsAre("sleeper", "early"));
}

TEST_F(SceneObjectTest, DeactivatingAnObjectStopsTheRoutinesBeneathIt) {
    SceneObject& root = Instantiate(BuildProbes);
    int steps = 0;
    // The counter is a parameter, not a capture: parameters are kept in the coroutine's frame,
    // while captures belong to the lambda object.
    const auto count = [](int& counter) -> Routine {
        while (true) {
            ++counter;
            co_await NextFrame();
        }
    };
    root.Find("on")->GetComponent<LifeProbe>()->StartRoutine(count(steps));

    root.SetActive(false);
    root.SetActive(true);
    Step(3);

    // The 1 comes from StartRoutine, which runs the routine up to its first wait. Activating the
    // root again does not revive it.
    EXPECT_EQ(steps, 1);
}

TEST_F(SceneObjectTest, ASingleLoadFromInsideAnUpdateReplacesAllButWhatIsKept) {
    Scenes::Load("first", BuildProbes);
    const Weak<SceneObject> extra = Scenes::Load("extra", BuildProbes, LoadMode::Additive).LoadedRoot;
    SceneObject& kept = SceneObject::Create("kept");
    kept.KeepAcrossScenes();
    auto& loader = SceneObject::Create("loader").AddComponent<UpdateProbe>();
    const Weak<UpdateProbe> loaderHandle = &loader;
    loader.Update = [&] {
        Scenes::Load("second", BuildProbes);
        // The loader is still usable after Load, since the change of scene does not happen inside
        // the call. A child made this late must go with its parent and not be left among the
        // roots.
        SceneObject::Create("orphan", &loader.Object()).AddComponent<UpdateProbe>();
    };

    Step(3);

    EXPECT_FALSE(extra);
    EXPECT_FALSE(loaderHandle);
    EXPECT_EQ(Scenes::GetActive().Name, "second");
    EXPECT_THAT(Scenes::GetRoots(), ElementsAre(&kept, Scenes::GetActive().LoadedRoot));
}

TEST_F(SceneObjectTest, QuittingIsAnnouncedBeforeAnythingIsDestroyed) {
    SceneObject::Create("a").AddComponent<LifeProbe>().Object().KeepAcrossScenes();
    SceneObject::Create("b").AddComponent<LifeProbe>();
    // Drops the entries from creation, so the log below starts with the quit.
    TakeLog();

    Quit();

    // Every probe hears of the quit while all still exist. What is kept across scenes is destroyed
    // last, though "a" was created first.
    EXPECT_THAT(TakeLog(), ElementsAre("a:quit", "b:quit", "b:disable", "b:destroy", "a:disable", "a:destroy"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace Engine
