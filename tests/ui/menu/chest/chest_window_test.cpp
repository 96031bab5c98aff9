/*
 * Takes the chest window through its two presses, the first opening the chest and the second
 * sending its rewards off with the van, and checks that the rewards are paid once whatever taps,
 * back keys and hides come in between. The fixture's two waiting helpers each press the same
 * button and step until the next stage is reached, so opening has to come before claiming. Payment
 * is judged by the coins, the save and the recorded signals, not by what the window shows. A
 * parameterized suite at the end pictures the closed and the open chest.
 */
#include "ui/menu/chest/chest_window.h"

#include "core/localization/localization_system.h"
#include "engine/animation/figure_graphic.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui.h"
#include "fx/flying/fx_droppable_item_manager.h"
#include "meta/chests/chest_manager.h"
#include "meta/chests/chest_signals.h"
#include "meta/currency/coin_manager.h"
#include "meta/lives/energy_storage.h"
#include "save/save_manager.h"
#include "tests/app/game_test.h"
#include "tests/support/screenshot.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/pause/back_button_handler.h"
#include "ui/menu/chest/chest_window_van.h"

namespace Game {
namespace {

using namespace testing;
using Type = ChestWindow::ChestWindowType;

std::shared_ptr<ChestWindowAdBoosterParams> BoosterRewards(std::vector<ChestSetItem> rewards) {
    auto params = std::make_shared<ChestWindowAdBoosterParams>();
    params->Rewards = std::move(rewards);
    return params;
}

class ChestWindowTest : public Testing::GameTest {
protected:
    void SetUp() override {
        LoadProject();
        SettleInTheMenu();
    }

    static ChestWindow& Window() { return Get<WindowManager>().GetWindow<ChestWindow>(); }
    static SceneObject& At(std::string_view path) { return *Window().Object().Find(path); }
    static UIButton2022& Continue() { return At("Window/Continue").RequireComponent<UIButton2022>(); }
    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }
    static int Coins() { return Get<CoinManager>().GetCount(); }

