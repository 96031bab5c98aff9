/*
 * Drives the hint manager and its pooled popups over a real level: who holds a popup, when it goes
 * back, and how its look, side, scale and rows come out. The tests ask for popups through Show on
 * behalf of fake providers, then read the manager's record, the pool's count or the scene objects
 * below the popup. A popup leaves in two steps: the manager forgets it at once, while the pool
 * counts it as out until it has faded. That is why the tests step half a second before they expect
 * a popup back in the pool.
 */
#include <gmock/gmock.h>

#include "engine/container/signal_bus.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "engine/ui/rect_transform.h"
#include "level/states/game_state_signals.h"
#include "level/sublevels/sub_level_signals.h"
#include "level/vocabulary/hint_provider.h"
#include "map/cameras/i_main_camera.h"
#include "tests/level/authoring/level_test.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/hints/hint_signals.h"
#include "ui/level/hints/ui_hint_manager.h"

namespace Game {
namespace {

using namespace testing;
using HintType = UIHint::UIHintType;

/// A provider whose sides stand at chosen points of the screen.
class FakeProvider final : public IHintProvider {
public:
    // Both points default to the same spot, so tests that are not about placement need not choose
    // one.
    explicit FakeProvider(Vector2 up = {640, 360}, Vector2 side = {640, 360}) : Up(up), Side(side) {}

    Vector2 Up;
    /// Every other side.
    Vector2 Side;

    // The answer is the same whether or not a popup is out, and OnHintShown ignores what it is
    // told, so the tests have to ask the manager which popup a provider holds.
    bool IsShowingHint() const override { return true; }
    void OnHintShown(UIHint& /*hint*/) override {}
    Vector3 GetHintPosition(EHintPositionType type) const override {
        const Vector2 screen = type == EHintPositionType::Up ? Up : Side;
        // Tests choose places in screen points while the interface returns a world position, so
        // the point goes back through the main camera. The result follows the camera as it stands
        // at the time of the call.
        const Vector2 world = Camera::Main()->ScreenToWorld(screen);
        return {world.X, world.Y, 0};
    }
};

/// The popups of the hint manager over a real level, with providers of their own.
class HintPopupsTest : public Testing::LevelTest {
protected:
    void SetUp() override { PlayLevel(0); }

    static UIHintManager& Hints() { return Get<UIHintManager>(); }
    static UIHintPopup& Show(IHintProvider& provider, HintType type) {
        // The result is dereferenced and cast without a check, so the request has to yield a popup
        // of this class.
        return static_cast<UIHintPopup&>(*Hints().GetHint(provider, type));
    }
    static int PopupsOut() { return Get<UIHintPopup::Pool>().GetActiveCount(); }

    /// The sprite that the popup shows, on its frame or as its icon.
    static std::string Look(const UIHintPopup& popup) {
        const auto& frame = popup.Object().RequireComponent<Engine::Image>();
        const auto& icon = popup.Object().Find("Body")->RequireComponent<Engine::Image>();
        // The enabled frame decides which of the two sprites counts. The "icon " prefix keeps the
        // cases apart, so a right sprite in the wrong place still fails the comparison.
        return frame.IsEnabled() ? frame.GetSprite().GetKey() : "icon " + icon.GetSprite().GetKey();
    }

