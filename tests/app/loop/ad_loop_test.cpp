#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>

#include "ads/common/ad_window_manager.h"
#include "ads/common/i_ad_window.h"
#include "ads/mediation/ad_signal.h"
#include "ads/mediation/ad_system.h"
#include "ads/mediation/ad_system_installer.h"
#include "ads/mediation/ad_window_host.h"
#include "ads/mediation/ads_counter_data.h"
#include "ads/mediation/i_ad_system.h"
#include "core/context/configs.h"
#include "engine/data/files.h"
#include "engine/device/device.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "level/states/game_manager.h"
#include "meta/lives/energy_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "server/ads/house_ads.h"
#include "shop/premium_market_signals.h"
#include "tests/app/loop/loop_test.h"
#include "tests/support/temporary_folder.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/win/win_window.h"
#include "ui/menu/lives/life_storage_window.h"
#include "ui/menu/shop/premium_market_no_ads_item.h"
#include "ui/menu/shop/premium_market_window.h"
#include "ui/menu/shop/purchase_result_window.h"
#include "ui/menu/shop/store_sheet_window.h"

namespace Game {
namespace {

using namespace testing;

/// Where the game's ads come from in a run.
enum class AdPath {
    /// The shipped choice: the outside mediation service alone.
    Mediation,
    /// A QA build whose ads come from the maker's module's own house ads.
    MakersModule,
    /// A QA build whose module also asks the in-house network, through its native-ads source.
    InHouseNetwork,
    /// The same through the network's bid-exchange source.
    BidExchange,
};

/// The QA choice of the ad installer that a tester makes for the path: the module without the outside service, so
/// that every ad comes from it.
std::optional<AdSystemMediationInfo> QaChoice(AdPath path) {
    if (path == AdPath::Mediation) {
        return std::nullopt;
    }
    return AdSystemMediationInfo{.IsRequireMultiMediation = true,
                                 .Type = AdBackEnd::DummyMonetization,
                                 .UseAdNetwork = path != AdPath::MakersModule,
                                 .UseBidExchange = path == AdPath::BidExchange};
}

std::string PathName(const TestParamInfo<AdPath>& info) {
    return std::string(Engine::EnumName(info.param));
}

/// A file that ffmpeg makes from `input`, in the form that the file name's extension gives.
std::string MadeByFfmpeg(const std::string& input, const std::string& fileName) {
    const Testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / fileName;
    const std::string command = "ffmpeg -loglevel error -y " + input + " '" + file.string() + "'";
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("ffmpeg could not make " + fileName);
    }
    return Engine::ReadFile(file);
}

/// A short video with sound in the form that the ad services serve, made once for the whole run.
const std::string& HouseAdVideo() {
    static const std::string video = MadeByFfmpeg(
        "-f lavfi -i color=c=0x6b8e3a:s=320x180:d=3:r=15 -f lavfi -i sine=frequency=440:duration=3 -c:v libvpx "
        "-b:v 200k -c:a libvorbis -shortest",
        "ad.webm");
    return video;
}

/// A plain picture, which serves as each house ad's icon and picture.
const std::string& HouseAdPicture() {
    static const std::string picture = MadeByFfmpeg("-f lavfi -i color=c=0xb5651d:s=128x128 -frames:v 1", "ad.png");
    return picture;
}

/// The whole game with its ads: the server answers the log-in with the mediation service's switch on and plays the
/// ad services, which serve the studio's house ads.
class AdLoopTest : public Testing::LoopTest, public WithParamInterface<AdPath> {
protected:
    static constexpr double LifeAdTimeout = 600;
    static constexpr int LifeAdsInADay = 5;

    AdLoopTest() {
        Backend.PutShippedContent("backend.json");
        Backend.PutShippedContent("ads/mediation.json");
        for (const Server::HouseAd& ad : Server::HouseAds()) {
            Backend.PutContent(ad.VideoPath(), HouseAdVideo());
            Backend.PutContent(ad.PicturePath(), HouseAdPicture());
            Backend.PutContent(ad.IconPath(), HouseAdPicture());
        }
        if (const std::optional<AdSystemMediationInfo> choice = QaChoice(GetParam())) {
            Configs::Edit().Version.VersionType = GameVersionType::QA;
            EditProject = [choice](Engine::SceneObject& project) {
                project.GetComponentInChildren<AdSystemInstaller>(Engine::Inactive::Include)->QaMediationInfo = choice;
            };
        }
    }

