#include <map>
#include <set>
#include <vector>

#include <gmock/gmock.h>

#include "core/context/configs.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/images/image.h"
#include "engine/ui/rect_transform.h"
#include "fx/flying/fx_droppable_item.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster_manager.h"
#include "shop/premium_product.h"
#include "tests/app/loop/loop_test.h"
#include "ui/framework/canvas/ui_global_canvas.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/shop/premium_market_item_pack.h"
#include "ui/menu/shop/premium_market_window.h"
#include "ui/menu/shop/purchase_result_window.h"

namespace Game {
namespace {

using namespace testing;

/// The icons that fly over the global interface, followed from frame to frame: where each stood when it landed.
class FlightWatch {
public:
    /// Follows the flying icons of the canvas for a frame: an icon gone since the last frame has landed where it last
    /// stood.
    void Look(SceneObject& canvas) {
        std::map<FXDroppableItem*, Landing> now;
        for (FXDroppableItem* item : canvas.GetComponentsInChildren<FXDroppableItem>(Engine::Inactive::Skip)) {
            now[item] = {.Icon = item->Object().Find("Icon")->RequireComponent<Engine::Image>().GetSprite(),
                         .At = Engine::RectTransform::Of(item->Object()).GetScreenRect().Center()};
        }
        for (const auto& [item, landing] : _flying) {
            if (!now.contains(item)) {
                Landed.push_back(landing);
            }
        }
        _flying = std::move(now);
    }
    bool IsFlying() const { return !_flying.empty(); }

    struct Landing {
        Asset<Sprite> Icon;
        Vector2 At;
    };
    std::vector<Landing> Landed;

private:
    std::map<FXDroppableItem*, Landing> _flying;
};

/// Boosters and bonuses bought in the menu's shop fly from the buy button to the home screen's clan button, the place
/// that the shop's rewards of that kind are sent to.
class ShopFlightTest : public Testing::LoopTest {
protected:
    ShopFlightTest() {
        // A development build, whose store completes every purchase on its own.
        Configs::Edit().Version.VersionType = GameVersionType::QA;
    }

    static PremiumMarketWindow& Shop() { return Get<WindowManager>().GetWindow<PremiumMarketWindow>(); }

    /// The shop's first pack that holds boosters and bonuses, once every item has come up.
    PremiumMarketItemPack& PackWithBoosters() {
        EXPECT_TRUE(StepUntil(
            [] {
                return Shop().IsShowing() && !Shop().Packs().empty() &&
                       Shop().Packs().back()->GetCanvasGroup().GetAlpha() == 1;
            },
            5))
            << "the shop did not open";
        for (PremiumMarketItemPack* item : Shop().Packs()) {
            const std::optional<PremiumProduct>& product = item->Product();
            if (product && !product->Boosters.empty() && !product->Bonuses.empty()) {
                return *item;
            }
        }
        throw std::logic_error("the shop shows no pack with boosters and bonuses");
    }

    /// The market icons of what the product brings that is neither coins nor lives.
    static std::set<std::string> BoosterAndBonusIcons(const PremiumProduct& product) {
        std::set<std::string> icons;
        for (const PremiumBoosterSubProduct& booster : product.Boosters) {
            icons.insert(Get<BoosterManager>().GetMarketIcon(booster.BoosterType).GetKey());
        }
        for (const PremiumBonusSubProduct& bonus : product.Bonuses) {
            icons.insert(Get<BonusManager>().GetMarketIcon(bonus.BonusType).GetKey());
        }
        return icons;
    }
};

TEST_F(ShopFlightTest, TheBoostersAndBonusesOfAPackBoughtOnTheHomeScreenLandOnTheClanButton) {
    Start();
    ClickOn(Home("Coins"));
    PremiumMarketItemPack& pack = PackWithBoosters();
    const PremiumProduct product = *pack.Product();
    const std::set<std::string> icons = BoosterAndBonusIcons(product);
    ClickOn(*pack.Object().Find("Buy"));

    FlightWatch flights;
    ASSERT_TRUE(StepUntil(
        [&] {
            flights.Look(Get<UIGlobalCanvas>().Object());
            return Get<WindowManager>().IsShowingWindow<PurchaseResultWindow>() && flights.IsFlying();
        },
        5))
        << "nothing flew from the purchase";
    ASSERT_TRUE(StepUntil(
        [&] {
            flights.Look(Get<UIGlobalCanvas>().Object());
            return !flights.IsFlying();
        },
        10))
        << "the icons did not land";

    const Engine::Rect clans = Engine::RectTransform::Of(Home("Clans")).GetScreenRect();
    int boostersAndBonuses = 0;
    for (const FlightWatch::Landing& landing : flights.Landed) {
        if (icons.contains(landing.Icon.GetKey())) {
            ++boostersAndBonuses;
            // On the button's face, not on its edge.
            EXPECT_LT((landing.At - clans.Center()).Length(), clans.Size().Y / 4)
                << landing.Icon.GetKey() << " landed at " << landing.At.X << ", " << landing.At.Y << ", the button's "
                << "middle is at " << clans.Center().X << ", " << clans.Center().Y;
        }
    }
    int bought = 0;
    for (const PremiumBoosterSubProduct& booster : product.Boosters) {
        bought += booster.Count;
    }
    for (const PremiumBonusSubProduct& bonus : product.Bonuses) {
        bought += bonus.Count;
    }
    EXPECT_EQ(boostersAndBonuses, bought) << "one icon flies for each booster and bonus";
}

}  // namespace
}  // namespace Game
