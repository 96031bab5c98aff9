/*
 * Drives the lives window through real clicks, key signals and wheel turns, then reads the outcome
 * from its scene objects, the lives, the coin count and the store of packs. A test first sets
 * lives, coins or packs, then shows the window on one tab and steps time so that its animations
 * and delayed rows can finish. Lives, coins and packs live in shared services, so each step of a
 * test builds on what the previous one left there. The last suite repeats the showing for three
 * screen shapes and saves pictures.
 */
#include "ui/menu/lives/life_storage_window.h"

#include "core/localization/localization_system.h"
#include "engine/assets/templates/scene_loading.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "meta/currency/coin_manager.h"
#include "meta/lives/energy_storage_manager.h"
#include "shop/coin_market.h"
#include "tests/meta/lives/lives_test.h"
#include "tests/support/screenshot.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/pause/back_button_handler.h"
#include "ui/menu/shop/premium_market_window.h"

namespace Game {
namespace {

using namespace testing;

// Paths are relative to the window's own object and are resolved by At.
constexpr std::string_view Restoring = "Content/Tabs/Pages/Restore/Restoring";
constexpr std::string_view RestoreButton = "Content/Tabs/Pages/Restore/Restoring/Offers/Restore";
constexpr std::string_view Rows = "Content/Tabs/Pages/Storage/Packs/List/Rows";

class LifeStorageWindowTest : public Testing::LivesTest {
protected:
    // The game must be started and settled in the menu before the scene is loaded, and the extra
    // step gives that scene a frame before a test touches the window.
    void SetUp() override {
        Start();
        SettleInTheMenu();
        Scenes::Load("lives_window_tests");
        Step();
    }

    static LifeStorageWindow& Window() { return Get<MenuWindowManager>().GetWindow<LifeStorageWindow>(); }
    // Dereferences the result of the search directly, so the path must name an object that exists
    // in the window; inactive ones are looked up this way too.
    static SceneObject& At(std::string_view path) { return *Window().Object().Find(path); }
    static std::string TextAt(std::string_view path) { return At(path).RequireComponent<Text>().GetText(); }
    static GenericDialogWindow& Dialog() { return Get<WindowManager>().GetWindow<GenericDialogWindow>(); }
    static EnergyStorageManager& Store() { return Get<EnergyStorageManager>(); }

