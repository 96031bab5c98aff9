/*
 * Puts a no-ads offer on a local content server, lets the game load it as remote settings and
 * checks how the window presents it. Start has to finish before Open, which builds its sale from
 * the settings that Start waits for. The tests then read texts and active parts by path, and the
 * first one also follows the offer into the save and the shop.
 */
#include "ui/menu/shop/no_ads_window.h"

#include <gmock/gmock.h>

#include "config/remote/remote_settings_manager.h"
#include "core/context/configs.h"
#include "core/localization/localization_system.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/game_test.h"
#include "tests/content/downloads/content_server.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/shop/no_ads_offer.h"
#include "ui/menu/shop/premium_market_window.h"

namespace Game {
namespace {

using namespace testing;

/// The menu with the no-ads offer that the content network's "noads.json" describes.
class NoAdsWindowTest : public Testing::GameTest {
protected:
    void Start(const std::string& offer) {
        // The files and the server address must be in place before the project loads, so that the
        // game's first requests already find the offer.
        Server.Put("/content/global/check.txt", "ok");
        Serve("available_configs.json", R"({"available_configs": ["noads.json"]})");
        Serve("noads.json", offer);
        Configs::Edit().Urls.UrlGcdnPackServer = Server.Url + "/content/";
        // A development build, which buys from the fake store.
        Configs::Edit().Version.VersionType = GameVersionType::QA;
        LoadProject();
        SettleInTheMenu();
        // The settings may arrive after the menu is up, so the wait is for the offer itself, for
        // at most 20 seconds.
        ASSERT_TRUE(StepUntil([] { return Get<RemoteSettingsManager>().GetRemoteNoAdsSettings().has_value(); }, 20));
    }
    void Serve(const std::string& file, std::string content) {
        // The running version is part of the path, so the served files follow it when it changes.
        Server.Put("/content/" + Configs::Get().Version.Version + "/common/" + file, std::move(content));
    }

    static NoAdsWindow& Window() { return Get<MenuWindowManager>().GetWindow<NoAdsWindow>(); }
    static bool IsOn(std::string_view path) { return Window().Object().Find(path)->IsActiveSelf(); }
    static std::string TextAt(std::string_view path) {
        return Window().Object().Find(path)->RequireComponent<Text>().GetText();
    }
    static ISaveStorage& Save() { return Get<ISaveManager>().GetActiveStorage(); }

    void Open() {
        const std::shared_ptr<SaleV2> offer = BuildNoAdsOffer(Get<RemoteSettingsManager>());
        // Stops before the first product of a missing offer is read. It leaves just this helper,
        // not the test, so the caller still checks the window itself.
        ASSERT_TRUE(offer);
        Get<MenuWindowManager>().Show<NoAdsWindow>({NoAdsWindow::WindowParam{offer, offer->Products.front()}});
        StepSeconds(1);
    }

    Testing::ContentServer Server;
};

TEST_F(NoAdsWindowTest, AnOfferOfCoinsOnlyShowsTheHeapAndOpeningItPutsTheOfferIntoTheShop) {
    Start(R"({"noads": {"product_id": "bv_no_ads", "price": 599, "price_usd": 5.99, "price_title": "$5.99",
        "hard": 2500, "discount": 40}})");
    // Zero before the window opens and a time above zero after it: opening alone marks the offer
    // as seen.
    EXPECT_EQ(Save().GetNoAdsWindowLastShowTime(), 0);
    Open();
    ASSERT_TRUE(Window().IsShowing());
    EXPECT_TRUE(IsOn("Offer/CoinsOnly"));
    EXPECT_FALSE(IsOn("Offer/Bonuses"));
    EXPECT_EQ(TextAt("Offer/CoinsOnly/Coins/Value"), "2 500");
    // The hidden block is filled too, so its coins text is right even while the other layout
    // shows.
    EXPECT_EQ(TextAt("Offer/Bonuses/Coins/Value"), "2 500");
    EXPECT_EQ(TextAt("Discount/Value"), "-40%");
    EXPECT_EQ(TextAt("Buy/Label"), "$5.99");
    EXPECT_GT(Save().GetNoAdsWindowLastShowTime(), 0);
    ForEachShapeAndLanguage("no_ads_coins");

    // Calls the handler directly and gives the window a second to go before the shop opens.
    Window().OnCloseClick();
    StepSeconds(1);
    Get<WindowManager>().Show<PremiumMarketWindow>();
    StepSeconds(2);
    const PremiumMarketWindow& shop = Get<WindowManager>().GetWindow<PremiumMarketWindow>();
    ASSERT_NE(shop.NoAds(), nullptr) << "a player who has seen the offer finds it in the shop";
    EXPECT_EQ(shop.Packs().size(), 1U);
    // An alpha of 1 means the entry is fully visible in the shop, not merely present.
    EXPECT_EQ(shop.NoAds()->GetCanvasGroup().GetAlpha(), 1);
}

TEST_F(NoAdsWindowTest, AFullOfferListsItsLivesInDaysAndItsContentsAndHidesANilDiscount) {
    // 72 hours of lives read as 3 days. The two boosters take the first two slots and leave the
    // third hidden, and a discount of 0 hides the badge instead of showing "-0%".
    Start(R"({"noads": {"product_id": "bv_no_ads", "price": 599, "price_usd": 5.99, "price_title": "$5.99",
        "hard": 1500, "energy": 72, "discount": 0,
        "boosters": {"pre_level_boosters": [{"type": "Acceleration", "count": 3}, {"type": "ProductionVan", "count": 2}]}}})");
    Open();
    EXPECT_FALSE(IsOn("Offer/CoinsOnly"));
    EXPECT_TRUE(IsOn("Offer/Bonuses"));
    EXPECT_EQ(TextAt("Offer/Bonuses/Lives/Value"), Get<LocalizationSystem>()._("ui.no_ads.days", {"3"}));
    EXPECT_THAT((std::vector{IsOn("Offer/Bonuses/Items/Slot1"), IsOn("Offer/Bonuses/Items/Slot2"),
                             IsOn("Offer/Bonuses/Items/Slot3")}),
                ElementsAre(true, true, false));
    EXPECT_FALSE(IsOn("Discount"));
    ForEachShapeAndLanguage("no_ads");
}

}  // namespace
}  // namespace Game