    /// The backend's switch comes with the first log-in, so the ads start from the second run on.
    void StartWithAds() {
        Start();
        RestartAfter(60);
        ASSERT_TRUE(Get<IAdSystem>().IsInitialized());
        ASSERT_TRUE(StepUntil([] { return Ads().IsAdEnergyRewardReadyToShow(); }, 10)) << "No ad came";
    }

    /// Ads start a day after the account was made, which the interstitial spares; the interstitials shown are counted
    /// from then on.
    void StartPastTheFirstDay() {
        StartWithAds();
        RestartAfter(25 * 3600);
        _adSignals = &Record<AdSignal>();
    }
    long ShownInterstitials() const {
        return std::ranges::count_if(*_adSignals, [](const AdSignal& signal) {
            return signal.AdState == EAdState::Showed && signal.AdType == EAdType::Interstitial;
        });
    }

    static AdSystem& Ads() { return Get<AdSystem>(); }
    static EnergyManager& Lives() { return Get<EnergyManager>(); }
    static ISaveStorage& Save() { return Get<ISaveManager>().GetActiveStorage(); }
    static LifeStorageWindow& LivesWindow() { return Get<MenuWindowManager>().GetWindow<LifeStorageWindow>(); }

    static Engine::SceneObject* AdWindow() {
        Torvane::IAdWindow* window = Get<AdWindowHost>().WindowManager()->LoadAdWindow();
        return window ? &dynamic_cast<Engine::Component&>(*window).Object() : nullptr;
    }

    static bool IsAdShowing() { return AdWindow() && AdWindow()->IsActiveInHierarchy(); }

    static Engine::SceneObject& AdCloseButton() { return *AdWindow()->Find("Controls/Close"); }

    /// Opens the lives window from the home screen and asks for a life for an ad, which then shows.
    void AskForALifeForAnAd() {
        ClickOn(Home("Lives"));
        ASSERT_TRUE(StepUntil([] { return LivesWindow().IsShowing(); }, 5));
        StepSeconds(1);
        ClickOn(LivesWindow(), "Content/Tabs/Pages/Restore/Restoring/Offers/Ad/Button");
        ASSERT_TRUE(StepUntil(IsAdShowing, 10)) << "The ad window did not show";
    }

    /// Waits through the video until the close button shows, and closes the ad with it.
    void WatchToTheEnd() {
        ASSERT_TRUE(StepUntil([] { return AdCloseButton().IsActiveInHierarchy(); }, 30)) << "The video did not end";
        StepSeconds(0.5);
        ClickOn(AdCloseButton());
        ASSERT_TRUE(StepUntil([] { return !IsAdShowing(); }, 5));
        StepSeconds(1);
    }

    static WinWindow& Win() { return Get<GameWindowManager>().GetWindow<WinWindow>(); }

    /// The win window's Continue while it shows.
    static UIButton2022* Continue() {
        auto* windows = GetContainer().TryResolve<GameWindowManager>();
        if (!windows || !windows->IsShowingWindow<WinWindow>()) {
            return nullptr;
        }
        return &Win().Object().Find("Window/Continue")->RequireComponent<UIButton2022>();
    }

    /// Wins the first level and goes back to the menu as a player at that level would: the rules of the interstitial
    /// look at the level that the player has reached.
    void WinAndGoHomeAt(int level) {
        // The game ships its first levels only, so the first one stands in for the level played.
        Save().SetCurrentLevel(0);
        PlayFromHome();
        WinTheFirstLevel();
        ASSERT_TRUE(StepUntil([] { return Win().IsShowing(); }, 30));
        Save().SetCurrentLevel(level);
        // The window steps through its rewards, one press of Continue each, and then goes home.
        for (int press = 0; press < 10 && Continue(); ++press) {
            (void)StepUntil([] { return Continue() && Continue()->Interactable(); }, 10);
            if (UIButton2022* button = Continue()) {
                ClickOn(button->Object());
            }
            (void)StepUntil([] { return Get<GameManager>().GetCurrentState() == GameState::Menu; }, 3);
        }
        ASSERT_TRUE(StepUntil([] { return Get<GameManager>().GetCurrentState() == GameState::Menu; }, 20));
        WaitForTheCover();
    }

