#include "ui/menu/home/home_screen.h"

#include <gmock/gmock.h>

#include "content/levels/level_settings_lookup.h"
#include "content/packs/pack_manager.h"
#include "core/context/configs.h"
#include "core/localization/localization_system.h"
#include "engine/assets/assets.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_queue.h"
#include "engine/math/rect.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"
#include "level/settings/level_settings.h"
#include "level/settings/level_settings_signals.h"
#include "level/states/game_manager.h"
#include "meta/currency/coin_manager.h"
#include "meta/currency/coin_signals.h"
#include "meta/lives/energy_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/game_test.h"
#include "tests/level/settings/fake_level_settings_provider.h"
#include "tests/support/screenshot.h"
#include "tests/ui/menu/home/home_screen_fixture.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/widgets/texts/text_localization.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/framework/windows/window_queue_manager.h"
#include "ui/framework/windows/window_signals.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/menu/home/hs_play_button.h"
#include "ui/menu/lives/life_storage_window.h"
#include "ui/menu/shop/premium_market_window.h"

namespace Game {
namespace {

using namespace testing;
namespace InputQueue = Engine::InputQueue;
using Engine::RectTransform;

/// A window that only answers the home screen's questions, to open and close at will.
class StandInWindow final : public IWindow, public Owner {
public:
    // Flipped by the test itself, because Show and Hide do nothing here. It has to change before
    // the matching hide signal is fired, since the home screen may ask the window during that
    // signal.
    bool Showing = true;
    // Answers both the blur and the hide-menu question, so the two go together for this window.
    bool HidesMenu = true;

