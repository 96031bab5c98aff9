/*
 * Checks when an object's tutorial popup for its cost appears, changes colour and goes away. Each
 * test object has a container with the tested handler, the real availability handler and a popup
 * pool that keeps what is out. Tests move the handler through path signals on the level bus,
 * pushes and pops of wood and the states of a task, then read the pool through HintOf. The path
 * signal is fired once the cost is set, and wood is pushed after that, so both halves of
 * availability are known before the first check.
 */
#include "interactables/framework/handlers/additional_tutorial_handler.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/container/di_container.h"
#include "interactables/framework/handlers/aviability_handler.h"
#include "level/feedback/hint_rows.h"
#include "map/paths/path_changed_signal.h"
#include "map/resources/resource_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_manager.h"
#include "tests/interactables/handlers/handler_test.h"
#include "ui/level/hints/i_ui_hint_manager.h"

namespace Game::Fakes {
namespace {

/// A popup that remembers what it was told.
class FakeHint final : public UIHint {
public:
    UIHintType Type = UIHintType::None;
    std::vector<UIRowDefinitionMixed> Rows;

    UIHint& SetType(UIHintType type) override {
        Type = type;
        return *this;
    }
    UIHintType GetHintType() const override { return Type; }
    UIHint& SetPosition(Vector3) override { return *this; }
    UIHint& AddRow(const UIRowDefinition&) override { return *this; }
    UIHint& AddRow(const UIRowDefinitionNegative&) override { return *this; }
    UIHint& AddRow(const UIRowDefinitionMixed& row) override {
        Rows.push_back(row);
        return *this;
    }
    UIHint& AddRow(const UIRowDefinitionSlash&) override { return *this; }
    UIHint& AddRow(const UIRowDefinitionWorker&) override { return *this; }
    UIHint& AddRow(const UIRowDefinitionQuestion&) override { return *this; }
    UIHint& FitToScreen() override { return *this; }
    UIHint& SetSmallHint() override { return *this; }
    UIHint& SetMediumHint() override { return *this; }
    UIHint& SetNormalHint() override { return *this; }
    UIHint& SetErrorAnimation() override { return *this; }
    UIHint& FadeVeryFastOut(std::function<void()>) override { return *this; }
};

/// The popups now shown.
class FakeHintPool final : public Service, public IUIHintManager {
public:
    // Held by pointer, so the address that TakeHint gives out stays valid when the list grows. It
    // ends when the popup is returned.
    std::vector<std::unique_ptr<FakeHint>> Shown;

    UIHint* TakeHint(IHintProvider&, UIHint::UIHintType type) override {
        Shown.push_back(std::make_unique<FakeHint>());
        Shown.back()->Type = type;
        return Shown.back().get();
    }
    void ReturnHint(UIHint& hint) override {
        // Popups are matched by address, not by type, so returning one leaves others of the same
        // type alone, and an address that isn't in the list removes nothing.
        std::erase_if(Shown, [&](const auto& shown) { return shown.get() == &hint; });
    }
    // The tutorial takes its popups from the pool, past the manager's one popup of each object.
    UIHint* GetHint(IHintProvider& provider, UIHint::UIHintType type) override {
        // The failure is recorded without stopping the test, and a usable popup still goes back,
        // so the handler under test can carry on.
        ADD_FAILURE() << "the tutorial's popup went through the manager";
        return TakeHint(provider, type);
    }
    void RemoveHint(UIHint& hint) override { ReturnHint(hint); }
};

class AdditionalTutorialHandlerTest : public HandlerTest {
protected:
    AdditionalTutorialHandlerTest() {
        AddHome(0);
        AddWorker(1);
    }

    FakeController& AddTaught(ResourceStacks cost) {
        FakeController& object = AddObject(3, [](DiContainer& container, SceneObject&) {
            container.Bind<AviabilityHandler>().As<IAviabilityHandler>();
            // The pool belongs to the object's own container, so its list holds the popups of this
            // object alone.
            container.Bind<FakeHintPool>().As<IUIHintManager>();
            container.Bind<AdditionalTutorialHandler>();
        });
        // The object has already started by now, since AddObject steps the level. The cost must be
        // in place before the path signal below, which may lead the handlers to look at it.
        object.Balance.Cost = std::move(cost);
        Bus().Fire(PathChangedSignal{});
        return object;
    }

