#include <memory>

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/arrow/fx_arrow_manager.h"
#include "fx/tasks/task_path_blocked_handler.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/providers/player_notify_controller.h"
#include "interactables/framework/providers/resource_attention_provider.h"
#include "interactables/framework/providers/resource_consumer.h"
#include "map/interactables/interactable_signals.h"
#include "map/paths/path.h"
#include "map/paths/way_point.h"
#include "map/tasks/task_signals.h"
#include "tests/level/goals/goal_level_test.h"

namespace Game {
namespace {

using namespace testing;

/// An object on the map that counts how it was nudged, and may supply and consume resources.
class Nudged : public Component,
               public IInteractableTarget,
               public IPlayerNotifyController,
               public IResourceAttentionProvider {
public:
    int PathBlocked = 0;
    // Counts the nudges for missing resources, whichever mode they come in.
    int CanProvide = 0;
    int Started = 0;
    std::vector<ETaskFailedReason> Failed;
    // Answers both availability questions, the ordinary one and the deadlock manager's, so the two
    // cannot disagree in a test.
    bool Available = true;
    // What the object claims to supply; left empty, it offers nothing.
    ResourceStacks Gives;

    void NotifyStartTask() override { ++Started; }
    void NotifyPathBlocked() override { ++PathBlocked; }
    void NotifyFailedTask(ETaskFailedReason reason) override { Failed.push_back(reason); }
    void NotifyCanProvideResources(bool /*softMode*/) override { ++CanProvide; }
    void NotifyHighlightGoal() override {}
    void NotifyHighlightEntity() override {}
    const HighlightSettings* GetHighlightSettings() const override { return nullptr; }

    ResourceStacks GetProvidedResourcesForAttention() const override { return Gives; }

    void OnInteractionStarted() override {}
    void OnInteractionProcessed(std::string_view /*event*/) override {}
    void OnInteractionFinished(int /*multiplier*/) override {}
    void OnInteractionCancelled() override {}
    bool IsLightAvailable() const override { return true; }
    bool IsInteractable() const override { return true; }
    bool IsAvailable() const override { return Available; }
    bool IsAvailableForDeadlockManager() const override { return Available; }
    bool IsInteractableOrWorking() const override { return true; }
    bool IsInteractableOrWorkingForDeadlockManager() const override { return true; }
    SceneObject* GetSceneObject() const override { return &Object(); }
    bool IsProvideCustomPipeline() const override { return false; }
    void ProvisionCustomPipeline(AIController&, const std::shared_ptr<Task>&, IAIFacade&, bool) override {}
    bool IsProvideCustomPostPipeline() const override { return false; }
    void ProvisionCustomPostPipeline(AIController&, const std::shared_ptr<Task>&, IAIFacade&, bool) override {}
};

/// A supplier whose own work costs resources of as many kinds as it is given.
class ConsumingNudged final : public Nudged, public IResourceConsumer {
public:
    ResourceStacks Consumes;

    // The number of entries is what sets one supplier apart from another here, not the amounts in
    // them.
    ResourceStacks GetConsumedResources() const override { return Consumes; }
};

const ComponentType<Nudged> nudgedType;
const ComponentType<ConsumingNudged> consumingNudgedType;

class TaskFeedbackHandlersTest : public Fakes::GoalLevelTest {
protected:
    // The goal counts an event that no test here fires, so the level is not completed while a test
    // is stepping through time.
    void SetUp() override { StartLevel({"type=event\nevent=never\ncount=1"}, {"target"}); }

    // The parent of the target, so that added objects and way points become its siblings in the
    // level's scene.
    SceneObject& Root() const { return *ObjectTagged(0).Object().GetParent(); }

    Nudged& AddObject(const std::string& name) const {
        return SceneObject::Create(name, &Root()).AddComponent<Nudged>();
    }

