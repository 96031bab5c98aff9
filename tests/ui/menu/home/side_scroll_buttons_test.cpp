#include <gmock/gmock.h>

#include "config/remote/remote_settings_manager.h"
#include "content/network/network_time_manager.h"
#include "core/context/configs.h"
#include "engine/data/time_span.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "shop/sale_v2.h"
#include "tests/content/downloads/content_server.h"
#include "tests/ui/menu/home/home_screen_fixture.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/home/hs_no_ads_button.h"
#include "ui/menu/home/hs_sale_button.h"
#include "ui/menu/sale/sale_window.h"
#include "ui/menu/shop/no_ads_window.h"
#include "ui/menu/tutorial/menu_tutorial_manager.h"
#include "ui/menu/tutorial/menu_tutorial_window.h"

namespace Game {
namespace {

using namespace testing;
using Engine::TimeSpan;

/// The pooled sale button on the real home screen, with no sale running in the sale service.
class SaleButtonTest : public HomeScreenTest {
protected:
    static std::shared_ptr<SaleV2> MakeSale() {
        auto sale = std::make_shared<SaleV2>();
        sale->Name = "sale_spring";
        sale->Duration = TimeSpan::FromHours(6);
        sale->Placement = SaleV2::EPlacement::Launch;
        sale->Products.resize(1);
        return sale;
    }
};

TEST_F(SaleButtonTest, ASaleWithoutAnOfferedProductStartsItsClockButNeverShowsOrOpens) {
    auto& pool = Get<HSSaleButton::Pool>();
    const auto sale = MakeSale();
    const DateTime before = Get<NetworkTimeManager>().GetUTCDateTimeWithTimeZone();

    HSSaleButton& button = pool.Spawn(sale, &Home());
    Step();
    EXPECT_FALSE(button.Object().IsActiveSelf()) << "the sale service offers no product";
    EXPECT_GE(sale->TriggerDate, before) << "a sale without a day starts at its spawn";
    EXPECT_EQ(sale->StartDate, sale->TriggerDate);
    EXPECT_FALSE(sale->IsFirstShow);
    EXPECT_FALSE(Get<MenuWindowManager>().IsShowingWindow<SaleWindow>());
    EXPECT_EQ(button.SaleName(), "sale_spring");

    pool.Despawn(button);
    EXPECT_EQ(button.CurrentSale(), nullptr);
    EXPECT_FALSE(button.Object().IsActiveSelf());

    // An endless sale reads "∞", and a sale bound to a day keeps that day.
    auto endless = MakeSale();
    endless->IsInfiniteSale = true;
    endless->TriggerDate = DateTime(2026, 3, 1);
    HSSaleButton& again = pool.Spawn(endless, &Home());
    EXPECT_EQ(&again, &button) << "the parked button is taken again";
    EXPECT_EQ(again.Object().Find("Timer/Value")->RequireComponent<Engine::Text>().GetText(), "∞");
    EXPECT_EQ(endless->StartDate, DateTime(2026, 3, 1));
}

/// The pooled no-ads button on the real home screen, with the no-ads offer of the content network.
class NoAdsButtonTest : public NoAdsHomeScreenTest {
protected:
    static double ClockSeconds() { return Get<NetworkTimeManager>().GetTotalSeconds(); }
    /// Seconds since 1900, as the no-ads window saves its show time.
    static double SavedSecondsAgo(double hours) {
        return (Get<NetworkTimeManager>().GetUTCDateTime() - DateTime(1900, 1, 1)).TotalSeconds() - hours * 3600;
    }
};

TEST_F(NoAdsButtonTest, TheOfferOpensByItselfAfterAnInterstitialAtMostOnceADayAndAtEveryTap) {
    auto& pool = Get<HSNoAdsButton::Pool>();
    auto& menu = Get<MenuWindowManager>();
    const auto spawnOpens = [&] {
        HSNoAdsButton& button = pool.Spawn(&Named("Top"));
        StepSeconds(1);
        const bool opened = menu.IsShowingWindow<NoAdsWindow>();
        menu.Hide<NoAdsWindow>();
        StepSeconds(1);
        pool.Despawn(button);
        return opened;
    };

    // No interstitial since the last exit: it never opens by itself.
    Storage().SetLastExitTime(ClockSeconds());
    Storage().SetLastInterstitialShownTime(ClockSeconds() - 60);
    Storage().SetNoAdsWindowLastShowTime(0);
    EXPECT_FALSE(spawnOpens());

    Storage().SetLastInterstitialShownTime(ClockSeconds() + 1);
    const struct {
        double lastShownHoursAgo;  ///< Below 0: never shown.
        bool opens;
    } cases[] = {{-1, true}, {23, false}, {24, true}};
    for (const auto& [hoursAgo, opens] : cases) {
        Storage().SetNoAdsWindowLastShowTime(hoursAgo < 0 ? 0 : SavedSecondsAgo(hoursAgo));
        EXPECT_EQ(spawnOpens(), opens) << hoursAgo << " hours ago";
    }

    // A tap opens it whenever it stands.
    Storage().SetNoAdsWindowLastShowTime(SavedSecondsAgo(1));
    HSNoAdsButton& button = pool.Spawn(&Named("Top"));
    StepSeconds(1);
    ASSERT_FALSE(menu.IsShowingWindow<NoAdsWindow>());
    Press(button.Object());
    StepSeconds(1);
    EXPECT_TRUE(menu.IsShowingWindow<NoAdsWindow>());
}

// The offer that opens by itself waits while a menu tip shades the screen, as it would take no tap under the shade.
TEST_F(NoAdsButtonTest, TheOfferThatOpensByItselfWaitsForTheMenuTipToBeAnswered) {
    auto& tips = Get<WindowManager>();
    Get<MenuTutorialManager>().AddTutorialToOrder(std::make_shared<MenuTutorialWindowParams>(MenuTutorialWindowParams{
        .IdTutorial = "tutorial_boosters", .Object = &Engine::RectTransform::Of(Named("Top"))}));
    StepSeconds(0.5f);
    ASSERT_TRUE(tips.IsShowingWindow<MenuTutorialWindow>());
    Storage().SetLastInterstitialShownTime(ClockSeconds() + 1);
    Storage().SetNoAdsWindowLastShowTime(0);

    Get<HSNoAdsButton::Pool>().Spawn(&Named("Top"));
    StepSeconds(1);
    auto& menu = Get<MenuWindowManager>();
    EXPECT_FALSE(menu.IsShowingWindow<NoAdsWindow>()) << "opened under the tip";
    tips.Hide<MenuTutorialWindow>();
    EXPECT_TRUE(StepUntil([&] { return menu.IsShowingWindow<NoAdsWindow>(); }, 3)) << "never opened after the tip";
}

}  // namespace
}  // namespace Game
