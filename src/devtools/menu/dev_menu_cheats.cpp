/*
 * Defines the developer window's cheats and registers them with the cheat system. RegisterCheats
 * gathers the services into one struct of plain pointers, and the actions capture a copy of it or
 * a single pointer from it. Simple cheats only fire a command signal on the bus, while resetting
 * progress, loading packs and shifting the clock act on the services directly. The helpers above
 * build the cheat records, so that each registration gives just an id, a label key and an action.
 */
#include "content/network/network_manager.h"
#include "content/network/network_time_manager.h"
#include "content/packs/pack_interfaces.h"
#include "content/packs/pack_manager.h"
#include "content/services/free_space_manager.h"
#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "devtools/cheats/cheat_system.h"
#include "devtools/harness/custom_crashlytics_helper.h"
#include "devtools/menu/dev_menu_window.h"
#include "devtools/mode/dev_mode_signals.h"
#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "level/settings/level_settings_signals.h"
#include "level/stars/star_signals.h"
#include "meta/lives/energy_manager.h"
#include "meta/lives/energy_settings.h"
#include "save/save_manager.h"
#include "save/save_signals.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager_mirrors.h"
#include "ui/level/loading/loading_pack_window.h"

namespace Game {

namespace {

/// The hours that the developer may move the trusted clock ahead by.
const std::vector<CheatValue> TimeOffsetHours{0, 1, 2, 4, 8, 12, 16, 24, 32, 48, 72, 96, 144, 192};

/// The services of the whole run that the window's cheats act through. The cheats stay registered after the window
/// and its menu are gone, so they hold none of the menu's own: the bus is the project's, which declares every signal
/// that they fire.
struct CheatServices {
    // None of these pointers owns its target, so every service here must outlive the registered
    // cheats.
    SignalBus* Bus = nullptr;
    ISaveManager* Save = nullptr;
    NetworkTimeManager* Clock = nullptr;
    EnergyManager* Energy = nullptr;
    NetworkManager* Network = nullptr;
    FreeSpaceManager* FreeSpace = nullptr;
    PackManager* Packs = nullptr;
    IPackCollector* PackCollector = nullptr;
    WindowManager* Windows = nullptr;
    // The one pointer that may be null; LoadAllLevelPacks tests it before use.
    MenuWindowManagerMirror* MenuWindows = nullptr;
};

/// The container of the whole run: the one just below the world's empty root.
DiContainer& ProjectContainer(DiContainer& container) {
    DiContainer* current = &container;
    // Climbs until the parent has no parent of its own. With root, project and scene, a start at
    // the scene moves once to the project and stops, since the root above it has no parent. A
    // start at the project stays there.
    while (current->GetParent() && current->GetParent()->GetParent()) {
        current = current->GetParent();
    }
    return *current;
}

// A cheat without arguments that is not switchable, so the window shows it as a plain button. The
// value handed to the action is ignored.
Cheat Button(std::string id, std::string key, std::function<void()> action) {
    return {.Arguments = {},
            .Actions = {{[action = std::move(action)](const CheatValue& /*value*/) { action(); }}},
            .Id = std::move(id),
            .LocalKitId = std::move(key)};
}

// The work is done by whoever listens for the command; the lambda captures only the bus pointer
// and the command.
Cheat CommandButton(std::string id, std::string key, SignalBus* bus, ECommand command) {
    return Button(std::move(id), std::move(key),
                  [bus, command] { bus->Fire(DevModeCommandSignal{.Command = command}); });
}

// Replaces the active save with a new one and sets its starting values, then tells the rest of the
// game. The order matters: storage first, signals next, writing to disk last.
void ResetProgress(const CheatServices& services) {
    ISaveManager& save = *services.Save;
    // There may be no active save yet, in which case there is nothing to remove.
    if (const auto active = save.GetActiveStorageReference()) {
        save.RemoveStorage(active->FileName);
    }
    save.SetActiveStorage(save.CreateStorage("player").FileName);
    // Taken only after the switch above, so that the writes below go to the new storage and not to
    // the removed one.
    ISaveStorage& storage = save.GetActiveStorage();
    // One reading of the clock serves both the last playing time and the lives, so the two agree.
    const double now = services.Clock->GetTotalSeconds();
    storage.SetCurrentLevel(0);
    storage.SetStarCount(0);
    storage.InitializeLastPlayingTime(now);
    storage.InitializeLastGameState(GameState::Empty);
    Energy::GameSettings lives;
    // Lives start full, and the restore time starts from now, not from zero.
    lives.CurrentCount = services.Energy->GetMaximumEnergy();
    lives.LastRestoreTime = now;
    storage.InitializeEnergyManagerSettings(lives);
    // Fired once the storage holds the new values, so a subscriber that reads the save finds level
    // 0 and no stars.
    services.Bus->Fire(LevelSettingsUpdatedSignal{.Level = 0});
    services.Bus->Fire(StarsUpdatedSignal{.Count = 0});
    services.Bus->Fire(ResetProgressSignal{});
    save.Save();
}

// The text is a localization key, not a finished sentence. The dialog has no close button, so OK
// is the one button it offers.
void ShowErrorDialog(WindowManager& windows, std::string descriptionKey) {
    windows.Show<GenericDialogWindow>(
        {GenericDialogWindow::WindowParams{.HeaderText = "ui.common.error",
                                           .DescriptionText = std::move(descriptionKey),
                                           .LocalizeText = true,
                                           .AllowCloseButton = false,
                                           .Buttons = {{.Text = "ui.common.ok", .LocalizeText = true}}}});
}

// Checks run from the outside in: network, then disk space, then whether there is anything left to
// load. The first obstacle ends the call with its own dialog, so at most one error shows.
void LoadAllLevelPacks(const CheatServices& services) {
    if (!services.Network->IsNetworkAvailability()) {
        ShowErrorDialog(*services.Windows, "ui.common.error.network");
        return;
    }
    if (!services.FreeSpace->HasFreeSpace()) {
        ShowErrorDialog(*services.Windows, "ui.common.error.no_free_space");
        return;
    }
    if (services.Packs->IsLoadedAllLevelPacks()) {
        return;
    }
    // A press while a load is running does not start a second one, but still brings up the loading
    // window below.
    if (!services.Packs->IsLoadingAllLevelPacks()) {
        services.Packs->LoadAllLevelPacks();
    }
    // The manager is asked for at press time, because the menu may have gone since the cheat was
    // registered. Without it the load goes on with no window.
    if (MenuWindowManager* menuWindows = services.MenuWindows ? services.MenuWindows->GetManager() : nullptr) {
        menuWindows->Show<LoadingPackWindow>();
    }
}

// A switch over TimeOffsetHours. The chosen value replaces the earlier offset and does not add to
// it: 4 and then 8 gives 8 hours.
Cheat TimeOffsetSwitch(ISaveManager* save) {
    return {.Switchable = true,
            .Arguments = TimeOffsetHours,
            .Actions = {{[save](const CheatValue& value) {
                const int hours = value.As<int>();
                save->GetActiveStorage().SetDevTimeOffset(hours);
                Log::TraceFormat(GameLogTag::UI, "DevMenu: Time offset set to + {0}", hours);
            }}},
            .Id = "time_offset",
            .LocalKitId = "ui.windows.dev_menu.cheat.time_offset"};
}

}  // namespace

// Called from the window's Initialize. The services struct is local to this call, so the lambdas
// must capture it by value; a reference would dangle as soon as the method returns.
void DevMenuWindow::RegisterCheats() {
    // The window's own container belongs to a scene, so the bus is taken from the project's
    // container further up.
    DiContainer& project = ProjectContainer(*_container);
    const CheatServices services{.Bus = &project.GetSignalBus(),
                                 .Save = &*_saveManager,
                                 .Clock = &*_networkTimeManager,
                                 .Energy = &*_energyManager,
                                 .Network = &*_networkManager,
                                 .FreeSpace = &*_freeSpaceManager,
                                 .Packs = &*_packManager,
                                 .PackCollector = &*_packCollector,
                                 .Windows = &*_windowManager,
                                 .MenuWindows = _menuWindowManagerMirror.Get()};
    SignalBus* bus = services.Bus;
    // Progress
    _cheatSystem->RegisterCheat(
        Button("reset_progress", "ui.windows.dev_menu.cheat.progress.reset", [services] { ResetProgress(services); }));
    _cheatSystem->RegisterCheat(
        CommandButton("restore_chests", "ui.windows.dev_menu.cheat.chests.restore", bus, ECommand::RestoreChests));
    // Level packs
    _cheatSystem->RegisterCheat(Button("level_pack_load_all", "ui.windows.dev_menu.cheat.level_pack.load_all",
                                       [services] { LoadAllLevelPacks(services); }));
    _cheatSystem->RegisterCheat(
        Button("level_pack_reset_all", "ui.windows.dev_menu.cheat.level_pack.reset_all", [services] {
            // The removal is followed by a save at once, so that the change does not wait for the
            // next regular one.
            services.PackCollector->RemoveAllPack();
            services.Save->Save();
        }));
    // Notifications
    _cheatSystem->RegisterCheat(CommandButton("notifications_reschedule",
                                              "ui.windows.dev_menu.cheat.notifications.reschedule", bus,
                                              ECommand::RescheduleNotifications));
    // The developer's own
    _cheatSystem->RegisterCheat(
        Button("crash", "ui.windows.dev_menu.cheat.crash", [] { CustomCrashlyticsHelper::ForceCrash(); }));
    _cheatSystem->RegisterCheat(TimeOffsetSwitch(services.Save));
    _cheatSystem->RegisterCheat(
        CommandButton("button_bounds", "ui.windows.dev_menu.cheat.button_bounds", bus, ECommand::ShowButtonBounds));
}

}  // namespace Game