    static bool IsLifeAdOffered() {
        return LivesWindow().Object().Find("Content/Tabs/Pages/Restore/Restoring/Offers/Ad")->IsActiveInHierarchy();
    }

private:
    const std::vector<AdSignal>* _adSignals = nullptr;
};

TEST_P(AdLoopTest, ALifeForAnAdWatchedToItsEndArrivesOnce) {
    StartWithAds();
    Lives().SpendEnergy();
    Lives().SpendEnergy();
    const int before = Lives().GetCurrentEnergy();
    const auto& signals = Record<AdSignal>();

    AskForALifeForAnAd();
    WatchToTheEnd();
    StepSeconds(5);

    EXPECT_EQ(Lives().GetCurrentEnergy(), before + 1);
    EXPECT_EQ(std::ranges::count(signals, EAdState::Showed, &AdSignal::AdState), 1);
    EXPECT_EQ(Save().GetAdsCounterData().AdEnergyRewardCount, 1);
}

TEST_P(AdLoopTest, AVideoClosedBeforeItsEndGivesNoLife) {
    StartWithAds();
    Lives().SpendEnergy();
    const int before = Lives().GetCurrentEnergy();

    AskForALifeForAnAd();
    StepSeconds(1);
    PressBack();
    ASSERT_TRUE(StepUntil([] { return !IsAdShowing(); }, 5));
    StepSeconds(2);

    EXPECT_EQ(Lives().GetCurrentEnergy(), before);
    EXPECT_EQ(Save().GetAdsCounterData().AdEnergyRewardCount, 0);
}

TEST_P(AdLoopTest, ALifeForAnAdWaitsForItsTimeOutAndStopsAtTheDailyCap) {
    StartWithAds();
    Lives().SpendEnergy();
    AskForALifeForAnAd();
    WatchToTheEnd();
    Lives().SpendEnergy();
    EXPECT_FALSE(Ads().IsAdEnergyRewardReadyToShow()) << "Within the time-out";

    RestartAfter(LifeAdTimeout + 1);
    ASSERT_TRUE(StepUntil([] { return Ads().IsAdEnergyRewardReadyToShow(); }, 10)) << "After the time-out";
    AdsCounterData counter = Save().GetAdsCounterData();
    counter.AdEnergyRewardCount = LifeAdsInADay;
    Save().SetAdsCounterData(counter);
    RestartAfter(LifeAdTimeout + 1);
    StepSeconds(3);
    EXPECT_FALSE(Ads().IsAdEnergyRewardReadyToShow()) << "At the daily cap";
}

TEST_P(AdLoopTest, WithTheServerAwayTheGamePlaysOnAndOffersNoAd) {
    StartWithAds();
    Backend.Disconnect();
    Engine::Device::OverrideReachability(Engine::Reachability::NotReachable);
    Restart();
    LoadProject();
    SettleInTheMenu();
    WaitForTheCover();
    Save().SetIsLevelTutorialAlreadyVisible("level_1");
    OfferTheLevels();
    StepSeconds(5);
    EXPECT_FALSE(Ads().IsAdEnergyRewardReadyToShow());
    EXPECT_FALSE(Get<IAdSystem>().IsReady(AdTypes::Rewarded, ""));

    Lives().SpendEnergy();
    ClickOn(Home("Lives"));
    ASSERT_TRUE(StepUntil([] { return LivesWindow().IsShowing(); }, 5));
    StepSeconds(1);
    EXPECT_FALSE(IsLifeAdOffered());
    PressBack();
    StepSeconds(1);
    PlayFromHome();
    EXPECT_EQ(Get<GameManager>().GetCurrentState(), GameState::Gameplay);
}

TEST_P(AdLoopTest, AnInterstitialFollowsAWinWhenItsRulesSayAndNeverAfterAPurchase) {
    StartPastTheFirstDay();

    // Every third level from the fifteenth.
    WinAndGoHomeAt(16);
    StepSeconds(5);
    EXPECT_FALSE(IsAdShowing());
    WinAndGoHomeAt(18);
    ASSERT_TRUE(StepUntil(IsAdShowing, 10)) << "No interstitial after the win";
    WatchToTheEnd();
    EXPECT_EQ(ShownInterstitials(), 1);

    Bus().Fire(PremiumMarketIAPPurchaseSignal{.ProductId = "coins_small"});
    WinAndGoHomeAt(21);
    StepSeconds(5);
    EXPECT_FALSE(IsAdShowing());
    EXPECT_EQ(ShownInterstitials(), 1);
}

/// The released game, whose store asks the player on its own sheet, with the no-ads offer of the shipped settings.
class NoAdsLoopTest : public AdLoopTest {
protected:
    NoAdsLoopTest() {
        Backend.PutShippedContent("store/catalogue.json");
        Backend.PutShippedContent("1.0.0.0/common/available_configs.json");
        Backend.PutShippedContent("1.0.0.0/common/noads.json");
    }