    // The newest popup, or null when none is out. The pointer dies with the popup, so tests ask
    // again after each change instead of keeping it.
    static const FakeHint* HintOf(FakeController& object) {
        const auto& shown = GetOf<FakeHintPool>(object).Shown;
        return shown.empty() ? nullptr : shown.back().get();
    }
};

TEST_F(AdditionalTutorialHandlerTest, TheCostShowsGreenWhileCoveredAndRedWhenNot) {
    FakeController& object = AddTaught({{2, EResourceType::Wood}});
    // The 2 wood cover the cost of 2 exactly, which is enough for the green form.
    Get<ResourceManager>().Push({{2, EResourceType::Wood}});
    ASSERT_NE(HintOf(object), nullptr);
    EXPECT_EQ(HintOf(object)->Type, UIHint::UIHintType::Require | UIHint::UIHintType::Right);
    EXPECT_EQ(HintOf(object)->Rows.at(0).Color.G, 118.0f / 255);

    // One wood is left against a cost of 2, so the same object must now show the error form.
    Get<ResourceManager>().Pop({{1, EResourceType::Wood}});

    // Still one popup: the red form takes the green one's place and doesn't stand beside it.
    EXPECT_EQ(GetOf<FakeHintPool>(object).Shown.size(), 1);
    EXPECT_EQ(HintOf(object)->Type, UIHint::UIHintType::ErrorNoResources | UIHint::UIHintType::Right);
    EXPECT_EQ(HintOf(object)->Rows.at(0).Color.R, 136.0f / 255);
}

TEST_F(AdditionalTutorialHandlerTest, ATaskHidesItAndItsEndRemovesItForGood) {
    FakeController& object = AddTaught({{1, EResourceType::Wood}});
    Get<ResourceManager>().Push({{3, EResourceType::Wood}});
    // The cost of 1 is covered by the 3 wood, so the push is accepted and the popup gives way to
    // the running task.
    ASSERT_TRUE(Get<TaskManager>().TryPushTask(object, false, false));
    EXPECT_EQ(HintOf(object), nullptr);
    // A cancelled task doesn't count as the lesson learnt, so the popup comes back.
    ASSERT_TRUE(Get<TaskManager>().TryCancelTask(object, false));
    EXPECT_NE(HintOf(object), nullptr);
    Step();

    ASSERT_TRUE(Get<TaskManager>().TryPushTask(object, false, false));
    // The test holds its own share of the task, so it can still set the status after the cancel,
    // whatever the manager keeps.
    const std::shared_ptr<Task> task = Get<TaskManager>().GetTaskForTarget(object);
    // The hammer can finish the object's work while the popup shows, as here after a cancel.
    Get<TaskManager>().SetTaskStatus(*task, ETaskStatus::Cancelled);
    ASSERT_NE(HintOf(object), nullptr);
    Get<TaskManager>().SetTaskStatus(*task, ETaskStatus::Finished);
    EXPECT_EQ(HintOf(object), nullptr);

    // More wood and a fresh path signal are what brought the popup up at first. After a finished
    // task they must no longer do so.
    Get<ResourceManager>().Push({{1, EResourceType::Wood}});
    Bus().Fire(PathChangedSignal{});
    EXPECT_EQ(HintOf(object), nullptr);
}

TEST_F(AdditionalTutorialHandlerTest, AnObjectThatCostsNothingShowsNothing) {
    // The same two events follow as for an object with a cost, so the empty cost is the only
    // reason for the missing popup.
    FakeController& object = AddTaught({});
    Get<ResourceManager>().Push({{1, EResourceType::Wood}});

    EXPECT_EQ(HintOf(object), nullptr);
}

}  // namespace
}  // namespace Game::Fakes
