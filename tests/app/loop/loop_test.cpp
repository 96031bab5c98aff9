/*
 * Turns a player's actions into pointer clicks, key presses and stepped frames, for the loop tests
 * to build on. Start brings the game to a settled home screen; from there PlayFromHome goes
 * through PlayFromBriefing and ReadTheStory into Gameplay, the state that WinTheFirstLevel needs.
 * The restarts close the game, move the backend's clock and run Start again, so whatever Start
 * prepares is prepared anew each time. Objects are looked up by path when they are needed, and
 * Home and Part throw when a path leads nowhere.
 */
#include "tests/app/loop/loop_test.h"

#include <stdexcept>

#include "content/levels/level_settings_lookup.h"
#include "content/network/network_time_manager.h"
#include "content/scenes/scene_manager.h"
#include "engine/assets/assets.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_queue.h"
#include "engine/runtime/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"
#include "level/settings/level_settings.h"
#include "level/settings/level_settings_signals.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "meta/bonuses/bonus.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/bonuses/bonus_settings.h"
#include "meta/boosters/booster.h"
#include "meta/boosters/booster_manager.h"
#include "meta/boosters/booster_settings.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/level/settings/fake_level_settings_provider.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/briefing/briefing_booster_slot.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/dialogue/dialogue_window.h"
#include "ui/level/hud/game_play_panel.h"
#include "ui/level/hud/game_play_pause_panel.h"
#include "ui/menu/home/home_screen.h"
#include "ui/menu/home/hs_daily_reward_button.h"