    // Without additional parameters the window gets a null pointer, which the event test uses to
    // show an event chest that names no event.
    static void Show(Type type, std::shared_ptr<IChestWindowAdditionalParams> params = {}) {
        Get<WindowManager>().Show<ChestWindow>(
            {ChestWindow::WindowParams{.WindowType = type, .AdditionalParams = std::move(params)}});
    }
    // Adds no step of its own, so presses written one after another reach the window with no time
    // between them.
    static void Press() { Ui::Click(At("Window/Continue")); }
    /// Until the button wakes again: the chest is open and the van has come.
    void OpenAndWaitForTheVan() {
        // The press puts the button to sleep at once, which is why its waking can serve as the
        // sign of the next stage.
        Press();
        ASSERT_TRUE(StepUntil([] { return Continue().Interactable(); }, 5));
    }
    void ClaimAndWaitForTheClose() {
        Press();
        ASSERT_TRUE(StepUntil([] { return !Window().IsShowing(); }, 5));
    }
    // A slot that is switched off is given as -1, which no alpha can be, so one list tells a
    // transparent slot, 0, from a hidden one.
    static std::vector<float> SlotAlphas() {
        std::vector<float> alphas;
        for (const char* name : {"First", "Second", "Third", "Fourth", "Fifth"}) {
            SceneObject& slot = At(std::string("Window/Slots/") + name);
            alphas.push_back(slot.IsActiveSelf() ? slot.RequireComponent<CanvasGroup>().GetAlpha() : -1);
        }
        return alphas;
    }
};

// Presses come in pairs, with back keys among them. The rewards also cover the three forms of a
// count: coins with a plus, a bonus with an x, and unlimited lives as a time, where 30 reads
// "30m".
TEST_F(ChestWindowTest, TwoPressesOpenTheChestAndLoadTheVanAndNoOrderOfTapsPaysTwice) {
    const auto& opened = Record<ChestOpenSignal>();
    const int coins = Coins();
    Show(Type::Booster, BoosterRewards({{.Count = 50, .ItemType = ChestSetItemType::Coin},
                                        {.Count = 2, .ItemType = ChestSetItemType::QuickResourcesBonus},
                                        {.Count = 30, .ItemType = ChestSetItemType::LifeInfinity}}));
    StepSeconds(0.5);
    // Three rewards in five slots: three transparent places and two hidden ones.
    EXPECT_THAT(SlotAlphas(), ElementsAre(0, 0, 0, -1, -1));
    EXPECT_EQ(At("Window/Slots/First/Count").RequireComponent<Text>().GetText(), "+50");
    EXPECT_EQ(At("Window/Slots/Second/Count").RequireComponent<Text>().GetText(), "x2");
    EXPECT_EQ(At("Window/Slots/Third/Count").RequireComponent<Text>().GetText(), "30m");

    // The second press comes before the chest has opened. It must be ignored and not be kept as
    // the claim.
    Press();
    Press();
    EXPECT_FALSE(Continue().Interactable());
    ASSERT_TRUE(StepUntil([] { return Window().IsOpened(); }, 3));
    // The van is still driving in: the button stays asleep, and the back key changes nothing.
    Press();
    Bus().Fire(BackButtonPressedSignal{});
    StepSeconds(0.2);
    EXPECT_TRUE(Window().IsShowing());
    EXPECT_FALSE(Continue().Interactable());
    ASSERT_TRUE(StepUntil([] { return Continue().Interactable(); }, 3));
    // The rewards lie in their slots as flying items, which carry the icons and the counts.
    EXPECT_EQ(Get<FXDroppableItemManager>().GetAliveCount(), 3);
    EXPECT_FLOAT_EQ(At("Window/Lane/Van").GetLocalPosition().X, 0);

    // The first press claims; the second press and the back key arrive while the claim is under
    // way and must change nothing. The coins therefore rise by 50 and not by 100.
    Press();
    Press();
    Bus().Fire(BackButtonPressedSignal{});
    ASSERT_TRUE(StepUntil([] { return !Window().IsShowing(); }, 5));
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_EQ(Get<FXDroppableItemManager>().GetAliveCount(), 0);
    // Five presses and two back keys have come by now, yet the chest counts as opened once.
    ASSERT_THAT(opened, SizeIs(1));
    EXPECT_EQ(opened[0].ChestType, EChestType::BoosterChest);
    // The van went off to the left and waits on the right for the next chest.
    EXPECT_GT(At("Window/Lane/Van").GetLocalPosition().X, 440);
}

// Claiming a level chest changes the save in two stages. The chest enters the list of opened ones
// right after the claiming press, while the chest number moves on only by the time the window has
// closed.
TEST_F(ChestWindowTest, ALevelChestIsRecordedAtTheClaimAndCountedOnceTheVanHasLeft) {
    Storage().SetCurrentLevel(4);
    const int next = Get<ChestManager>().GetLevelChestNextAvailableLevel(4);
    const int number = Storage().GetCurrentLevelChestNumber();
    Show(Type::Level);
    // The saved level is an index from 0 and the chest is looked up by a level counted from 1, so
    // level 4 in the save shows the chest of level 5.
    EXPECT_EQ(Window().Rewards(), Get<ChestManager>().GetLevelChest(5).ChestSetItems);
    OpenAndWaitForTheVan();

    Press();
    Step();
    EXPECT_THAT(Storage().GetLevelOpenChestList(), Contains(next));
    EXPECT_EQ(Storage().GetCurrentLevelChestNumber(), number);
    ASSERT_TRUE(StepUntil([] { return !Window().IsShowing(); }, 5));
    EXPECT_EQ(Storage().GetCurrentLevelChestNumber(), number + 1);
}

TEST_F(ChestWindowTest, AChestIsGrantedAsItIsTakenAndOnceWhenHiddenDuringItsClaimAndTheNextShowingStartsClosed) {
    const int number = Storage().GetCurrentAdChestNumber();
    Show(Type::Booster, BoosterRewards({{.Count = 70, .ItemType = ChestSetItemType::Coin}}));
    OpenAndWaitForTheVan();
    // Read after the opening, so the 70 coins checked below can come only from the claim.
    const int coins = Coins();
    Press();
    Step();
    EXPECT_EQ(Coins(), coins + 70) << "what the chest holds was not granted as it was taken, in one step";
    StepSeconds(0.1);
    // Hides the window while the claim is still playing. The coins are already paid, so neither
    // the hiding nor the time after it may pay them again.
    Get<WindowManager>().HideAll();
    StepSeconds(0.6);
    EXPECT_EQ(Coins(), coins + 70);

    Show(Type::Advertisement);
    // Three seconds give anything left over from the interrupted claim time to act on this new
    // chest, by opening it, paying coins or moving the advertisement chest's number on.
    StepSeconds(3);
    EXPECT_FALSE(Window().IsOpened());
    EXPECT_TRUE(Continue().Interactable());
    EXPECT_EQ(Coins(), coins + 70);
    EXPECT_EQ(Storage().GetCurrentAdChestNumber(), number);

    // A chest that was opened but never claimed is neither granted nor recorded.
    OpenAndWaitForTheVan();
    Get<WindowManager>().HideAll();
    StepSeconds(0.6);
    EXPECT_EQ(Coins(), coins + 70);
    EXPECT_EQ(Storage().GetLastTimeAdChestOpened(), 0);
}

// The callback notes the coins it finds, which gives the order of events: -1 means that it has not
// run, and the count from before the claim means that it ran before the 300 were added.
TEST_F(ChestWindowTest, ThePromotionsCallbackRunsAtTheClaimBeforeItsCoinsArrive) {
    int coinsAtCallback = -1;
    auto promo = std::make_shared<ChestWindowPromoGameRewardParams>();
    promo->CoinsReward = 300;
    promo->ClaimChestCallback = [&] { coinsAtCallback = Coins(); };
    const int coins = Coins();
    Show(Type::PromoGameReward, promo);
    OpenAndWaitForTheVan();
    EXPECT_EQ(coinsAtCallback, -1);
    ClaimAndWaitForTheClose();
    EXPECT_EQ(coinsAtCallback, coins);
    EXPECT_EQ(Coins(), coins + 300);
}

// The first showing names an event and gets that event's own look. The second names none, so it
// falls back to the level chest's look, logs the lack of settings and holds no rewards.
TEST_F(ChestWindowTest, AnEventChestLooksLikeItsEventOrElseLikeTheLevelChest) {
    auto strikeFive = std::make_shared<ChestWindowEventParams>();
    strikeFive->EventType = EEventType::StrikeFive;
    Show(Type::Event, strikeFive);
    EXPECT_EQ(Window().SelectedAnimation()->EventType, EEventType::StrikeFive);
    Get<WindowManager>().HideAll();
    StepSeconds(0.6);

    Show(Type::Event);
    EXPECT_EQ(Window().SelectedAnimation()->WindowType, Type::Level);
    EXPECT_TRUE(HasLogged("ChestWindow: No chest animation settings for type Event"));
    EXPECT_THAT(Window().Rewards(), IsEmpty());
}

// A reward of two lives must send two signals, one for each life, even though a booster chest has
// no source to record them under.
TEST_F(ChestWindowTest, LivesOfAChestWithoutASourceAreStillKeptAndTheMistakeIsLogged) {
    const auto& packs = Record<PushEnergyToStorageSignal>();
    Show(Type::Booster, BoosterRewards({{.Count = 2, .ItemType = ChestSetItemType::LifeRestore}}));
    OpenAndWaitForTheVan();
    ClaimAndWaitForTheClose();
    EXPECT_THAT(packs, SizeIs(2));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unknown life storage source for window type Booster")));
}

TEST_F(ChestWindowTest, AChestWhoseFigureCannotOpenStillOpensAndIsClaimed) {
    const int coins = Coins();
    Show(Type::Booster, BoosterRewards({{.Count = 40, .ItemType = ChestSetItemType::Coin}}));
    auto& chest = At("Window/Stage/Chest").RequireComponent<FigureGraphic>();
    // Takes the figure away and resets the graphic, so there is no opening clip to play. The
    // window must still reach its open state and not wait for the end of a clip.
    chest.StartFigure = {};
    chest.Reset();
    OpenAndWaitForTheVan();
    EXPECT_TRUE(Window().IsOpened());
    ClaimAndWaitForTheClose();
    EXPECT_EQ(Coins(), coins + 40);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("The chest has no clip opening")));
}

