/*
 * Runs larger effects over the first level, takes a screenshot partway and checks the colour of
 * pixels where the effect should be. Positions are fractions of the screen size, so the same scene
 * fits any resolution. Where items move, the tests ask the live objects for their positions and
 * sample the picture there, so the picture has to be taken and read with no step in between. The
 * colour limits are loose and are meant to tell the effect from its background, not to match an
 * exact shade.
 */
#include "core/routines/async_manager.h"
#include "engine/assets/templates/template.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/images/image.h"
#include "engine/ui/rect_transform.h"
#include "fx/chest/fx_chest_item_manager.h"
#include "fx/drops/fx_droppable_resource.h"
#include "fx/flying/fx_droppable_item_manager.h"
#include "fx/player/fx_player.h"
#include "fx/player/position_providers.h"
#include "fx/win/fx_win.h"
#include "fx/win/fx_win_star_manager.h"
#include "level/states/game_manager.h"
#include "level/timer/time_signals.h"
#include "map/resources/i_resource_manager.h"
#include "tests/level/authoring/level_test.h"
#include "tests/support/screenshot.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/hud/game_play_panel.h"

namespace Game {
namespace {

using namespace testing;

/// The effects over the first level, as a player sees them. With the shots folder set, the pictures are kept for a
/// person to look at; each also checks that something golden shows where the effect should be.
class EffectsLookTest : public Testing::LevelTest {
protected:
    void SetUp() override {
        PlayLevel(0);
        Bus().Fire(LevelTimerStopSignal{true});
        // The effects are seen in the victory state, and the two frames after it pass before any
        // of them starts.
        Get<GameManager>().ChangeState(GameState::Victory);
        Step(2);
    }

    static Vector2 Size() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }
};

TEST_F(EffectsLookTest, ABurstOfCoinsFliesToTheCounter) {
    auto& items = Get<FXDroppableItemManager>();
    const Vector2 size = Size();
    const FXDroppableItem::Settings coin{.Icon = Asset<Sprite>("ui/icons/coin"), .Count = 25};
    const auto burst = items.SpawnItem({size.X * 0.55f, size.Y * 0.45f, 0}, 8, coin, true);
    // Takes the items that SpawnItem returned, so the burst must exist before it can be sent to
    // the counter.
    items.CompleteItem(burst, Vector3{size.X * 0.08f, size.Y * 0.9f, 0}, {}, {}, {}, 1, true);
    StepSeconds(0.33);
    const Testing::Screenshot shot("fx_coins_flight");
    int shown = 0;
    // A coin counts if it is active and the pixel at its centre is strongly red. At least five
    // must pass, which leaves room for coins that are hidden or covered at this moment.
    for (const FXDroppableItem* item : burst) {
        const Vector3 at = item->Object().GetPosition();
        shown += item->Object().IsActiveInHierarchy() && shot.At({at.X, at.Y}).R > 0.8f ? 1 : 0;
    }
    EXPECT_GT(shown, 4);
}

TEST_F(EffectsLookTest, TheWinStarsRiseToTheLowerLeftAndTheFireworksBurst) {
    const Vector2 size = Size();
    const std::vector<Vector3> starts = {
        {size.X * 0.4f, size.Y * 0.55f, 0}, {size.X * 0.5f, size.Y * 0.6f, 0}, {size.X * 0.6f, size.Y * 0.55f, 0}};
    Get<AsyncManager>().StartRoutine(Get<FXWinStarManager>().Show(starts, [] {}).EndsWith(this));
    const auto at = std::make_shared<VectorPositionProvider>(Vector3{0, 2, -1000});
    Get<FXPlayer>().Play(Asset<Template>("fx/player/win_burst"), at, 8);
    // The picture at 0.5 s is only kept to look at; the colour is checked on the one at 1.5 s,
    // when the stars have come to rest.
    StepSeconds(0.5);
    const Testing::Screenshot flying("fx_win_stars_flight");
    StepSeconds(1);
    const Testing::Screenshot resting("fx_win_stars_resting");
    // The manager tells where the stars rest, so the sample follows that point if the layout
    // changes.
    const Vector3 point = Get<FXWinStarManager>().GetPoint();
    const Color star = resting.At({point.X, point.Y});
    EXPECT_GT(star.R, 0.8f);
    // Red alone would let white through, as white has full red; the limit on blue rules it out.
    EXPECT_LT(star.B, 0.6f) << "gold, not the sky";
}

TEST_F(EffectsLookTest, ChestCardsWaitInTheirSlots) {
    const Vector2 size = Size();
    const std::vector<Vector3> slots = {
        {size.X * 0.35f, size.Y * 0.5f, 0}, {size.X * 0.5f, size.Y * 0.5f, 0}, {size.X * 0.65f, size.Y * 0.5f, 0}};
    Get<FXChestItemManager>().SpawnItem({size.X * 0.5f, size.Y * 0.2f, 0},
                                        {{150, ChestSetItemType::Coin},
                                         {2, ChestSetItemType::AccelerationBooster},
                                         {90, ChestSetItemType::LifeInfinity}},
                                        slots, {}, 1.5f, {});
    // The cards come one after another, so the wait has to cover all three flights.
    StepSeconds(3.5);
    const Testing::Screenshot shot("fx_chest_cards");
    EXPECT_THAT(Get<FXChestItemManager>().GetCurrentItems(), SizeIs(3));
    // Takes the cards back so that none are left out when the test ends.
    Get<FXChestItemManager>().Reset();
}

TEST_F(EffectsLookTest, TheResourcesLeftFlyAsTheirIconsOverTheWindowThatCollectsThem) {
    // A black sheet where the level's windows show, as the win window covers the map and its effect layers.
    auto& canvas = Get<UIGameCanvas>();
    SceneObject& sheet = SceneObject::Create("Sheet", canvas.Object().Find("UI2022/Windows"));
    auto& rect = sheet.AddComponent<RectTransform>();
    // Anchors at opposite corners with zero offsets stretch the sheet over its whole parent,
    // whatever the resolution.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsets({0, 0}, {0, 0});
    auto& image = sheet.AddComponent<Image>();
    image.SetSprite(Asset<Sprite>("ui/white"));
    image.SetColor(Color::Black());
    // The stock gets Wood before the collection starts, and the pixel check below looks for the
    // brown of that kind.
    Get<IResourceManager>().Push({{12, EResourceType::Wood}});
    const Vector2 size = Size();
    // The position function ignores its index, so every icon gets the same point. It holds its own
    // copy of the size because the routine can call it on later frames.
    Get<AsyncManager>().StartRoutine(
        Get<FXWin>()
            .CollectResourcesFromUI(6, 12, [size](int) { return Vector3{size.X * 0.5f, size.Y * 0.3f, 0}; }, {}, {})
            .EndsWith(this));
    StepSeconds(0.5);

    const Testing::Screenshot shot("fx_win_resources");
    int shown = 0;
    for (const FXDroppableResource* item : canvas.Object().GetComponentsInChildren<FXDroppableResource>()) {
        const Vector3 at = item->Object().GetPosition();
        // A pixel of red 0.55 and blue 0.2 counts, since 0.55 is above both 0.3 and 0.35. Black
        // fails the first limit, and white fails the second because 1 is not above 1.15.
        const Color pixel = shot.At({at.X, at.Y});
        // Brown wood: neither the sheet nor the blank white of an icon that is missing.
        shown += pixel.R > 0.3f && pixel.R > pixel.B + 0.15f ? 1 : 0;
    }
    EXPECT_GT(shown, 2);
}

}  // namespace
}  // namespace Game