    // Steps half a second after showing, so anything that happens during the opening is already
    // past when this returns.
    void Show(int tab = 0) {
        Get<MenuWindowManager>().Show<LifeStorageWindow>({LifeStorageWindow::WindowParams{.TabIndex = tab}});
        StepSeconds(0.5);
    }
    void Hide() {
        Get<MenuWindowManager>().Hide<LifeStorageWindow>();
        StepSeconds(0.5);
    }
    /// The initial packs used up, so that the store is empty.
    static void EmptyTheStore() {
        // Lives are filled first, so callers start from full lives and must create their shortage
        // after this call, with a negative RestoreEnergy.
        Lives().RestoreEnergy(5);
        for (const EnergyStorage& pack : Store().GetStoredEnergy()) {
            Store().ConsumeEnergy(pack.Id);
        }
    }
    // Fires one signal per pack, each with a count of 1, so PushPacks(4) adds four separate packs.
    static void PushPacks(int count) {
        for (int i = 0; i < count; ++i) {
            Bus().Fire(PushEnergyToStorageSignal{.SourceType = EnergyStorage::ESourceType::LevelChest, .Count = 1});
        }
    }
};

TEST_F(LifeStorageWindowTest, TheFirstRestoreOfAnEmptyStoreIsFreeAndTheNextOneCostsTheMarketsPrice) {
    EmptyTheStore();
    Lives().RestoreEnergy(-3);
    const int coins = Get<CoinManager>().GetCount();
    Show();
    EXPECT_TRUE(At(Restoring).IsActiveInHierarchy());
    EXPECT_TRUE(Window().IsFreeRestore());
    EXPECT_EQ(TextAt(std::string(RestoreButton) + "/Price/Value"), "Sale -100%");
    EXPECT_TRUE(At(std::string(RestoreButton) + "/Free").IsActiveSelf());
    EXPECT_FALSE(At("Content/Tabs/Pages/Restore/Restoring/Offers/Ad").IsActiveSelf());
    // The clock is running, so only its form is checked: minutes of any length, then two-digit
    // seconds, as in "9m 05s".
    EXPECT_THAT(TextAt("Content/Tabs/Pages/Restore/Restoring/Timer/Value"), MatchesRegex("[0-9]+m [0-9][0-9]s"));

    // The second click comes before any time passes and must have no effect of its own: the coins
    // stay unchanged.
    Ui::Click(At(RestoreButton));
    Ui::Click(At(RestoreButton));
    StepSeconds(0.5);
    EXPECT_TRUE(Lives().IsFull());
    EXPECT_EQ(Get<CoinManager>().GetCount(), coins);
    EXPECT_FALSE(Window().IsShowing());

    // One life is missing now, and the expected price is asked for that same number. The store is
    // still empty, so only the used-up free restore makes the difference.
    Lives().RestoreEnergy(-1);
    Show();
    EXPECT_FALSE(Window().IsFreeRestore());
    EXPECT_EQ(TextAt(std::string(RestoreButton) + "/Price/Value"),
              std::to_string(Get<CoinMarket>().GetEnergyPrice(1, 0)));
}

TEST_F(LifeStorageWindowTest, ACoinRestoreShortOfCoinsAsksFirstAndTheDialogsButtonTradesTheWindowForTheShop) {
    Lives().RestoreEnergy(-2);
    // One coin below the price of two lives, the largest balance that still falls short.
    Get<CoinManager>().SetCoins(Get<CoinMarket>().GetEnergyPrice(2, 0) - 1);
    Show();
    UIButton2022& restore = At(RestoreButton).RequireComponent<UIButton2022>();
    Ui::Click(At(RestoreButton));
    StepSeconds(0.5);
    EXPECT_TRUE(Dialog().IsShowing());
    EXPECT_FALSE(restore.Interactable());
    // Only the dialog's button answers it: the back key leaves it, and the window beneath, as they are.
    Bus().Fire(BackButtonPressedSignal{});
    StepSeconds(0.5);
    EXPECT_TRUE(Dialog().IsShowing());
    EXPECT_TRUE(Window().IsShowing());

    Ui::Click(*Dialog().Object().Find("Window/Buttons/First"));
    StepSeconds(0.5);
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_TRUE(Get<WindowManager>().IsShowingWindow<PremiumMarketWindow>());
    // The button was disabled while the dialog asked; it has to be usable again, or the click
    // after the next showing would do nothing.
    EXPECT_TRUE(restore.Interactable());
    // Leaving for the shop restores nothing: both lives are still missing.
    EXPECT_EQ(Lives().NotEnoughEnergy(), 2);
    Get<WindowManager>().Hide<PremiumMarketWindow>();
    StepSeconds(0.5);

    Get<CoinManager>().SetCoins(1000);
    Show();
    Ui::Click(At(RestoreButton));
    StepSeconds(0.5);
    EXPECT_TRUE(Lives().IsFull());
    EXPECT_EQ(Get<CoinManager>().GetCount(), 1000 - Get<CoinMarket>().GetEnergyPrice(2, 0));
    EXPECT_FALSE(Window().IsShowing());
}

TEST_F(LifeStorageWindowTest, TheStoreTabListsThePacksOneByOneAndTakingOneTurnsItIntoLives) {
    EmptyTheStore();
    PushPacks(4);
    // Shown without the Show helper, whose half second of stepping would let the rows appear
    // before the first percentage is read.
    Get<MenuWindowManager>().Show<LifeStorageWindow>(
        {LifeStorageWindow::WindowParams{.TabIndex = LifeStorageWindow::StorageTabIndex}});
    EXPECT_EQ(TextAt("Content/Tabs/Pages/Storage/Count"), "4/10");
    // A row every tenth of a second, each with the share of the list that has appeared.
    std::vector<std::string> percents;
    // Each pass reads the label after one frame and then waits for the next row: with four packs,
    // row 1 gives 1/4, or 25%, and row 4 gives 100%.
    for (int i = 0; i < 4; ++i) {
        Step();
        percents.push_back(TextAt("Content/Tabs/Pages/Storage/Packs/Loading/Label"));
        StepSeconds(0.1);
    }
    StepSeconds(1);
    EXPECT_THAT(percents, ElementsAre("25%", "50%", "75%", "100%"));
    ASSERT_THAT(Window().ListItems(), SizeIs(4));
    EXPECT_EQ(At(Rows).GetChildren().size(), 4);
    EXPECT_FALSE(At("Content/Tabs/Pages/Storage/Packs/Loading").IsActiveSelf());

    // With full lives a pack stays in the store. The notice of it closes with the back key, as every window does,
    // and leaves the list open.
    SceneObject& first = *At(Rows).GetChildren()[0];
    Ui::Click(*first.Find("Take"));
    StepSeconds(0.5);
    EXPECT_TRUE(Dialog().IsShowing());
    EXPECT_EQ(Store().GetStoredEnergy().size(), 4);
    Bus().Fire(BackButtonPressedSignal{});
    StepSeconds(0.5);
    EXPECT_FALSE(Dialog().IsShowing());
    EXPECT_TRUE(Window().IsShowing());

    // Two lives are missing so that a double grant would be visible. Two quick clicks must use one
    // pack: 2 - 1 leaves one life missing and 4 - 1 leaves three packs. With a single life
    // missing, full lives would hide the second grant.
    Lives().RestoreEnergy(-2);
    Ui::Click(*first.Find("Take"));
    Ui::Click(*first.Find("Take"));
    StepSeconds(0.6);
    EXPECT_EQ(Lives().NotEnoughEnergy(), 1);
    EXPECT_EQ(Store().GetStoredEnergy().size(), 3);
    EXPECT_EQ(TextAt("Content/Tabs/Pages/Storage/Count"), "3/10");
    // The taken row is switched off rather than destroyed at this point, which is why the
    // reference to it can still be read.
    EXPECT_FALSE(first.IsActiveSelf());
    EXPECT_EQ(Window().RestoredCount(), 1);

    // The back key closes it, and a new showing starts on the first tab with no rows.
    Bus().Fire(BackButtonPressedSignal{});
    StepSeconds(0.5);
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_THAT(Window().ListItems(), IsEmpty());
}

TEST_F(LifeStorageWindowTest, TheListOfPacksFillsItsPageAndTheWheelScrollsItToItsLastRow) {
    EmptyTheStore();
    PushPacks(6);
    Show(LifeStorageWindow::StorageTabIndex);
    StepSeconds(1.5f);
    ASSERT_EQ(At(Rows).GetChildren().size(), 6);
    SceneObject& last = *At(Rows).GetChildren().back();
    // The last row has to start out of view, otherwise seeing it after the scroll would prove
    // nothing.
    EXPECT_FALSE(Ui::IsVisible(last));

    // With every row there, the list reaches down to the page's foot: no band stays empty beneath it.
    const Rect list = RectTransform::Of(*At(Rows).GetParent()).GetScreenRect();
    // Compares the lower edge of the rows' parent with that of the object around it, allowing half
    // a unit for rounding.
    EXPECT_NEAR(list.Min.Y, RectTransform::Of(*At(Rows).GetParent()->GetParent()).GetScreenRect().Min.Y, 0.5f);
    // The pointer is put over the list, and given a frame to arrive, before the wheel turns.
    InputQueue::MoveMouse(list.Center());
    Step();
    for (int notch = 0; notch < 10; ++notch) {
        InputQueue::TurnWheel({0, -1});
        Step();
    }
    StepSeconds(1);
    EXPECT_TRUE(Ui::IsVisible(last));
    EXPECT_FALSE(Ui::IsVisible(*At(Rows).GetChildren().front()));
}

TEST_F(LifeStorageWindowTest, AnEmptyStoreShowsItsPictureAndNoRow) {
    EmptyTheStore();
    Show(LifeStorageWindow::StorageTabIndex);
    EXPECT_TRUE(At("Content/Tabs/Pages/Storage/Empty").IsActiveInHierarchy());
    EXPECT_FALSE(At("Content/Tabs/Pages/Storage/Packs").IsActiveSelf());
    EXPECT_THAT(Window().ListItems(), IsEmpty());
}

struct ScreenShape {
    // Becomes the test's name suffix, where gtest accepts only letters, digits and underscores,
    // hence "16to9" and not "16:9". It also ends each picture's name, which keeps the shapes
    // apart.
    const char* Name;
    int Width;
    int Height;
};

class LifeStorageWindowShotsTest : public LifeStorageWindowTest, public WithParamInterface<ScreenShape> {
protected:
    // The screen size goes into the options before the restart, and the base set-up comes last
    // because it starts the game and loads the scene.
    void SetUp() override {
        Options.ScreenWidth = GetParam().Width;
        Options.ScreenHeight = GetParam().Height;
        Restart();
        LifeStorageWindowTest::SetUp();
    }

