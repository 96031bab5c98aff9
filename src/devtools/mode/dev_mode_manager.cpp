/*
 * Holds the developer flag that other classes read directly. It is settled during construction,
 * and from then on each change comes in through the signal.
 */
#include "devtools/mode/dev_mode_manager.h"

#include "core/context/configs.h"
#include "core/context/game_version.h"
#include "devtools/mode/dev_mode_signals.h"
#include "engine/container/signal_bus.h"

namespace Game {

void DevModeManager::Construct() {
    DevModeFlag = Configs::Get().IsEditor || _version->VersionType == GameVersionType::QA;
}

void DevModeManager::Initialize() {
    // Subscribing comes first, yet the announcement below cannot alter the flag, since it carries
    // the flag's own value.
    _signalBus->Subscribe(this, &DevModeManager::OnDevModeChanged);
    _signalBus->Fire(DevModeChangedSignal{DevModeFlag});
}

void DevModeManager::Dispose() {
    _signalBus->Unsubscribe(this, &DevModeManager::OnDevModeChanged);
}

void DevModeManager::OnDevModeChanged(const DevModeChangedSignal& signal) {
    DevModeFlag = signal.Flag;
}

}  // namespace Game