    static PremiumMarketWindow& Shop() { return Get<WindowManager>().GetWindow<PremiumMarketWindow>(); }
    static StoreSheetWindow& Sheet() { return Get<WindowManager>().GetWindow<StoreSheetWindow>(); }
    static PurchaseResultWindow& Result() { return Get<WindowManager>().GetWindow<PurchaseResultWindow>(); }

    /// From the home screen's coins into the shop, where the no-ads offer is bought on the store's sheet.
    void BuyTheNoAdsOffer() {
        ClickOn(Home("Coins"));
        ASSERT_TRUE(StepUntil([] { return Shop().IsShowing() && Shop().NoAds(); }, 5))
            << "The shop does not offer the no-ads pack";
        ASSERT_TRUE(StepUntil([] { return Shop().NoAds()->GetCanvasGroup().GetAlpha() == 1; }, 5));
        ClickOn(*Shop().NoAds()->Object().Find("Buy"));
        ASSERT_TRUE(StepUntil([] { return Sheet().GetShownRequest() != nullptr; }, 10)) << "The store asked nothing";
        StepSeconds(1);
        ClickOn(Sheet(), "Window/Content/Buttons/Buy");
        ASSERT_TRUE(StepUntil([] { return Result().IsShowing(); }, 20)) << "The purchase was not answered";
        EXPECT_EQ(Result().CurrentState(), PurchaseResultWindow::WindowState::Success);
        StepSeconds(1);
        ClickOn(Result(), "Window/Ok");
        StepSeconds(1);
    }
};

TEST_P(NoAdsLoopTest, TheNoAdsOfferBoughtInTheShopEndsTheInterstitialsForGood) {
    StartPastTheFirstDay();
    // The shop offers no-ads to a player who has just seen an interstitial.
    WinAndGoHomeAt(18);
    ASSERT_TRUE(StepUntil(IsAdShowing, 10)) << "No interstitial after the win";
    WatchToTheEnd();

    BuyTheNoAdsOffer();
    EXPECT_TRUE(Save().GetIsPayUser());
    WinAndGoHomeAt(21);
    StepSeconds(5);
    EXPECT_FALSE(IsAdShowing());
    EXPECT_EQ(ShownInterstitials(), 1);

    RestartAfter(60);
    WinAndGoHomeAt(24);
    StepSeconds(5);
    EXPECT_FALSE(IsAdShowing()) << "The next run showed an interstitial";
}

// Only the released game's store asks on its sheet; the development builds' store completes on its own.
INSTANTIATE_TEST_SUITE_P(ReleasedStore, NoAdsLoopTest, Values(AdPath::Mediation), PathName);

INSTANTIATE_TEST_SUITE_P(Paths, AdLoopTest,
                         Values(AdPath::Mediation, AdPath::MakersModule, AdPath::InHouseNetwork, AdPath::BidExchange),
                         PathName);

}  // namespace
}  // namespace Game