namespace Testing {

using namespace Engine;
using Game::GameManager;
using Game::GameState;

void LoopTest::Start() {
    // The device's clock takes the server's time before anything loads, so the two agree from the
    // first frame, also after a restart that moved Backend.Now.
    Runtime::Get<Clock>().SetWallClock(Backend.Now);
    Backend.Connect();
    LoadProject();
    ASSERT_TRUE(StepUntil([] { return Get<Game::NetworkTimeManager>().IsTrustedTime(); }, 10));
    SettleInTheMenu();
    WaitForTheCover();
    // Tutorial keys count levels from 1 while level records count from 0, so "level_1" belongs to
    // record 0.
    if (!PlaysTutorial) {
        // The loops play the levels' rules; the first level's tutorial has tests of its own.
        Get<Game::ISaveManager>().GetActiveStorage().SetIsLevelTutorialAlreadyVisible("level_1");
    }
    if (!PointsAtTheDailyRewards) {
        // Nor does the hint that points at the daily rewards once they open stand in the way of the home screen.
        Get<Game::ISaveManager>().GetActiveStorage().SetIsTutorialAlreadyVisible(Game::HSDailyRewardButton::TutorialId);
    }
    OfferTheLevels();
    if (OpensEveryBooster) {
        OpenEveryBoosterAndBonus();
    }
    Step();
}

void LoopTest::RestartAfter(double seconds) {
    StartAgainAfter(seconds, std::nullopt);
}

void LoopTest::KillAndStartAfter(double seconds) {
    // The saved text is read while the argument is built, before StartAgainAfter closes the game,
    // so it holds nothing that the closing writes.
    StartAgainAfter(seconds, Engine::Preferences::GetString("Profile"));
}

void LoopTest::StartAgainAfter(double seconds, const std::optional<std::string>& writtenSave) {
    // Has to be read before Restart, while the running game can still tell its time. The
    // subtraction brings the manager's count to the starting point that Backend.Now uses.
    const double closedAt = Get<Game::NetworkTimeManager>().GetTotalSeconds() - Game::NtpTime::SecondsFrom1990To1970;
    Restart();
    // The copy goes back between Restart and Start: earlier, the closing game would write over it;
    // later, the new run would already have loaded the other save.
    if (writtenSave) {
        // A closing game writes its save; a killed one does not.
        Engine::Preferences::SetString("Profile", *writtenSave);
    }
    // Backend.Now counts milliseconds: closed at second 1000.5 and started 60 seconds later, it
    // becomes 1060500.
    Backend.Now = static_cast<std::int64_t>((closedAt + seconds) * 1000);
    Start();
}

void LoopTest::OfferTheLevels() {
    for (const int level : {0, 1}) {
        const std::string record = Game::LevelSettingsLookup::GetKey("", level, Game::GameLevelGroup::A);
        // The record is copied out of the loaded asset, so a test that edits Records[0] afterwards
        // changes the fake's entry.
        Get<Game::Fakes::FakeLevelSettings>().Records[level] = *Assets::Load<Game::LevelSettings>(record);
    }
    // Fired once, after both records are in, so that no listener reads a half-filled set.
    Bus().Fire(Game::LevelSettingsUpdatedSignal{});
}

void LoopTest::OpenEveryBoosterAndBonus() {
    // The settings belong to the managers' group tables, which every reload shares out to the new objects.
    for (const auto& booster : Get<Game::BoosterManager>().GetBonuses()) {
        // Levels count from 0, so 0 opens the booster on the first level. The cast is needed
        // because BalanceSettings() hands out a const reference.
        const_cast<Game::BoosterBalanceSettings&>(booster->BalanceSettings()).UnlockLevel = 0;
    }
    for (const auto& bonus : Get<Game::BonusManager>().GetBonuses()) {
        const_cast<Game::BonusBalanceSettings&>(bonus->BalanceSettings()).UnlockLevel = 0;
    }
    // Opened here rather than on the levels that teach them, they come without the briefing's booster tip.
    const_cast<Game::ChallengeSettings&>(Get<GameManager>().GetChallengeSettings()).TutorialLevels.clear();
}

void LoopTest::ClickOn(SceneObject& object) {
    const Vector2 point = RectTransform::Of(object).GetScreenRect().Center();
    // The pointer arrives one step ahead of the click, so the interface has seen it over the
    // object before the press.
    InputQueue::MoveMouse(point);
    Step();
    InputQueue::Click(point);
    // These steps let the click take effect, so callers can check its result right away.
    Step(2);
}

void LoopTest::ClickOn(Game::IWindow& window, std::string_view path) {
    ClickOn(Part(window, path));
}

void LoopTest::DoubleClickOn(SceneObject& object) {
    const Vector2 point = RectTransform::Of(object).GetScreenRect().Center();
    InputQueue::MoveMouse(point);
    Step();
    InputQueue::Click(point);
    Step();
    // The point was worked out once at the start, so the second click lands on the same spot even
    // if the first one moved or closed the object.
    InputQueue::Click(point);
    Step(2);
}

void LoopTest::PressBack() {
    InputQueue::PressKey(Key::Escape);
    Step();
    InputQueue::ReleaseKey(Key::Escape);
    Step(2);
}

SceneObject& LoopTest::Home(std::string_view path) {
    SceneObject& home = Get<Game::HomeScreen>().Object();
    // The bare path is tried first, then each bar, and the first match wins: "Play/Button" is
    // found as "Bottom/Play/Button" when neither the screen itself nor the top bar has it.
    for (const std::string_view bar : {"", "Top/", "Bottom/"}) {
        if (SceneObject* found = home.Find(std::string(bar) + std::string(path))) {
            return *found;
        }
    }
    throw std::logic_error("The home screen has no " + std::string(path));
}

SceneObject& LoopTest::Part(Game::IWindow& window, std::string_view path) {
    // IWindow gives no access to the scene object, hence the cast; a window that is not a
    // Component makes it throw std::bad_cast.
    SceneObject* part = dynamic_cast<Component&>(window).Object().Find(path);
    if (part == nullptr) {
        throw std::logic_error("The window has no " + std::string(path));
    }
    return *part;
}

std::string LoopTest::TextOf(SceneObject& object) {
    return object.RequireComponent<Text>().GetText();
}

void LoopTest::PlayFromHome(Game::BoosterType booster) {
    ClickOn(Home("Play/Button"));
    PlayFromBriefing(booster);
}

void LoopTest::ReadTheStory() {
    using Game::DialogueWindow;
    // A level without a story costs a wait of three seconds here; then the loop is skipped and the
    // check after it passes.
    auto& windows = Get<Game::WindowManager>();
    (void)StepUntil([&] { return windows.IsShowingWindow<DialogueWindow>(); }, 3);
    // The limit of 20 taps keeps a dialogue that will not close from looping forever; the check
    // below then reports it.
    for (int taps = 0; taps < 20 && windows.IsShowingWindow<DialogueWindow>(); ++taps) {
        StepSeconds(1.1);
        ClickOn(Part(windows.GetWindow<DialogueWindow>(), "Window/Speech"));
    }
    EXPECT_FALSE(windows.IsShowingWindow<DialogueWindow>()) << "The dialogue did not end";
    Step(30);
}

void LoopTest::PlayFromBriefing(Game::BoosterType booster) {
    using Game::BriefingWindow;
    using Game::DialogueWindow;
    auto& windows = Get<Game::WindowManager>();
    ASSERT_TRUE(StepUntil([&] { return windows.IsShowingWindow<BriefingWindow>(); }, 5)) << "No briefing";
    BriefingWindow& briefing = windows.GetWindow<BriefingWindow>();
    // The slots are read and clicked only after the spinner has gone.
    ASSERT_TRUE(StepUntil([&] { return !Part(briefing, "Window/Main/Spinner").IsActiveSelf(); }, 10));
    Step(30);
    // With the default None no slot is meant to match, so a booster that the test chose on the
    // briefing beforehand stays chosen.
    for (Game::BriefingBoosterSlot* slot : briefing.BoosterSlots()) {
        if (slot->Type() == booster) {
            ClickOn(slot->Object());
        }
    }
    ClickOn(briefing, "Window/Start");
    // The story before the level, line by line.
    ReadTheStory();
    ASSERT_TRUE(StepUntil([] {
        return Get<GameManager>().GetCurrentState() == GameState::PreGameplay && Get<Game::SceneManager>().IsReady();
    })) << "The level did not come to its start";
    WaitForTheCover();
    Follow();
    // Has to be read before the tap below, which starts the play.
    SceneObject& clock = *Get<Game::UIGameCanvas>().GetGamePlayPanel().PausePanel().Object().Find("Timer/Time");
    EXPECT_NE(TextOf(clock), "0:00") << "The clock shows the level's time before play";
    // The first tap on the level starts the play.
    InputQueue::Click({Screen::Width() * 0.5f, Screen::Height() * 0.45f});
    Step(2);
    ASSERT_TRUE(StepUntil([] { return Get<GameManager>().GetCurrentState() == GameState::Gameplay; }, 10));
}

void LoopTest::WinTheFirstLevel() {
    // What a booster staged may meet a goal early, so each step comes only while the level is still on.
    for (const char* object : {"stump", "woodpile", "woodpile", "woodpile", "storehouse", "storehouse"}) {
        if (State() != GameState::Gameplay) {
            break;
        }
        // An order that yields no task is passed over without failing; only the wait for Victory
        // at the end decides.
        if (const std::shared_ptr<Game::Task> task = Order(object)) {
            (void)Finish(task);
        }
    }
    ASSERT_TRUE(StepUntil([] { return State() == GameState::Victory; }, 60)) << "The first level was not won";
}

bool LoopTest::IsPaused() {
    // The container may hold no pause manager, and then the game counts as not paused.
    auto* pause = GetContainer().TryResolve<Game::GamePauseManager>();
    return pause != nullptr && pause->IsPaused();
}

bool LoopTest::IsAnyWindowShowing() {
    if (Get<Game::WindowManager>().IsShowingAny()) {
        return true;
    }
    // The level's and the menu's window managers may each be absent, so they are resolved with a
    // null check, unlike the general one above.
    auto* level = GetContainer().TryResolve<Game::GameWindowManager>();
    auto* menu = GetContainer().TryResolve<Game::MenuWindowManager>();
    return (level != nullptr && level->IsShowingAny()) || (menu != nullptr && menu->IsShowingAny());
}

}  // namespace Testing