    /// The texts of the popup's items in the order in which they stand, top row first.
    static std::vector<std::string> Texts(const UIHintPopup& popup) {
        std::vector<std::string> texts;
        popup.Object().ForEachInTree([&](SceneObject& piece) {
            // Pieces that are inactive, themselves or through a parent, are passed over, so text
            // that the player cannot see does not count.
            if (const auto* text = piece.GetComponent<Engine::Text>(); text && piece.IsActiveInHierarchy()) {
                texts.push_back(text->GetText());
            }
        });
        return texts;
    }
};

TEST_F(HintPopupsTest, OnlyOnePopupOfAKindShowsAtOnceButWaterHintsStandTogether) {
    FakeProvider first, second, third, wet, wetter;
    Show(first, HintType::Give);
    UIHintPopup& changed = Show(second, HintType::Give);
    // The second Give popup has taken the first provider's away, although the providers differ.
    EXPECT_EQ(Hints().GetActiveHint(first), nullptr);

    // The match is on what the popup shows now.
    changed.SetType(HintType::Require);
    Show(third, HintType::Give);
    // The second provider's popup had become a Require popup, so a new Give popup no longer
    // displaces it.
    EXPECT_EQ(Hints().GetActiveHint(second), &changed);

    Show(wet, HintType::NeedWater);
    Show(wetter, HintType::NeedWater);
    EXPECT_NE(Hints().GetActiveHint(wet), nullptr);
    EXPECT_NE(Hints().GetActiveHint(wetter), nullptr);

    UIHintPopup& old = static_cast<UIHintPopup&>(*Hints().GetActiveHint(third));
    // Asking again for the same provider and kind brings a fresh popup instead of handing back the
    // one that is showing.
    EXPECT_NE(&Show(third, HintType::Give), &old);
    StepSeconds(0.5);
    // The four are the second provider's Require popup, the third's newest Give popup and the two
    // water hints; the first provider's popup and the third's earlier one have faded.
    EXPECT_EQ(PopupsOut(), 4) << "the replaced popups went back once they had faded";
}

TEST_F(HintPopupsTest, ARemovedPopupLeavesAtOnceAndGoesBackWhenItHasFaded) {
    FakeProvider provider;
    UIHintPopup& stale = Show(provider, HintType::Give);
    UIHintPopup& current = Show(provider, HintType::Give);
    // The second Show has already replaced this popup, so removing it by name must not touch the
    // one that now belongs to the provider.
    Hints().RemoveHint(provider, stale);
    EXPECT_EQ(Hints().GetActiveHint(provider), &current);

    Hints().RemoveHint(provider, current);
    EXPECT_EQ(Hints().GetActiveHint(provider), nullptr);
    // Neither popup has had time to fade, so the pool still counts both, though the manager holds
    // none for the provider.
    EXPECT_EQ(PopupsOut(), 2);
    StepSeconds(0.5);
    EXPECT_EQ(PopupsOut(), 0);
}

TEST_F(HintPopupsTest, TheEndOfTheLevelAWindowOrAnotherSubLevelTakesEveryPopup) {
    const std::function<void()> clearers[] = {
        [] { Get<SignalBus>().Fire(HideAllHintSignal{}); },
        [] { Get<SignalBus>().Fire(SubLevelChangedSignal{ESubLevelType::Main}); },
        [] { Get<SignalBus>().Fire(GameStateChangedSignal{GameState::Victory, GameState::Gameplay}); },
    };
    FakeProvider first, second;
    for (const auto& clear : clearers) {
        // The two kinds differ, so the second popup does not push out the first and both are there
        // to be cleared.
        Show(first, HintType::Give);
        Show(second, HintType::Require);
        clear();
        EXPECT_EQ(Hints().GetActiveHint(first), nullptr);
        EXPECT_EQ(Hints().GetActiveHint(second), nullptr);
        // The fade also has to end before the next round, or the popups of this round would still
        // be counted in it.
        StepSeconds(0.5);
        EXPECT_EQ(PopupsOut(), 0);
    }
}

TEST_F(HintPopupsTest, APopupTakesTheLookOfItsKindAndSide) {
    // The cases run in order on a single popup, and the last one relies on the look and scale that
    // the case before it has set. A kind without a side takes the Up sprite, and Left together
    // with Down gives the Left one.
    const std::tuple<HintType, std::string, float> cases[] = {
        {HintType::Give, "ResourcesUI/GiveUp", 1},
        {HintType::Give | HintType::Down, "ResourcesUI/GiveDown", 1},
        {HintType::Require | HintType::Left | HintType::Down, "ResourcesUI/RequireLeft", 1},
        {HintType::ErrorNoWorkers | HintType::Right, "icon ResourcesUI/ErrorNoFreeWorkersRight", 1},
        {HintType::ErrorNoPathHome, "icon ResourcesUI/ErrorNoPathHomeUp", 0.5f},
        // Two kinds have no look: the one before stays.
        {HintType::Give | HintType::ErrorNoPath, "icon ResourcesUI/ErrorNoPathHomeUp", 0.5f},
    };
    FakeProvider provider;
    UIHintPopup& popup = Show(provider, HintType::Give);
    for (const auto& [type, look, scale] : cases) {
        popup.SetType(type);
        EXPECT_EQ(Look(popup), look) << UIHint::ToText(type);
        EXPECT_EQ(popup.Object().GetLocalScale().X, scale) << UIHint::ToText(type);
    }
}

TEST_F(HintPopupsTest, APopupMovesToASideThatTheScreenShows) {
    const Vector2 screen = Screen::Size();
    // Stands in the middle of the screen, where a popup that has moved away from its upper place
    // has room.
    const Vector2 aside{screen.X / 2, screen.Y / 2};
    // Each pair holds the screen point of the provider's upper side and the type that a plain Give
    // popup should end up with. Near the top edge it turns Down, near the left edge Right, near
    // the right edge Left, and in the top left corner it takes both Down and Right.
    const std::pair<Vector2, HintType> cases[] = {
        {{screen.X / 2, screen.Y / 2}, HintType::Give},
        {{screen.X / 2, screen.Y - 10}, HintType::Give | HintType::Down},
        {{20, screen.Y / 2}, HintType::Give | HintType::Right},
        {{screen.X - 20, screen.Y / 2}, HintType::Give | HintType::Left},
        {{20, screen.Y - 10}, HintType::Give | HintType::Down | HintType::Right},
    };
    for (const auto& [up, type] : cases) {
        FakeProvider provider(up, aside);
        const UIHintPopup& popup = Show(provider, HintType::Give);
        EXPECT_EQ(popup.GetHintType(), type) << UIHint::ToText(type);
        const auto& rectangle = Engine::RectTransform::Of(popup.Object());
        const Rect shown = rectangle.GetScreenRect();
        // The pivot is a fraction of the rectangle, so its screen point is the lower corner plus
        // that share of the size: a rectangle that starts at 100 and is 200 wide with a pivot of
        // 0.5 has it at 200.
        const Vector2 pivot = shown.Min + shown.Size() * rectangle.GetPivot();
        // An unchanged Give means that the popup stayed at the upper point; with a side added it
        // has moved, and the fake provider puts its other sides at the same point, aside.
        const Vector2 expected = type == HintType::Give ? up : aside;
        EXPECT_NEAR(pivot.X, expected.X, 2) << UIHint::ToText(type);
        EXPECT_NEAR(pivot.Y, expected.Y, 2) << UIHint::ToText(type);
        // The provider lives for one pass of the loop, so its popup is removed before it goes.
        Hints().RemoveHint(provider);
    }
}

TEST_F(HintPopupsTest, APopupKeepsItsScaleWhenItComesBackFromThePool) {
    FakeProvider first, second;
    UIHintPopup& popup = Show(first, HintType::Give);
    popup.SetMediumHint();
    Hints().RemoveHint(first);
    // The popup can be lent again once it has faded; without this wait the second Show would not
    // get the same one.
    StepSeconds(0.5);
    UIHintPopup& again = Show(second, HintType::Give);
    ASSERT_EQ(&again, &popup) << "the pool lends the popup that came back last";
    // The 0.75 that SetMediumHint gave the popup is still there for the second provider, so
    // whoever borrows a popup can inherit the scale of its last use.
    EXPECT_EQ(again.Object().GetLocalScale().X, 0.75f);
}

TEST_F(HintPopupsTest, RowsAndTheirItemsShowNewestFirst) {
    FakeProvider provider;
    UIHintPopup& popup = Show(provider, HintType::Require);
    popup.AddRow(UIRowDefinitionNegative{"", {{0, EResourceType::Food}, {3, EResourceType::Wood}}});
    popup.AddRow(UIRowDefinition{"", {{2, EResourceType::Food}}});
    // The row added last stands on top, and within the negative row the 3 wood added last come
    // before the food, whose cost of zero is written as "Free!".
    EXPECT_THAT(Texts(popup), ElementsAre("+2", "-3", "Free!"));

    popup.SetType(HintType::Give);
    Show(provider, HintType::Give)
        .AddRow(UIRowDefinitionSlash{
            "", "", {{1, EResourceType::Food}, {2, EResourceType::Wood}, {3, EResourceType::Food}}})
        .AddRow(UIRowDefinitionSlash{"", "", {{4, EResourceType::Wood}}});
    // Slashes stand between the items of one row: three items give two slashes and a single item
    // gives none. No row of the earlier popup shows up here.
    EXPECT_THAT(Texts(static_cast<UIHintPopup&>(*Hints().GetActiveHint(provider))),
                ElementsAre("+4", "+3", "/", "+2", "/", "+1"));
}

TEST_F(HintPopupsTest, AStockItemTakesTheRowColourAndGivesItBackWithThePool) {
    const Color red{0.53333336f, 0.015686275f, 0.02745098f, 1};
    auto& items = Get<UIHintRowItemMixed::Pool>();
    SceneObject* row = Get<UIGameCanvas>().GetChildTransform("Hints");
    UIHintRowItemMixed& item = items.Spawn(row, {1, EResourceType::Food}, {4, EResourceType::Food}, red);
    // The reference is used again after Despawn, which works because the pool keeps the object
    // instead of destroying it.
    const Engine::Text& stock = item.Object().Find("First")->RequireComponent<Engine::Text>();
    EXPECT_EQ(stock.GetText(), "1");
    EXPECT_EQ(stock.GetColor(), red);
    // The item splits stock and need over two texts: 1 in stock of 4 needed reads "1" and then
    // "/4", and the first of them carries the colour.
    EXPECT_EQ(item.Object().Find("Second")->RequireComponent<Engine::Text>().GetText(), "/4");
    items.Despawn(item);
    EXPECT_NE(stock.GetColor(), red);
}

TEST_F(HintPopupsTest, AWorkerItemShowsTheGivenFaceOrElseTheKinds) {
    FakeProvider provider;
    const Asset<Sprite> face("ResourcesUI/Food");
    UIHintPopup& popup = Show(provider, HintType::ErrorNoResources);
    popup.AddRow(UIRowDefinitionWorker{.Worker = 3, .NeedWorker = 4, .Sprite = face});
    popup.AddRow(UIRowDefinitionWorker{.Worker = 0, .NeedWorker = 4});
    std::vector<std::string> faces;
    popup.Object().ForEachInTree([&](SceneObject& piece) {
        if (piece.GetName() == "Icon" && piece.IsActiveInHierarchy()) {
            faces.push_back(piece.RequireComponent<Engine::Image>().GetSprite().GetKey());
        }
    });
    // The worker row without a sprite was added last, so it stands first and shows the worker face
    // that goes with the popup's kind; the given food sprite follows.
    EXPECT_THAT(faces, ElementsAre("ResourcesUI/Worker", "ResourcesUI/Food"));
    EXPECT_THAT(Texts(popup), ElementsAre("0/4", "3/4"));
}

}  // namespace
}  // namespace Game