    /// A path of way points two units apart along x, from the target at the first to the worker at the last.
    std::shared_ptr<Path> MakePath(const std::vector<std::vector<SceneObject*>>& attached) const {
        auto path = std::make_shared<Path>();
        // Set by hand, as no path search runs here; the points and what hangs on them are wholly
        // up to the caller.
        path->PathStatus = Path::EPathStatus::Blocked;
        // One way point is made for each entry, and an empty entry makes a point with nothing
        // attached. An empty list gives a path with no points at all.
        for (size_t index = 0; index < attached.size(); ++index) {
            SceneObject& object = SceneObject::Create("WayPoint" + std::to_string(index), &Root());
            // Index 0 lies at x = 0 and index 3 at x = 6.
            object.SetPosition({2.0f * static_cast<float>(index), 0, 0});
            auto& point = object.AddComponent<WayPoint>();
            point.ConnectedSceneObjects = attached[index];
            path->WayPoints.push_back(&point);
            // The two lists run in parallel: the same index must mean the same place in both.
            path->Vector3Points.push_back(object.GetPosition());
        }
        return path;
    }

    void Block(const std::shared_ptr<Path>& path) {
        // The handler is reached through the bus alone, as when an order to the target fails for a
        // blocked road.
        Bus().Fire(TaskCreationFailedPathBlockedSignal{&ObjectTagged(0), path});
    }