    // Fails when the middle of the picture is black within a tolerance of 0.1, at (512, 384) for
    // 1024 by 768. This catches an empty picture, not a wrong layout.
    void Take(const std::string& name) {
        const Testing::Screenshot shot(name);
        EXPECT_FALSE(shot.Shows({GetParam().Width / 2.0f, GetParam().Height / 2.0f}, Color::Black(), 0.1f)) << name;
    }
};

TEST_P(LifeStorageWindowShotsTest, EverySectionInEachLanguage) {
    // The shortage lasts through both languages, as nothing in the loop restores lives.
    Lives().RestoreEnergy(-2);
    for (const ELanguage language : {ELanguage::EN, ELanguage::RU}) {
        Get<LocalizationSystem>().SelectAsset(language);
        const std::string suffix = std::string(language == ELanguage::EN ? "_en_" : "_ru_") + GetParam().Name;
        Show();
        Take("lives_restoring" + suffix);
        Hide();
        Show(LifeStorageWindow::StorageTabIndex);
        // Added to the half second in Show, this gives the rows time to appear one after another.
        StepSeconds(1.5);
        Take("lives_storage" + suffix);
        Hide();
    }
    // Must follow the loop, since it fills the lives and uses up the packs that the earlier
    // pictures show. The two pictures after it are taken once, in Russian, the language selected
    // last.
    EmptyTheStore();
    Show();
    Take(std::string("lives_full_") + GetParam().Name);
    Hide();
    Show(LifeStorageWindow::StorageTabIndex);
    Take(std::string("lives_storage_empty_") + GetParam().Name);
}

INSTANTIATE_TEST_SUITE_P(Screens, LifeStorageWindowShotsTest,
                         Values(ScreenShape{"4to3", 1024, 768}, ScreenShape{"16to9", 1280, 720},
                                ScreenShape{"21to9", 2560, 1080}),
                         [](const TestParamInfo<ScreenShape>& info) { return info.param.Name; });

}  // namespace
}  // namespace Game
