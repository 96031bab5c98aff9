#pragma once

#include "core/prelude.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

class ISaveManager;

/// The three ways the bot acts on the game as a player does, and how it looks at what the player sees.
class BotActions {
public:
    /// The window of that kind that the manager shows now. Null when the manager is absent or the window is not
    /// showing, also when the manager has no such window at all.
    template <class T>
    static T* FindShowing(WindowManager* manager) {
        if (manager == nullptr) {
            return nullptr;
        }
        for (IWindow* window : manager->GetShowingWindows()) {
            if (auto* found = dynamic_cast<T*>(window)) {
                return found;
            }
        }
        return nullptr;
    }

    /// The container of the level scene, or null while no level is loaded.
    static DiContainer* FindLevelContainer();

    /// The signals the input manager fires when a player taps that object on the map.
    static void TapOnMap(SignalBus& signalBus, SceneObject& object);
    /// A tap on the map where nothing lies.
    static void TapOnNothing(SignalBus& signalBus);
    /// A click on an interface element, as the pointer would give it.
    static void ClickOnInterface(SceneObject& object);
    /// A map object gets a map tap, an interface element a click.
    static void Tap(SignalBus& signalBus, SceneObject& object);

    /// Makes the level the one that play starts next: the saved current level, which the home screen and the level
    /// settings are told of, as of any change outside play. Nothing happens when it already is.
    static void SetCurrentLevel(ISaveManager& saveManager, SignalBus& signalBus, int level);
};

}  // namespace Game
