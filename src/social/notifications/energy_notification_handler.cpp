/*
 * Keeps the energy reminders in step with the energy count. Initialize subscribes to the count
 * signal and plans once right away; each later change runs the same Update, which cancels the old
 * plan and derives a new one from the managers. No plan is stored here, so Update can be repeated
 * freely.
 */
#include "social/notifications/energy_notification_handler.h"

#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "meta/lives/energy_manager.h"
#include "meta/lives/energy_signals.h"
#include "meta/lives/energy_storage_manager.h"
#include "social/notifications/localized_notification.h"

namespace Game {

void EnergyNotificationHandler::Initialize() {
    _signalBus->Subscribe(this, &EnergyNotificationHandler::OnEnergyCountChanged);
    Update();
}

void EnergyNotificationHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void EnergyNotificationHandler::OnEnergyCountChanged(const EnergyCountChangedSignal& /*signal*/) {
    Update();
}

void EnergyNotificationHandler::Update() {
    // All three ids are cancelled first, because the returns below leave some of them unplanned
    // and an old reminder would otherwise stay.
    for (const char* id : {"energyrestored_storage", "energyrestored", "energyrestored_part"}) {
        _signalBus->Fire(CancelLocalNotificationSignal{id});
    }
    const double half = _energyManager->GetMaximumEnergy() / 2.0;
    // With a maximum of 5, half is 2.5: 3 left plans nothing, 2 left goes on.
    if (_energyManager->GetCurrentEnergy() > half) {
        return;
    }
    _signalBus->Fire(LocalizedNotification(*_localizationSystem, "energyrestored", _energyManager->GetRestoreTime()));
    // Enough for a game already, so only the full restore is announced.
    if (_energyManager->NotEnoughEnergyPerGame() <= 0) {
        return;
    }
    if (_energyStorageManager->HasEnergy()) {
        const Engine::DateTime soon = Time::LocalNow().AddMinutes(StorageReminderMinutes);
        _signalBus->Fire(LocalizedNotification(*_localizationSystem, "energyrestored_storage", soon));
    } else {
        _signalBus->Fire(LocalizedNotification(*_localizationSystem, "energyrestored_part",
                                               _energyManager->GetRestoreTimeForOneRun()));
    }
}

}  // namespace Game