// The name becomes part of the test's name and of the pictures' names, so it is kept to letters
// and digits: "4to3" and not "4:3".
struct ScreenShape {
    const char* Name;
    int Width;
    int Height;
};

class ChestWindowShotsTest : public ChestWindowTest, public WithParamInterface<ScreenShape> {
protected:
    // The order matters: the options are set before the restart that is to use them, and the
    // project is loaded afterwards by the base class.
    void SetUp() override {
        Options.ScreenWidth = GetParam().Width;
        Options.ScreenHeight = GetParam().Height;
        Restart();
        ChestWindowTest::SetUp();
    }
};

TEST_P(ChestWindowShotsTest, TheChestClosedAndOpenInEachLanguage) {
    for (const ELanguage language : {ELanguage::EN, ELanguage::RU}) {
        // The language is selected before the window is shown, so that its texts are made in that
        // language.
        Get<LocalizationSystem>().SelectAsset(language);
        const std::string suffix = std::string(language == ELanguage::EN ? "_en_" : "_ru_") + GetParam().Name;
        Show(Type::Booster, BoosterRewards({{.Count = 250, .ItemType = ChestSetItemType::Coin},
                                            {.Count = 3, .ItemType = ChestSetItemType::LifeRestore},
                                            {.Count = 2, .ItemType = ChestSetItemType::AccelerationBonus},
                                            {.Count = 60, .ItemType = ChestSetItemType::LifeInfinity}}));
        StepSeconds(0.6);
        const Testing::Screenshot closed("chest_closed" + suffix);
        OpenAndWaitForTheVan();
        const Testing::Screenshot open("chest_open" + suffix);
        // The middle of the picture must not be black, which would mean that the window was not
        // drawn there. At 1024 by 768 the point is 512, 384.
        EXPECT_FALSE(open.Shows({GetParam().Width / 2.0f, GetParam().Height / 2.0f}, Color::Black(), 0.1f));
        ClaimAndWaitForTheClose();
        // The lives in this booster chest log an error about their unknown source when they are
        // claimed. It is expected here and is taken out of the log before the next language.
        TakeErrors();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ChestWindowShotsTest,
                         Values(ScreenShape{"4to3", 1024, 768}, ScreenShape{"16to9", 1280, 720},
                                ScreenShape{"21to9", 2560, 1080}),
                         [](const TestParamInfo<ScreenShape>& info) { return info.param.Name; });

}  // namespace
}  // namespace Game
