/*
 * Clicks through the star rating and the plain rating prompt in the running menu and checks what
 * each answer leaves behind: lit stars, the saved rated flag, opened store links and feedback
 * filed on the backend. The tests that use a window call Start first, then show it and step the
 * loop, because openings, closings and the thanks take time. Results are read from the scene, the
 * active save and the server, so a test follows an answer from the click to its record. The JSON
 * form of the settings is checked apart from this, without a running game.
 */
#include "ui/menu/rate/rate_window.h"

#include <gmock/gmock.h>

#include "config/liveops/rate_window_settings.h"
#include "engine/data/json.h"
#include "engine/device/device.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/images/image.h"
#include "level/states/game_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "social/rate/rate_manager.h"
#include "social/rate_settings.h"
#include "tests/app/loop/loop_test.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/win/win_window.h"
#include "ui/menu/rate/rate_window_fake_native.h"

namespace Game {
namespace {

using namespace testing;
using Engine::Json;

/// The star rating in the running menu, over the game's own server.
class RateWindowTest : public Testing::LoopTest {
protected:
    static MenuWindowManager& Menu() { return Get<MenuWindowManager>(); }
    static RateWindowFakeNative& Window() { return Menu().GetWindow<RateWindowFakeNative>(); }
    // Gives a copy taken at the moment of the call, so a test must call it again after each step
    // to see a newer record.
    static RateManagerSettings Saved() { return Get<ISaveManager>().GetActiveStorage().GetRateManagerSettings(); }

    // Steps a second after the request, so that the window has opened before the caller clicks on
    // it or reads its parts.
    RateWindowFakeNative& ShowWindow() {
        Menu().Show<RateWindowFakeNative>();
        StepSeconds(1);
        return Window();
    }

    /// Which of the five stars are lit.
    static std::string LitStars() {
        // One mark per star from left to right: a rating of 3 reads "***..", and a gap in the row
        // would show too.
        std::string lit;
        for (int star = 1; star <= 5; ++star) {
            const auto& image = Part(Window(), "Rate/Stars/Star" + std::to_string(star)).RequireComponent<Image>();
            lit += image.GetSprite().GetKey() == "ui/icons/star" ? '*' : '.';
        }
        return lit;
    }

    static bool IsInteractable(std::string_view path) {
        return Part(Window(), path).RequireComponent<UIButton2022>().Interactable();
    }

    static bool IsThanksShowing() { return Get<WindowManager>().IsShowingWindow<GenericDialogWindow>(); }

    // Asks the server itself rather than the client, with the operator's key and an empty body,
    // and keeps just the issues array. A review filed twice would show in its size.
    Json ReceivedIssues() const {
        return Backend.Post("support/received", std::string(Backend.OperatorKey), Json::Object())["issues"];
    }

    // Links opened before this call are not recorded, so it has to run ahead of the clicks under
    // test.
    void RecordOpenedLinks() {
        Engine::Device::OnLinkOpened().Add(this, [this](const std::string& link) { OpenedLinks.push_back(link); });
    }

