/*
 * Turns the bot's choices into the signals, clicks and save changes that the rest of the game
 * reacts to. It keeps no state: callers pass in the signal bus and the save manager, and the
 * level's container is searched for anew at each call.
 */
#include "devtools/bot/bot_actions.h"

#include "core/logging/log.h"
#include "core/scene/scene_object_extensions.h"
#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "level/settings/level_settings_signals.h"
#include "map/input/input_signals.h"
#include "map/interactables/i_interactable_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"

namespace Game {

DiContainer* BotActions::FindLevelContainer() {
    // The level scene's scope is the one that registers the level's map objects.
    for (Scene* scene : Scenes::GetLoaded()) {
        DiContainer& container = World::Get().GetContainerOf(*scene);
        // A scene served by the project's own container is passed over, whatever that container
        // can resolve.
        if (&container != Scenes::GetProjectContainer() && container.TryResolve<IInteractableManager>()) {
            return &container;
        }
    }
    return nullptr;
}

// Fires the press alone, pre-down before down, whereas TapOnNothing also fires the release.
void BotActions::TapOnMap(SignalBus& signalBus, SceneObject& object) {
    signalBus.Fire(InputPreDownSignal{&object, Vector2{0, 0}});
    signalBus.Fire(InputDownSignal{&object, false});
}

void BotActions::TapOnNothing(SignalBus& signalBus) {
    signalBus.Fire(InputPreDownSignal{nullptr, Vector2{0, 0}});
    signalBus.Fire(InputDownSignal{nullptr, false});
    signalBus.Fire(InputPreUpSignal{nullptr});
    signalBus.Fire(InputUpSignal{nullptr});
}

void BotActions::ClickOnInterface(SceneObject& object) {
    Ui::Click(object);
}

void BotActions::SetCurrentLevel(ISaveManager& saveManager, SignalBus& signalBus, int level) {
    ISaveStorage& storage = saveManager.GetActiveStorage();
    // Leaving early also keeps the signal from firing when nothing has changed, which matters to
    // callers that set the level at every step.
    if (storage.GetCurrentLevel() == level) {
        return;
    }
    // Stored before the signal fires, so a listener that reads the save finds the new level.
    storage.SetCurrentLevel(level);
    // The home screen's play button would start the level it showed before.
    signalBus.Fire(LevelSettingsUpdatedSignal{level});
}

void BotActions::Tap(SignalBus& signalBus, SceneObject& object) {
    if (Ui::Contains(object)) {
        ClickOnInterface(object);
    } else {
        TapOnMap(signalBus, object);
    }
}

}  // namespace Game
