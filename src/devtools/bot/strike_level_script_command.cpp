#include <cmath>

#include "content/packs/pack_manager.h"
#include "content/scenes/scene_manager.h"
#include "devtools/bot/bot_actions.h"
#include "devtools/bot/game_start.h"
#include "engine/assets/catalog.h"
#include "engine/assets/downloads/bundles.h"
#include "engine/async/waits.h"
#include "engine/container/di_container.h"
#include "engine/data/format.h"
#include "engine/runtime/time.h"
#include "engine/scene/scenes.h"
#include "engine/script/script_command.h"
#include "level/settings/level_settings_manager.h"
#include "level/states/game_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/level/dialogue/dialogue_window.h"
#include "ui/menu/home/hs_play_button.h"

namespace Game {

namespace {

// The home screen comes soon after the start; a pack of five levels comes down in seconds from the game's server.
constexpr double MenuPatienceSeconds = 120;
constexpr double PackPatienceSeconds = 120;

/// The levels of one event kind: what the save records, the packs that hold them and how the script names them.
struct EventLevelKind {
    ELevelType LevelType = ELevelType::Strike5;
    EPackType PackType = EPackType::Strike5;
    /// "strike_level_{0}".
    std::string_view ScenePattern;
    /// "strike-five".
    std::string_view Name;
};

const EventLevelKind StrikeFiveKind{ELevelType::Strike5, EPackType::Strike5, "strike_level_{0}", "strike-five"};
const EventLevelKind SeasonalKind{ELevelType::Halloween, EPackType::Halloween, "halloween_event_level_{0}", "seasonal"};

/// The level as the event names it, from 0: "strike 0" is "strike_level_0", "seasonal 0" "halloween_event_level_0".
int ExpectEventLevel(const ScriptLine& line, const EventLevelKind& kind) {
    line.ExpectCount(1);
    const double number = line.IsNumber(0) ? line.Number(0) : -1;
    if (number < 0 || number != std::floor(number) || number > 100000) {
        throw ScriptError(
            Format("no {0} level {1}: they count from 0, as the event names them", kind.Name, line.Word(0)));
    }
    return static_cast<int>(number);
}

/// Waits until `done` holds, or fails with the reason once the patience has run out.
Routine WaitFor(std::function<bool()> done, double patience, std::string reason) {
    const double deadline = Time::Unscaled() + patience;
    while (!done()) {
        if (Time::Unscaled() >= deadline) {
            throw ScriptError(Format("{0} after {1} s", reason, patience));
        }
        co_await EndOfFrame{};
    }
}

/// The home screen has loaded, with its play button: the menu state starts before its scene has come.
bool IsTheHomeScreenUp() {
    DiContainer* project = Scenes::GetProjectContainer();
    const SceneManager* scenes = project ? project->TryResolve<SceneManager>() : nullptr;
    return FindGameManager()->GetCurrentState() == GameState::Menu && scenes && scenes->IsReady() &&
           Scenes::FindComponent<HSPlayButton>() != nullptr;
}

/// A new player's intro leads into the first level; one who begins with an event level is led to the home screen,
/// where the event's map opens.
Routine ReachTheMenu() {
    co_await WaitFor([] { return FindGameManager() != nullptr; }, MenuPatienceSeconds, "no game");
    DiContainer& project = *Scenes::GetProjectContainer();
    if (!IsPastTheStart(FindGameManager())) {
        co_await WaitFor([&project] { return project.TryResolve<ISaveManager>() != nullptr; }, MenuPatienceSeconds,
                         "no save");
        project.Resolve<ISaveManager>().GetActiveStorage().SetFirstEventLoaded();
        co_await GetPastTheStart();
    }
    co_await WaitFor([] { return IsTheHomeScreenUp(); }, MenuPatienceSeconds, "not on the home screen");
    // The home screen's story dialogue of a new player is read along first, as the bot reads it.
    const double deadline = Time::Unscaled() + MenuPatienceSeconds;
    auto& windows = project.Resolve<WindowManager>();
    while (auto* dialogue = BotActions::FindShowing<DialogueWindow>(&windows)) {
        if (Time::Unscaled() >= deadline) {
            throw ScriptError(Format("the home screen's dialogue still shows after {0} s", MenuPatienceSeconds));
        }
        dialogue->OnNextClick();
        co_await RealSeconds(0.5f);
    }
}

/// Brings the level's pack down from the game's server when it is not on the device.
Routine FetchThePack(PackManager& packs, int level, const EventLevelKind& kind) {
    // The catalog lists the levels of the packs still to download as well.
    const std::string scene = Format(kind.ScenePattern, level);
    if (Engine::Bundles::GetCatalog().FindAsset("SceneAsset", scene) == nullptr) {
        throw ScriptError(Format("no {0} level {1} is made: the game has no scene {2}", kind.Name, level, scene));
    }
    switch (packs.TryLoadLevelPack(level, kind.PackType)) {
        case ECheckingPackState::None:
            throw ScriptError(Format("no {0} pack holds level {1}", kind.Name, level));
        case ECheckingPackState::Load:
            co_await WaitFor([&packs] { return !packs.IsLoadingLevelPack(); }, PackPatienceSeconds,
                             Format("the {0} pack is still loading", kind.Name));
            break;
        case ECheckingPackState::Complete:
            break;
    }
    if (!packs.IsLoadedLevelPackForLevel(level, kind.PackType)) {
        throw ScriptError(Format("the {0} pack of level {1} did not come", kind.Name, level));
    }
}

/// Starts the level as a button of the event's map, or the seasonal briefing, does: the save records the event's
/// level and is written at once, the level's settings are asked for, and the briefing opens, whose start the bot or a
/// tap presses.
Routine StartEventLevel(ScriptLine line, const EventLevelKind& kind) {
    const int level = ExpectEventLevel(line, kind);
    co_await ReachTheMenu();
    DiContainer& project = *Scenes::GetProjectContainer();
    co_await FetchThePack(project.Resolve<PackManager>(), level, kind);
    ISaveManager& saveManager = project.Resolve<ISaveManager>();
    ISaveStorage& storage = saveManager.GetActiveStorage();
    storage.SetTypeLevel(kind.LevelType);
    if (kind.LevelType == ELevelType::Halloween) {
        storage.SetHalloweenLevel(level);
    } else {
        storage.SetStrikeLevel(level);
    }
    saveManager.Save(true);
    const Promise<> settings = project.Resolve<LevelSettingsManager>().UpdateLevelSettings();
    co_await WaitFor([settings] { return settings.IsDone(); }, PackPatienceSeconds, "no level settings");
    if (settings.IsRejected()) {
        throw ScriptError(Format("no settings for {0} level {1}", kind.Name, level));
    }
    // The run plays its levels in the order of their numbers, so the header counts them from 1 the same way.
    WindowManager& windows = project.Resolve<WindowManager>();
    windows.Show<BriefingWindow>({BriefingWindow::WindowParams{.HeaderLevelNumber = level + 1}});
    co_await WaitFor([&windows] { return windows.IsShowingWindow<BriefingWindow>(); }, MenuPatienceSeconds,
                     "no briefing");
}

Routine StartStrikeLevel(ScriptLine line) {
    return StartEventLevel(std::move(line), StrikeFiveKind);
}

Routine StartSeasonalLevel(ScriptLine line) {
    return StartEventLevel(std::move(line), SeasonalKind);
}

const ScriptCommand strikeCommand("strike", "N", &StartStrikeLevel);
const ScriptCommand seasonalCommand("seasonal", "N", &StartSeasonalLevel);

}  // namespace

}  // namespace Game
