/*
 * Shows the plain and the custom sale window on the home screen with sales built in code, and
 * checks their slots, texts, layout, closing question and place in the window queue. MakeSale
 * wraps one product into a sale, Bundle gives that product its contents, and CustomSale turns the
 * result into three packs with art. The fixture's helpers serve the plain window, while the custom
 * one is shown and read directly. Some tests show several sales in the same window object, so
 * anything left over from the sale before would be noticed as well.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "content/network/network_time_manager.h"
#include "core/localization/localization_system.h"
#include "core/timing/format_helper.h"
#include "engine/assets/assets.h"
#include "engine/data/time_span.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "engine/ui/rect_transform.h"
#include "shop/sales/sale_custom_art.h"
#include "shop/sales/sale_manager.h"
#include "tests/ui/menu/home/home_screen_fixture.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/framework/windows/window_queue_manager.h"
#include "ui/menu/sale/custom_sale_pack.h"
#include "ui/menu/sale/sale_custom_window.h"
#include "ui/menu/sale/sale_window.h"

namespace Game {
namespace {

using namespace testing;
using Engine::RectTransform;
using Engine::TimeSpan;

/// A sale of one product, lasting that long.
std::shared_ptr<SaleV2> MakeSale(Sale product, TimeSpan duration = TimeSpan::FromHours(24)) {
    auto sale = std::make_shared<SaleV2>();
    sale->Name = "sale_spring";
    sale->Duration = duration;
    // Ids and price are set here whatever the product brought along; its contents and discount are
    // kept.
    product.Id = product.SaleId = "bv_sale_3";
    product.PriceTitle = "$4.99";
    product.IsInitialized = true;
    // The sale is handed out as a shared pointer, so a test can still change it after the window
    // has received it.
    sale->Products = {std::move(product)};
    return sale;
}

// The coins and the discount are fixed and read back as "2 500" and "-40%"; just the lives,
// boosters and bonuses vary. Lives are given in hours and read as days from 24 up: 48 shows as 2
// days, 12 as 12 hours.
Sale Bundle(int energyHours, std::vector<PremiumBoosterSubProduct> boosters,
            std::vector<PremiumBonusSubProduct> bonuses) {
    Sale product;
    product.Coins = 2500;
    product.Discount = 40;
    product.EnergyHours = energyHours;
    product.Boosters = std::move(boosters);
    product.Bonuses = std::move(bonuses);
    return product;
}

class SaleWindowsTest : public HomeScreenTest {
protected:
    static MenuWindowManager& Menu() { return Get<MenuWindowManager>(); }
    static SaleWindow& Window() { return Get<SaleWindow>(); }
    // The result of Find is dereferenced unchecked, so the path has to exist in the window,
    // whether the part is active or not.
    static SceneObject& Part(std::string_view path) { return *Window().Object().Find(path); }
    static std::string TextOf(std::string_view path) { return Part(path).RequireComponent<Engine::Text>().GetText(); }
    // Slots are numbered from 1, unlike the products and packs, which are indexed from 0.
    static std::string Slot(int number) { return "Content/Items/Slot" + std::to_string(number); }

    // Needs a sale with at least one product. It does not check that the window came up, which
    // lets the refusal test use it too.
    void Show(const std::shared_ptr<SaleV2>& sale) {
        Menu().Show<SaleWindow>({SaleWindow::WindowParam{.Sale = sale, .Product = sale->Products[0]}});
        StepSeconds(1);
    }
    // Skips inactive slots, so a text that still stands in a hidden slot does not count. The order
    // is that of the slots on screen.
    static std::vector<std::string> ShownSlotTexts() {
        std::vector<std::string> texts;
        for (int number = 1; number <= 5; ++number) {
            if (Part(Slot(number)).IsActiveSelf()) {
                texts.push_back(TextOf(Slot(number) + "/Count"));
            }
        }
        return texts;
    }
    // Expected texts go through the same localization keys as the window's, so the checks do not
    // hang on the wording.
    std::string Text(std::string_view key, int value) {
        return Get<LocalizationSystem>()._(key, {std::to_string(value)});
    }
};

TEST_F(SaleWindowsTest, TheSlotsShowLivesFirstThenBoostersAndBonusesAndOnlyWhatWasFilled) {
    // For an infinite booster the Count is a time in minutes, so 90 reads as a countdown of an
    // hour and a half and not as "x90".
    const auto infinite =
        PremiumBoosterSubProduct{.BoosterType = BoosterType::QuickResources, .Count = 90, .IsInfinity = true};
    const auto vans = PremiumBoosterSubProduct{.BoosterType = BoosterType::ProductionVan, .Count = 3};
    const auto hammer = PremiumBonusSubProduct{.BonusType = BonusType::SuperWorker, .Count = 2};
    const std::string ninetyMinutes =
        FormatHelper::FormatGenericCountDown(Get<LocalizationSystem>(), TimeSpan::FromMinutes(90));
    // Measures the height anew at each call, since the grid is resized for each sale.
    const auto grid = [] { return RectTransform::Of(Part("Content/Items")).GetSize().Y; };

    Show(MakeSale(Bundle(48, {infinite, vans}, {hammer})));
    ASSERT_TRUE(Menu().IsShowingWindow<SaleWindow>());
    EXPECT_THAT(ShownSlotTexts(), ElementsAre(Text("ui.common.countdown.days", 2), ninetyMinutes, "x3", "x2"));
    // Two items stand in a row, each row is 108 high and 10 lies between rows: 2 * 108 + 10 = 226
    // for four items, 3 * 108 + 2 * 10 = 344 for five.
    EXPECT_FLOAT_EQ(grid(), 2 * 108 + 10) << "four items stand in two rows";
    EXPECT_EQ(TextOf("Content/Coins/Value"), "2 500");
    EXPECT_EQ(TextOf("Discount/Value"), "-40%");
    EXPECT_EQ(TextOf("Content/Buy/Price"), "$4.99");
    EXPECT_EQ(TextOf("Ribbon/Title"), Get<LocalizationSystem>()._("ui.window.sale.title")) << "the sale has no title";

    // Under a day the lives read in hours, not as 0 days; a slot left from the sale before shows nothing. A title
    // of the sale's own in the player's language stands in the header.
    Menu().Hide<SaleWindow>();
    StepSeconds(1);
    // Two items after four: the third and fourth slots were filled a moment ago and must now be
    // switched off.
    const auto titled = MakeSale(Bundle(12, {vans}, {}));
    titled->Titles = {{"en", "Spring crate"}, {"ru", ""}};
    Show(titled);
    EXPECT_EQ(TextOf("Ribbon/Title"), "Spring crate");
    EXPECT_THAT(ShownSlotTexts(), ElementsAre(Text("ui.common.countdown.hours", 12), "x3"));

    // More than the slots hold stops at the last slot; a sub-product without a market icon is left out.
    Menu().Hide<SaleWindow>();
    StepSeconds(1);
    const auto none = PremiumBoosterSubProduct{.BoosterType = BoosterType::None, .Count = 7};
    // None takes no slot. The lives fill the first and four of the five vans the rest, so the last
    // van and the hammer find no room. 24 hours is the smallest value that reads as a day.
    Show(MakeSale(Bundle(24, {none, vans, vans, vans, vans, vans}, {hammer})));
    EXPECT_EQ(Window().FilledSlots(), 5);
    EXPECT_THAT(ShownSlotTexts(), ElementsAre(Text("ui.common.countdown.days", 1), "x3", "x3", "x3", "x3"));
    EXPECT_FLOAT_EQ(grid(), 3 * 108 + 2 * 10) << "five items stand in three rows";
    // Exactly one error is expected, for the one booster without an icon; the items that found no
    // slot raise none.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("market icon for booster None"))) << "the booster service says so";
}

TEST_F(SaleWindowsTest, AMomentarySaleIsRefusedOnlyAfterTheQuestionAndThenEnds) {
    // Half an hour is short enough for the window to ask before it lets the offer go.
    const auto sale = MakeSale(Bundle(24, {}, {}), TimeSpan::FromMinutes(30));
    Show(sale);
    auto& dialog = Get<WindowManager>().GetWindow<GenericDialogWindow>();

    Press(Part("Close"));
    ASSERT_TRUE(Get<WindowManager>().IsShowingWindow<GenericDialogWindow>());
    Press(*dialog.Object().Find("Window/Buttons/Second"));  // "no"
    StepSeconds(1);
    EXPECT_TRUE(Menu().IsShowingWindow<SaleWindow>()) << "no keeps the offer open";

    // Makes sure that the button takes a second press, whatever state the first one left it in.
    Part("Close").RequireComponent<UIButton2022>().SetInteractable(true);
    // The question must come again after a "no", otherwise the "yes" below would have no dialog to
    // answer.
    Press(Part("Close"));
    Press(*dialog.Object().Find("Window/Buttons/First"));  // "yes"
    StepSeconds(1);
    EXPECT_FALSE(Menu().IsShowingWindow<SaleWindow>());

    // A sale without an end closes at once, however short its duration reads.
    auto endless = MakeSale(Bundle(24, {}, {}), TimeSpan::FromMinutes(30));
    // The duration is the same half hour as before, so this flag alone makes the window skip the
    // question.
    endless->IsInfiniteSale = true;
    Show(endless);
    Press(Part("Close"));
    StepSeconds(1);
    EXPECT_FALSE(Get<WindowManager>().IsShowingWindow<GenericDialogWindow>());
    EXPECT_FALSE(Menu().IsShowingWindow<SaleWindow>());
}

TEST_F(SaleWindowsTest, OfflineTheBuyButtonSaysSoAndWakesAgainWhileTheWindowStays) {
    Show(MakeSale(Bundle(24, {}, {})));
    Press(Part("Content/Buy"));
    EXPECT_TRUE(Get<WindowManager>().IsShowingWindow<GenericDialogWindow>());
    // A purchase that did not start must leave the button usable, so the player can try again
    // without opening the window anew.
    EXPECT_TRUE(Part("Content/Buy").RequireComponent<UIButton2022>().Interactable());
    EXPECT_TRUE(Menu().IsShowingWindow<SaleWindow>());
}

TEST_F(SaleWindowsTest, AWindowOfTheWrongKindGivesItsTurnBackWithoutShowing) {
    auto custom = MakeSale(Bundle(24, {}, {}));
    custom->IsCustomSale = true;
    // The plain window refuses a custom sale. Besides staying hidden it must leave no entry in the
    // queue, since one left behind could hold up the windows waiting after it.
    Show(custom);
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_THAT(Get<WindowQueueManager>().WindowQueue(), IsEmpty());

    // A custom sale whose art has not all arrived does not show in its own window either.
    custom->CustomSaleSettings = CustomSaleSettings{.WindowImage = std::make_shared<SaleCustomArt>()};
    Menu().Show<SaleCustomWindow>({SaleCustomWindow::WindowParam{.Sale = custom, .Product = custom->Products[0]}});
    StepSeconds(1);
    EXPECT_FALSE(Get<SaleCustomWindow>().IsShowing());
    EXPECT_THAT(Get<WindowQueueManager>().WindowQueue(), IsEmpty());
}

/// A custom sale of three products whose art has arrived, the second bought.
std::shared_ptr<SaleV2> CustomSale() {
    // Loads the sprite right away, so the window finds the Picture set and treats the art as
    // arrived.
    const auto art = [](std::string_view sprite) {
        auto picture = std::make_shared<SaleCustomArt>();
        picture->CustomArtId = std::string(sprite);
        picture->Picture = Engine::Assets::Load<Sprite>(std::string("ui/windows/sale/") + std::string(sprite));
        return picture;
    };
    // Built by hand because this sprite lies outside the folder that the helper above loads from.
    auto green = std::make_shared<SaleCustomArt>();
    green->Picture = Engine::Assets::Load<Sprite>("ui/button_green");
    const Color brown{0.29f, 0.17f, 0.1f};
    const Color grey{0.4f, 0.4f, 0.4f};
    const Color shadow{0, 0, 0, 0.3f};
    auto sale = MakeSale(Bundle(24, {}, {}));
    sale->IsCustomSale = true;
    sale->CustomSaleSettings =
        CustomSaleSettings{.WindowImage = art("custom_frame"), .WindowImageArea = {0, 0, 860, 560}};
    // Fills the two new places with copies of the first product, so the three packs share
    // contents, price and discount and differ in what the loop and the tests set afterwards.
    sale->Products.resize(3, sale->Products[0]);
    for (int index = 0; index < 3; ++index) {
        Sale& product = sale->Products[index];
        // The ids run from bv_sale_4 to bv_sale_6, so none repeats the bv_sale_3 that MakeSale
        // gave.
        product.Id = product.SaleId = "bv_sale_" + std::to_string(index + 4);
        // The middle pack is the bought one; its neighbours stay on sale for comparison.
        product.IsPurchased = index == 1;
        // Gives -260, 0 and 260 for the three packs. With images 230 wide, that leaves 30 between
        // neighbours.
        const float x = -260.0f + 260 * static_cast<float>(index);
        // Each area holds a position and then a size: the third pack's image sits at 260, 60 and
        // measures 230 by 210, and its button measures 220 by 76.
        product.CustomPackSettings = CustomPackSettings{.PremiumMarketImage = art("crate"),
                                                        .BuyImage = green,
                                                        .PackImage = art("crate"),
                                                        .PackImageArea = {x, 60, 230, 210},
                                                        .BuyArea = {x, 20, 220, 76},
                                                        .TextSize = 30,
                                                        .ActiveFaceColor = Color::White(),
                                                        .ActiveOutlineColor = brown,
                                                        .ActiveUnderlayColor = shadow,
                                                        .InactiveFaceColor = Color::White(),
                                                        .InactiveOutlineColor = grey,
                                                        .InactiveUnderlayColor = shadow};
    }
    return sale;
}

TEST_F(SaleWindowsTest, ACustomSaleWritesItsTitleTimeAndEachPacksContentsAndGreysTheOneBought) {
    const auto sale = CustomSale();
    sale->Titles = {{"en", "Spring fair"}};
    // Two hours into a sale of 24, about 22 hours are left, so the timer has something to count
    // from the start.
    sale->StartDate = Get<NetworkTimeManager>().GetUTCDateTimeWithTimeZone() - TimeSpan::FromHours(2);
    // Each product is its own copy, so the booster shows up in the third pack and not in the
    // first.
    sale->Products[2].Boosters = {{.BoosterType = BoosterType::ProductionVan, .Count = 3}};
    Menu().Show<SaleCustomWindow>({SaleCustomWindow::WindowParam{.Sale = sale, .Product = sale->Products[0]}});
    StepSeconds(1);
    auto& window = Get<SaleCustomWindow>();
    ASSERT_TRUE(window.IsShowing());
    // The checks below index the packs up to 2, so the test has to stop here if the number is
    // wrong.
    ASSERT_THAT(window.Packs(), SizeIs(3));
    // The art draws no words: the window writes the title, the time left and what each pack holds.
    EXPECT_EQ(window.Object().Find("Window/Background/Title")->RequireComponent<Engine::Text>().GetText(),
              "Spring fair");
    // Works out the time left from the start, the duration and the network clock. The window's
    // text must be compared without a step in between, or the clock moves on from what the window
    // last wrote.
    const auto timeLeft = [&] {
        const TimeSpan left = sale->StartDate + sale->Duration - Get<NetworkTimeManager>().GetUTCDateTimeWithTimeZone();
        return FormatHelper::FormatGenericCountDown(Get<LocalizationSystem>(), left);
    };
    const std::string atShow = window.TimerText()->GetText();
    EXPECT_EQ(atShow, timeLeft());
    // Just over two minutes, so even a text no finer than minutes has changed.
    StepSeconds(121);
    EXPECT_NE(window.TimerText()->GetText(), atShow) << "it counts down while it shows";
    EXPECT_EQ(window.TimerText()->GetText(), timeLeft());
    // Coins come first, then the texts of the active slots in order; hidden slots are skipped as
    // in the plain window's helper.
    const auto contents = [](const CustomSalePack& pack) {
        std::vector<std::string> texts{pack.CoinsCount->GetText()};
        for (const ItemSlotSettings& slot : pack.ItemSlots) {
            if (slot.Slot->IsActiveSelf()) {
                texts.push_back(slot.Text->GetText());
            }
        }
        return texts;
    };
    EXPECT_THAT(contents(*window.Packs()[0]), ElementsAre("2 500", Text("ui.common.countdown.days", 1)));
    EXPECT_THAT(contents(*window.Packs()[2]), ElementsAre("2 500", Text("ui.common.countdown.days", 1), "x3"));
    EXPECT_EQ(window.Packs()[0]->DiscountValue->GetText(), "-40%");
    const CustomSalePack& bought = *window.Packs()[1];
    EXPECT_EQ(bought.BuyText->GetText(), Get<LocalizationSystem>()._("ui.window.sale.bought"));
    EXPECT_FALSE(bought.BuyButton->Interactable());
    // The active and inactive face colours are both white, so this proves that a colour was
    // applied, not which of the two sets it came from.
    EXPECT_EQ(bought.BuyText->Style.FaceColor, Color::White());
    EXPECT_EQ(window.Packs()[0]->BuyText->GetText(), "$4.99");
    EXPECT_TRUE(window.Packs()[0]->BuyButton->Interactable());
    EXPECT_EQ(RectTransform::Of(*window.Packs()[2]->Background).GetAnchoredPosition(), (Vector2{260, 60}));
    EXPECT_EQ(RectTransform::Of(*window.Packs()[2]->BuyButton).GetSize(), (Vector2{220, 76}));
    // The sale gave the close button no place, so it keeps the template's.
    EXPECT_EQ(RectTransform::Of(*window.Object().Find("Window/Close")).GetAnchoredPosition(), (Vector2{18, 18}));

    // New art while it is hidden rebuilds the packs for the last sale shown, and shows nothing.
    Menu().Hide<SaleCustomWindow>();
    StepSeconds(1);
    // The window holds the same sale object, so the product dropped here is missing at the
    // rebuild, and three packs become two.
    sale->Products.pop_back();
    Bus().Fire(SaleCustomArtUpdated{});
    EXPECT_THAT(window.Packs(), SizeIs(2));
    EXPECT_FALSE(window.IsShowing());
}

TEST_F(SaleWindowsTest, BothSaleWindowsReadWellAtEveryShapeAndInBothLanguages) {
    const auto infinite =
        PremiumBoosterSubProduct{.BoosterType = BoosterType::QuickResources, .Count = 90, .IsInfinity = true};
    const auto vans = PremiumBoosterSubProduct{.BoosterType = BoosterType::ProductionVan, .Count = 3};
    const auto hammer = PremiumBonusSubProduct{.BonusType = BonusType::SuperWorker, .Count = 2};
    // A rectangle lies inside the screen when two opposite corners do. EXPECT lets the run go on
    // after a miss, and the path and width in the message tell which part failed at which shape.
    const auto inScreen = [](SceneObject& object, int width, int height) {
        const Rect shown = RectTransform::Of(object).GetScreenRect();
        const Rect screen{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
        EXPECT_TRUE(screen.Contains(shown.Min) && screen.Contains(shown.Max)) << object.GetPath() << " at " << width;
    };
    Show(MakeSale(Bundle(48, {infinite, vans}, {hammer})));
    ForEachShapeAndLanguage("sale_window", [&](int width, int height) {
        inScreen(Window().Object(), width, height);
        // The badge is checked by itself, because a part may reach past the rectangle of its
        // window.
        inScreen(Part("Discount"), width, height);
    });
    Menu().Hide<SaleWindow>();
    StepSeconds(1);

    const auto sale = CustomSale();
    Menu().Show<SaleCustomWindow>({SaleCustomWindow::WindowParam{.Sale = sale, .Product = sale->Products[0]}});
    StepSeconds(1);
    ForEachShapeAndLanguage("sale_custom_window", [&](int width, int height) {
        // The packs are asked for again at each shape and language, so the loop keeps no pointers
        // across a rebuild.
        for (CustomSalePack* pack : Get<SaleCustomWindow>().Packs()) {
            inScreen(pack->Object(), width, height);
        }
    });
}

}  // namespace
}  // namespace Game