    static int Arrows() { return Get<FXArrowManager>().GetArrowCount(); }
};

TEST_F(TaskFeedbackHandlersTest, TheBlockerIsTheFirstLiveObjectWalkingBackFromNextToTheWorker) {
    SceneObject& nearTarget = AddObject("near_target").Object();
    SceneObject& middle = AddObject("middle").Object();
    SceneObject& nearWorker = AddObject("near_worker").Object();
    SceneObject& gone = AddObject("gone").Object();
    SceneObject& atWorker = AddObject("at_worker").Object();
    // Destroyed before any path is made, so from here on only its address is used, as an entry
    // that the search has to pass over.
    gone.DestroyNow();
    struct Case {
        std::vector<std::vector<SceneObject*>> Attached;
        SceneObject* Blocker;
    };
    // In the first case index 5 is skipped and index 4 holds the blocker. In the third, index 4 is
    // skipped, index 3 holds only the destroyed object, and index 2 holds it again followed by the
    // live one that is found. The last two have one point and none, so there is nothing next to
    // the worker to look at.
    const std::vector<Case> cases = {
        // The last way point is the worker's own and is never looked at.
        {{{}, {&nearTarget}, {}, {&middle}, {&nearWorker}, {&atWorker}}, &nearWorker},
        {{{}, {&nearTarget}, {&middle}, {}, {&atWorker}}, &middle},
        // A destroyed object does not block; the next one at the same way point does.
        {{{}, {&nearTarget}, {&gone, &middle}, {&gone}, {}}, &middle},
        {{{&nearTarget}, {}, {&atWorker}}, &nearTarget},
        {{{}, {&gone}, {}, {&atWorker}}, nullptr},
        {{{&atWorker}}, nullptr},
        {{}, nullptr},
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        // A fresh path is built for each case, so nothing attached in one carries over to the
        // next.
        EXPECT_EQ(TaskPathBlockedHandler::FindBlocker(*MakePath(cases[index].Attached)), cases[index].Blocker)
            << "case " << index;
    }
}

TEST_F(TaskFeedbackHandlersTest, ABlockedPathNudgesTheBlockerAndShowsTheArrowAndTrailOnceInASecondAndAHalf) {
    Nudged& blocker = AddObject("blocker");
    Nudged& other = AddObject("other");
    // Four points from x = 0 to x = 6, with the blocker at x = 4, next to the worker's own point.
    const std::shared_ptr<Path> path = MakePath({{}, {}, {&blocker.Object()}, {}});
    const int steps = static_cast<int>(path->GetSteppedPathFull(TaskPathBlockedHandler::KnobStep).size());
    // Keeps the knob counts below from passing on a trail of next to nothing.
    ASSERT_GT(steps, 3);
    auto& handler = Get<TaskPathBlockedHandler>();

    Block(path);
    EXPECT_EQ(blocker.PathBlocked, 1);
    EXPECT_EQ(Arrows(), 1);
    EXPECT_EQ(handler.GetKnobCount(), steps - 1) << "a knob at every point but the last";
    StepSeconds(0.5);
    // Half a second after the first arrow, well inside the second and a half in which the same
    // blocker gets no new one.
    Block(path);
    EXPECT_EQ(blocker.PathBlocked, 2) << "the nudge repeats";
    EXPECT_EQ(Arrows(), 1) << "but not the arrow";
    EXPECT_EQ(handler.GetKnobCount(), steps - 1) << "nor the trail";

    // This makes 1.6 seconds since the arrow was shown but only 1.1 since the repeated signal. The
    // wait therefore runs from the last arrow shown, and a repeat does not extend it.
    StepSeconds(1.1);
    EXPECT_EQ(Arrows(), 0);
    Block(path);
    EXPECT_EQ(Arrows(), 1) << "after a second and a half the same blocker shows its arrow again";
    // The wait belongs to the blocker, not to the handler as a whole: no time passes between this
    // signal and the one before.
    Block(MakePath({{}, {&other.Object()}, {}}));
    EXPECT_EQ(other.PathBlocked, 1);
    EXPECT_EQ(Arrows(), 2) << "and another blocker shows its own at once";

    // Each knob fades in, holds and fades out within two seconds and its stagger, and goes back to its pool.
    StepSeconds(2.1 + steps * TaskPathBlockedHandler::KnobStagger);
    // The wait above uses the point count of the first path, which is 6 units long. The last path
    // is only 4 units long, so its shorter trail has run out by then too.
    EXPECT_EQ(handler.GetKnobCount(), 0);
    EXPECT_EQ(Arrows(), 0);
    EXPECT_EQ(Get<FXArrow::Pool>().GetOutCount(), 0);
}

TEST_F(TaskFeedbackHandlersTest, MissingResourcesNudgeTheAvailableSupplierThatConsumesTheFewestKinds) {
    // Makes a supplier and announces it. The fields are filled in before the signal goes out, so a
    // listener that reads them at once already sees the final values.
    const auto supplier = [&](const std::string& name, ResourceStacks gives, size_t consumes, bool available = true) {
        auto& object = SceneObject::Create(name, &Root()).AddComponent<ConsumingNudged>();
        object.Gives = std::move(gives);
        object.Available = available;
        // Repeats one stack as often as asked: 2 gives two entries of 1 wood, 0 gives an empty
        // list.
        object.Consumes = ResourceStacks(consumes, {1, EResourceType::Wood});
        Bus().Fire(InteractableCreatedSignal{&object});
        return static_cast<Nudged*>(&object);
    };
    // Created first and able to help, so it is the pick to beat: its two entries lose to the
    // single one of the next supplier.
    Nudged* costly = supplier("costly", {{1, EResourceType::Food}}, 2);
    Nudged* cheap = supplier("cheap", {{1, EResourceType::Food}, {2, EResourceType::Wood}}, 1);
    // Consumes nothing and would win on that count, but it has no food to give.
    Nudged* wrongKind = supplier("wrong_kind", {{1, EResourceType::Wood}}, 0);
    // Would win on both counts, and is ruled out by its availability alone.
    Nudged* unavailable = supplier("unavailable", {{1, EResourceType::Food}}, 0, false);
    // An object that consumes nothing ties with every other, so it never displaces the earlier pick.
    Nudged& plain = AddObject("plain");
    plain.Gives = {{1, EResourceType::Food}};
    Bus().Fire(InteractableCreatedSignal{&plain});

    Bus().Fire(TaskCreationFailedNotEnoughResourcesSignal{&ObjectTagged(0), {{3, EResourceType::Food}}});
    // The pick gives 1 food against the 3 that are missing, so a supplier is chosen by the type it
    // gives and need not cover the amount.
    EXPECT_EQ(cheap->CanProvide, 1);
    // Exactly one object is nudged, so those passed over must stay at 0.
    for (const Nudged* object : {costly, wrongKind, unavailable, &plain}) {
        EXPECT_EQ(object->CanProvide, 0) << object->Object().GetName();
    }

    // Nobody gives bones: nothing is nudged.
    Bus().Fire(TaskCreationFailedNotEnoughResourcesSignal{&ObjectTagged(0), {{3, EResourceType::Bone}}});
    // Still the one nudge from the food signal above.
    EXPECT_EQ(cheap->CanProvide, 1);
}

}  // namespace
}  // namespace Game