    // Grows through the whole test and is not cleared between shows, so a count taken late also
    // covers the earlier answers.
    std::vector<std::string> OpenedLinks;
};

TEST(RateSettingsJson, TheTriggerIsReadWhereItIsWritten) {
    // 12 differs from 30, the level a missing field gives, so a level lost on the way through JSON
    // would be noticed.
    const RateSettings starChest{.ChestTrigger = RateSettings::Trigger::StarChest, .Level = 12};
    EXPECT_EQ(starChest.ToJson().ToString(), R"({"level":12,"trigger":"StarChest"})");
    const RateSettings read = RateSettings::FromJson(starChest.ToJson());
    EXPECT_EQ(read.ChestTrigger, RateSettings::Trigger::StarChest);
    EXPECT_EQ(read.Level, 12);
    EXPECT_EQ(read.GetTrigger(), ERateTrigger::StarChest);

    // The trigger is read from a number as well as from a name; 0 gives StarChest.
    EXPECT_EQ(RateSettings::FromJson(Json::Parse(R"({"level": 0, "trigger": 0})")).ChestTrigger,
              RateSettings::Trigger::StarChest);
    // An unknown name does not fail the read: it falls back to LevelChest, and the missing level
    // to 30.
    const RateSettings unknown = RateSettings::FromJson(Json::Parse(R"({"trigger": "Rainbow"})"));
    EXPECT_EQ(unknown.ChestTrigger, RateSettings::Trigger::LevelChest);
    EXPECT_EQ(unknown.Level, 30);
    EXPECT_EQ(unknown.GetTrigger(), ERateTrigger::LevelChest);
}

TEST_F(RateWindowTest, FewerThanFiveStarsFileTheReviewAsFeedbackAndThankThePlayer) {
    Start();
    RateWindowFakeNative& window = ShowWindow();
    EXPECT_EQ(LitStars(), ".....");
    EXPECT_FALSE(IsInteractable("Rate/Submit"));

    ClickOn(window, "Rate/Stars/Star3");
    EXPECT_EQ(LitStars(), "***..");
    EXPECT_EQ(window.GetRating(), 3);
    // A lower star after a higher one must put the third out again. The rating is the last star
    // clicked, not the highest, and this 2 is what the filed title carries below.
    ClickOn(window, "Rate/Stars/Star2");
    EXPECT_EQ(LitStars(), "**...");
    ClickOn(window, "Rate/Submit");
    ASSERT_TRUE(window.IsReviewShowing());
    EXPECT_FALSE(Part(window, "Close").IsActiveSelf()) << "the review page ends with the thanks either way";
    EXPECT_FALSE(IsInteractable("Review/Buttons/Send"));

    ClickOn(window, "Review/Field");
    // The text goes to the field that the click before it picked, and the short step lets the
    // input arrive before the button is read.
    Engine::InputQueue::Type("More bridges, please");
    StepSeconds(0.1);
    EXPECT_TRUE(IsInteractable("Review/Buttons/Send"));
    ClickOn(window, "Review/Buttons/Send");
    // 0.3 seconds falls within the half second of delay, so thanks that came at once would fail
    // here.
    StepSeconds(0.3);
    EXPECT_FALSE(IsThanksShowing()) << "the thanks come half a second later";
    ASSERT_TRUE(StepUntil([] { return IsThanksShowing(); }, 2));
    EXPECT_FALSE(window.IsShowing());
    EXPECT_TRUE(Saved().IsRated);

    const Json issues = ReceivedIssues();
    ASSERT_EQ(issues.Size(), 1);
    EXPECT_EQ(issues[0]["title"].AsString(), "Review: 2");
    EXPECT_EQ(issues[0]["message-body"].AsString(), "More bridges, please");
    EXPECT_EQ(issues[0]["tags"], Json::Array({"feedback"}));
}

TEST_F(RateWindowTest, FiveStarsOpenTheStorePageAndCancellingRecordsNothing) {
    Start();
    RecordOpenedLinks();
    RateWindowFakeNative& window = ShowWindow();
    // The close comes first, while no link has been opened and nothing saved, so the empty records
    // below can only be its own result.
    ClickOn(window, "Close");
    StepSeconds(1);
    EXPECT_FALSE(window.IsShowing());
    EXPECT_FALSE(Saved().IsRated);
    EXPECT_TRUE(OpenedLinks.empty());

    ShowWindow();
    ClickOn(window, "Rate/Stars/Star5");
    ClickOn(window, "Rate/Submit");
    EXPECT_THAT(OpenedLinks, ElementsAre("https://play.example/store/apps/details?id=com.tinkerworks.brassvale"));
    // The thanks take longer here than after a written review: at 0.7 seconds they must still be
    // missing.
    StepSeconds(0.7);
    EXPECT_FALSE(IsThanksShowing());
    ASSERT_TRUE(StepUntil([] { return IsThanksShowing(); }, 2));
    EXPECT_TRUE(Saved().IsRated);
    EXPECT_EQ(ReceivedIssues().Size(), 0);
}

TEST_F(RateWindowTest, ThePromptWaitsForTheOpenWindowAndNeverComesOnceRated) {
    Start();
    // With the threshold at 1, the single level won below is enough for the prompt to be due.
    Get<RateWindowSettings>().MinLevelToShow = 1;
    Get<RateWindowSettings>().IsShowEnabled = true;
    PlayFromHome();
    WinTheFirstLevel();
    WinWindow& win = Get<GameWindowManager>().GetWindow<WinWindow>();
    ASSERT_TRUE(StepUntil([&] { return win.IsShowing(); }, 30));
    // The level's windows may go away between two taps, so their manager is resolved afresh on
    // each pass and may be null; win is touched only while that manager shows it. Thirty passes of
    // half a second bound the wait to about 15 seconds.
    for (int taps = 0; taps < 30 && Get<GameManager>().GetCurrentState() != GameState::Menu; ++taps) {
        auto* levelWindows = GetContainer().TryResolve<GameWindowManager>();
        if (levelWindows != nullptr && levelWindows->IsShowingWindow<WinWindow>()) {
            DoubleClickOn(*win.Object().Find("Window/Continue"));
        }
        StepSeconds(0.5);
    }
    ASSERT_TRUE(StepUntil([] { return Get<GameManager>().GetCurrentState() == GameState::Menu; }, 10));
    WaitForTheCover();
    // The story after the first level comes first; the rating waits for it.
    ReadTheStory();
    ASSERT_TRUE(StepUntil([] { return Window().IsShowing(); }, 20));
    // Showing the prompt stamps its time in the save but does not count as a rating.
    EXPECT_GT(Saved().LastTime, 0);
    EXPECT_FALSE(Saved().IsRated);

    // The first call records the rating. The flag is then cleared in the save directly, so a
    // second call that wrote again would turn it back to true; it stays false because the manager
    // does not go by the save here.
    Get<RateManager>().Rated();
    RateManagerSettings changedElsewhere = Saved();
    changedElsewhere.IsRated = false;
    Get<ISaveManager>().GetActiveStorage().SetRateManagerSettings(changedElsewhere);
    Get<RateManager>().Rated();
    EXPECT_FALSE(Saved().IsRated) << "a second rating wrote the save again";

    Get<RateManager>().TryShowRateWindow();
    EXPECT_FALSE(Get<RateManager>().IsPromptWaiting());
}

TEST_F(RateWindowTest, ThePlainPromptRatesOnEveryAnswerButTheCloseAndALikeLeadsToTheStore) {
    Start();
    RecordOpenedLinks();
    RateWindow& window = Menu().GetWindow<RateWindow>();
    const auto show = [&](bool isNeverButtonActive) {
        // An empty record before each show drops the flag left by the answer before, so each case
        // starts unrated.
        Get<ISaveManager>().GetActiveStorage().SetRateManagerSettings({});
        Menu().Show<RateWindow>({RateWindow::WindowParams{.IsNeverButtonActive = isNeverButtonActive}});
        StepSeconds(1);
    };
    show(false);
    EXPECT_FALSE(Part(window, "Never").IsActiveSelf());
    ClickOn(window, "Close");
    StepSeconds(1);
    EXPECT_FALSE(window.IsShowing());
    EXPECT_FALSE(Saved().IsRated);

    show(true);
    ClickOn(window, "Buttons/Dislike");
    StepSeconds(1);
    EXPECT_FALSE(window.IsShowing());
    EXPECT_TRUE(Saved().IsRated);
    EXPECT_TRUE(OpenedLinks.empty());
    EXPECT_FALSE(IsThanksShowing());

    show(true);
    ClickOn(window, "Buttons/Like");
    // Exactly one link after three answers also proves that neither the close nor the dislike
    // opened one.
    EXPECT_THAT(OpenedLinks, SizeIs(1));
    ASSERT_TRUE(StepUntil([] { return IsThanksShowing(); }, 2));
}

/// With the shots folder set, the pictures are kept for a person to look at.
TEST_F(RateWindowTest, FitsTheScreenAtEveryShapeInEachLanguage) {
    Start();
    RateWindowFakeNative& window = ShowWindow();
    // Four stars lead to the review page on submit, so one run pictures both pages of the window;
    // five would open the store instead.
    ClickOn(window, "Rate/Stars/Star4");
    ForEachShapeAndLanguage("rate_stars");
    ClickOn(window, "Rate/Submit");
    StepSeconds(0.5);
    ForEachShapeAndLanguage("rate_review");
    Menu().HideAll();
    StepSeconds(1);
    Menu().Show<RateWindow>({RateWindow::WindowParams{.IsNeverButtonActive = true}});
    StepSeconds(1);
    ForEachShapeAndLanguage("rate_choice");
}

}  // namespace
}  // namespace Game
