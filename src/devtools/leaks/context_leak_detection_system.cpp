/*
 * Watches game state changes and compares the live counts of the two scene markers with a limit,
 * logging an error for the scene that should be gone. On level loading it also logs both counts
 * and a table of bus subscriptions. The installers at the end put the detector and the markers
 * into containers, and a marker's count follows the life of the container's instance.
 */
#include "devtools/leaks/context_leak_detection_system.h"

#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "devtools/leaks/context_leak_detection.h"
#include "engine/container/installer.h"
#include "engine/container/signal_bus.h"
#include "engine/data/format.h"
#include "engine/data/ordered_map.h"
#include "level/states/game_state_signals.h"

namespace Game {

void ContextLeakDetectionSystem::Initialize() {
    _signalBus->Subscribe(this, &ContextLeakDetectionSystem::OnGameStateChanged);
}

// Pairs with Initialize: the bus holds a pointer to this object, so the subscription must go
// before the object does.
void ContextLeakDetectionSystem::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void ContextLeakDetectionSystem::OnGameStateChanged(const GameStateChangedSignal& signal) {
    // The limit itself still passes: with LeakingCount at 2, two live markers are silent and a
    // third logs the error.
    if (signal.NewGameState == GameState::Menu && GameContextLeakDetection::GetInstanceCount() > LeakingCount) {
        Log::TraceError(GameLogTag::Manager, "Game context leaking!");
    }
    // From here on only level loading matters; a return to the menu has had its check above.
    if (signal.NewGameState != GameState::LevelLoading) {
        return;
    }
    if (MenuContextLeakDetection::GetInstanceCount() > LeakingCount) {
        Log::TraceError(GameLogTag::Manager, "Menu context leaking!");
    }
    ReportLevelLoading();
}

void ContextLeakDetectionSystem::ReportLevelLoading() const {
    Log::Trace(GameLogTag::Manager,
               Format("Context report: Menu = {0}, Game = {1}, SignalBus Subscribers: {2}",
                      MenuContextLeakDetection::GetInstanceCount(), GameContextLeakDetection::GetInstanceCount(),
                      _signalBus->GetSubscriptions().size()));
    Log::Trace(GameLogTag::Manager, GetSubscriptionReport());
}

std::string ContextLeakDetectionSystem::GetSubscriptionReport() const {
    // Counts per signal name, so three subscribers to one signal give a single line ending in "-
    // 3".
    OrderedMap<std::string, int> counts;
    for (const SignalBus::Subscription& subscription : _signalBus->GetSubscriptions()) {
        // A name seen for the first time starts from zero, so no insert is needed beforehand.
        ++counts[std::string(subscription.Signal->Name)];
    }
    std::string report;
    for (const auto& [type, count] : counts) {
        report += Format("{0} - {1}\n", type, count);
    }
    return report;
}

/// The detector, in the project's container, which outlives both scenes.
class ContextLeakDetectionSystemInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<ContextLeakDetectionSystem>(); }
};

/// The marker of a level scene's container.
class GameContextLeakDetectionInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<GameContextLeakDetection>(); }
};

/// The marker of the menu scene's container.
class MenuContextLeakDetectionInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<MenuContextLeakDetection>(); }
};

// These static objects name the installer types at program start; nothing else in this code refers
// to them.
const ComponentType<ContextLeakDetectionSystemInstaller> contextLeakDetectionSystemInstallerType;
const ComponentType<GameContextLeakDetectionInstaller> gameContextLeakDetectionInstallerType;
const ComponentType<MenuContextLeakDetectionInstaller> menuContextLeakDetectionInstallerType;

}  // namespace Game