    void Show(const WindowArgs& /*args*/) override {}
    void Hide() override {}
    bool IsShowing() const override { return Showing; }
    bool CanBeClosed() const override { return true; }
    bool OnBackButton() override { return true; }
    bool IsBlurOnShow() const override { return HidesMenu; }
    bool IsHideMenuUIOnShow() const override { return HidesMenu; }
    bool IsHideGamePlayUIOnShow() const override { return false; }
    bool CanShowWithOther() const override { return true; }
};

TEST_F(HomeScreenTest, ARealClickOnPlayLeadsFromTheStartIntoTheBriefing) {
    // The record has to be with the fake provider before the click, because the briefing waits for
    // the level's settings.
    OfferTheFirstLevel();
    EXPECT_EQ(Shown("Play/Medal/Default/Number"), "1");
    Click("Play/Button");
    // One click takes three frames in the fixture, so the second tap comes while the first
    // briefing is still on its way.
    Click("Play/Button");
    EXPECT_TRUE(StepUntil([] { return Get<WindowManager>().IsShowingWindow<BriefingWindow>(); }, 5));
    EXPECT_EQ(Storage().GetTypeLevel(), ELevelType::Current);
    EXPECT_TRUE(Storage().GetFirstEventLoaded()) << "the first interaction is recorded";

    // A double tap opens one briefing, and the back key leaves the home screen as it was.
    StepSeconds(1);
    InputQueue::TapKey(Key::Escape);
    StepSeconds(2);
    EXPECT_FALSE(Get<WindowManager>().IsShowingAny());
    // An empty queue shows that the second tap did not leave another briefing waiting behind the
    // first.
    EXPECT_THAT(Get<WindowQueueManager>().WindowQueue(), IsEmpty());
    EXPECT_TRUE(Get<HomeScreen>().IsUIVisible());
}

TEST_F(HomeScreenTest, TheCoinCounterKeepsToTheBalanceInGroupsOfThree) {
    Get<CoinManager>().SetCoins(1234567);
    Step();
    EXPECT_EQ(Shown("Coins/Value"), "1 234 567");
    // A reward flight announces rising counts on its way; the counter still shows the balance.
    Bus().Fire(CoinsUpdatedSignal{.Count = 12});
    // Read straight after Fire, so a handler that took the signal's 12 would be caught here.
    EXPECT_EQ(Shown("Coins/Value"), "1 234 567");
    Click("Coins");
    StepSeconds(1);
    EXPECT_TRUE(Get<WindowManager>().IsShowingWindow<PremiumMarketWindow>()) << "a tap opens the shop";
}

TEST_F(HomeScreenTest, TheLivesCounterShowsTheFullMarkTheTimeToTheNextLifeOrTheUnlimitedTime) {
    auto& lives = Get<EnergyManager>();
    Step();
    // A new player starts with the full five lives, so there is nothing to wait for and both the
    // timer and the add button are off.
    EXPECT_EQ(Shown("Lives/Heart/Value"), "5");
    EXPECT_TRUE(IsOn("Lives/Full"));
    EXPECT_FALSE(IsOn("Lives/Timer"));
    EXPECT_FALSE(IsOn("Lives/Add"));

    lives.SpendEnergy();
    Step();
    EXPECT_EQ(Shown("Lives/Heart/Value"), "4");
    EXPECT_FALSE(IsOn("Lives/Full"));
    EXPECT_TRUE(IsOn("Lives/Timer"));
    EXPECT_TRUE(IsOn("Lives/Add"));
    // The prefix matches 19m 50s to 19m 59s, which leaves room for the frames that pass between
    // spending the life and reading the text.
    EXPECT_THAT(Shown("Lives/Timer"), StartsWith("19m 5")) << "a life comes back in 20 minutes";

    // The amount is in hours: 2 gives a timer that starts just under two hours, hence "1h 59m"
    // below.
    lives.AddInfinityEnergy(2);
    Step();
    EXPECT_FALSE(IsOn("Lives/Heart/Value"));
    EXPECT_FALSE(IsOn("Lives/Full"));
    EXPECT_FALSE(IsOn("Lives/Add"));
    EXPECT_THAT(Shown("Lives/Timer"), StartsWith("1h 59m")) << "only the unlimited time is shown";
}

TEST_F(HomeScreenTest, TappingTheLivesOrTheJarOpensTheSpareLivesWindow) {
    Click("Lives");
    EXPECT_TRUE(Get<MenuWindowManager>().IsShowingWindow<LifeStorageWindow>());
    EXPECT_FALSE(Get<HomeScreen>().IsUIVisible()) << "the window hides the home screen's bars";
    Get<MenuWindowManager>().Hide<LifeStorageWindow>();
    // The bars need time to slide back before the next click, which aims at the middle of the
    // object's place on the screen.
    StepSeconds(1);
    EXPECT_TRUE(Get<HomeScreen>().IsUIVisible());
    Click("SpareLives");
    EXPECT_TRUE(Get<MenuWindowManager>().IsShowingWindow<LifeStorageWindow>());
}

TEST_F(HomeScreenTest, PlayNamesTheNextLevelOrThePointsTowardsTheChallengeGift) {
    const int maxLevel = Get<GameManager>().GetGameSettings().MaxLevel;
    const int pointsForGift = Get<GameManager>().GetChallengeSettings().PointForGift;
    auto& play = Get<HSPlayButton>();

    // The stored level counts from zero while the medal counts from one, so a stored maxLevel - 1
    // is shown as maxLevel, the last ordinary level.
    Storage().SetCurrentLevel(maxLevel - 1);
    // A write to the storage tells nobody; this fires the signal that makes the play button read
    // the progress again.
    ReadProgressAgain();
    EXPECT_EQ(play.GetState(), HSPlayButton::ButtonState::Default);
    EXPECT_EQ(Shown("Play/Medal/Default/Number"), std::to_string(maxLevel));
    EXPECT_TRUE(IsOn("Play/Medal/Default"));

    // With the stored level at maxLevel no ordinary level is left, and the button changes from the
    // level number to the challenge points.
    Storage().SetCurrentLevel(maxLevel);
    Storage().SetCurrentChallengePoint(3);
    ReadProgressAgain();
    EXPECT_EQ(play.GetState(), HSPlayButton::ButtonState::Challenge);
    EXPECT_EQ(Shown("Play/Medal/Challenge/Number"), "3/" + std::to_string(pointsForGift));
    EXPECT_TRUE(IsOn("Play/Medal/Challenge"));
    EXPECT_FALSE(IsOn("Play/Medal/Default"));
    // Three points are below the number needed for a gift, so there is nothing for the badge to
    // announce yet.
    EXPECT_FALSE(IsOn("Play/Button/Badge"));

    // The badge is counted after every window hide.
    Storage().SetCurrentChallengePoint(pointsForGift);
    Bus().Fire(WindowHideSignal{});
    EXPECT_TRUE(IsOn("Play/Button/Badge")) << "the challenge gift is ready";
}

TEST_F(HomeScreenTest, AChallengeLevelIsChosenOnceAndKeptForLaterTaps) {
    // The first challenge may be a level of a downloaded pack.
    FetchEveryPack();
    Get<PackManager>().LoadAllLevelPacks();
    ASSERT_TRUE(StepUntil([] { return Get<PackManager>().IsLoadedAllLevelPacks(); }, 10));
    // Puts the player past the last ordinary level, so that the next tap has to choose a challenge
    // level.
    Storage().SetCurrentLevel(Get<GameManager>().GetGameSettings().MaxLevel);
    ReadProgressAgain();
    Click("Play/Button");
    EXPECT_TRUE(Storage().GetChallengeLevelGenerate());
    EXPECT_TRUE(Storage().IsDifficultChallengeLevel());
    const int chosen = Storage().GetRandomLevel();
    // The first choice is not random: it is the start level from the challenge settings, although
    // the level type is Random.
    EXPECT_EQ(chosen, Get<GameManager>().GetChallengeSettings().StartLevel);
    EXPECT_EQ(Storage().GetTypeLevel(), ELevelType::Random);
    // The briefing of the first tap has to be closed, so that the second tap reaches the play
    // button again.
    Get<WindowManager>().HideAll();
    StepSeconds(1);

    Click("Play/Button");
    EXPECT_EQ(Storage().GetRandomLevel(), chosen);
    // The serial number is stored per major version. A second choice on the later tap would have
    // made it 2.
    EXPECT_EQ(Storage().GetChallengeLevelSerialNumber(Configs::Get().Version.MajorVersion()), 1)
        << "the serial number moves only when a level is chosen";
}

TEST_F(HomeScreenTest, ABriefingThatIsAnsweredAfterTheMenuHasGoneNeverOpens) {
    OfferTheFirstLevel();
    auto& provider = Get<Fakes::FakeLevelSettings>();
    // The provider now keeps the request open, so the click starts a briefing that cannot open
    // until Answer is called.
    provider.IsHolding = true;
    Click("Play/Button");
    // Takes the play button away while its request is still open, and the next frame completes the
    // removal. The answer then arrives for an owner that no longer exists and must be dropped.
    Named("Play").Destroy();
    Step();
    provider.IsHolding = false;
    provider.Answer(&provider.Records[0]);
    Step(2);
    EXPECT_FALSE(Get<WindowManager>().IsShowingWindow<BriefingWindow>());
}

TEST_F(HomeScreenTest, AHideMenuWindowSlidesTheBarsOutUntilTheLastSuchWindowHasClosed) {
    auto& home = Get<HomeScreen>();
    auto& menuWindows = Get<MenuWindowManager>();
    SceneObject& top = Named("Top");
    // Taken before the first window, as the position that the bar has to return to at the end.
    const Vector3 shown = top.GetLocalPosition();
    StandInWindow first;
    StandInWindow second;
    // Both windows are registered so that, when one closes, the manager can still find the other
    // one that hides the menu.
    menuWindows.RegisterWindow(first);
    menuWindows.RegisterWindow(second);

    Bus().Fire(WindowShowSignal{.Window = &first, .IsBlur = true, .IsHideMenuUI = true});
    EXPECT_FALSE(home.IsUIVisible());
    EXPECT_TRUE(IsOn("Blur"));
    StepSeconds(1);
    EXPECT_GT(top.GetLocalPosition().Y, shown.Y) << "the top bar leaves upwards";

    // The second window opens before the first one closes. A screen that reacted to each hide
    // signal alone would bring the bars back too early.
    Bus().Fire(WindowShowSignal{.Window = &second, .IsBlur = true, .IsHideMenuUI = true});
    first.Showing = false;
    Bus().Fire(WindowHideSignal{.Window = &first});
    EXPECT_FALSE(home.IsUIVisible()) << "another window still hides the menu";
    EXPECT_TRUE(IsOn("Blur"));

    second.Showing = false;
    Bus().Fire(WindowHideSignal{.Window = &second});
    EXPECT_TRUE(home.IsUIVisible());
    EXPECT_FALSE(IsOn("Blur"));
    StepSeconds(1);
    // Compared with a tolerance because the bar slides back through floating-point positions.
    EXPECT_LT(Distance(top.GetLocalPosition(), shown), 0.01f);
}

TEST_F(HomeScreenTest, TheHomeScreenReadsWellAtEveryShapeAndInBothLanguages) {
    // Collects the visible texts that are empty or still equal to their own first key, which is
    // what a missing translation looks like. Inactive objects are left out, and the path in each
    // message tells where to look.
    const auto untranslated = [] {
        std::vector<std::string> texts;
        Home().ForEachInTree([&](SceneObject& object) {
            for (const TextLocalization* widget : object.GetComponents<TextLocalization>()) {
                for (const UILocalizationParams& target : widget->Targets()) {
                    const std::string& text = target.TextComponent()->GetText();
                    if (object.IsActiveInHierarchy() && (text.empty() || text == target.Keys()[0].Key)) {
                        texts.push_back(object.GetPath() + ": " + text);
                    }
                }
            }
        });
        return texts;
    };
    const auto readsWell = [&](int width, int height) {
        EXPECT_THAT(untranslated(), IsEmpty()) << width;
        const Rect screen{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
        for (const std::string_view path : {"Lives", "SpareLives", "Coins", "Title", "Play"}) {
            const Rect shown = RectTransform::Of(Named(path)).GetScreenRect();
            // With both the lower and the upper corner on the screen, the whole rectangle is on
            // it.
            EXPECT_TRUE(screen.Contains(shown.Min) && screen.Contains(shown.Max)) << path << " at " << width;
        }
    };
    // English with full lives, Russian with the time to the next one.
    ForEachShapeAndLanguage("home", readsWell, [](ELanguage language) {
        if (language == ELanguage::RU) {
            Get<EnergyManager>().SpendEnergy();
        }
    });
}

}  // namespace
}  // namespace Game
