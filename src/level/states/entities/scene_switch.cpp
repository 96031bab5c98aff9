/*
 * Turns the two outcomes of an asynchronous scene load into one promise of a bool, so callers
 * handle failure as a value. The handlers resolve their own copies, which must share the result of
 * the returned one.
 */
#include "level/states/entities/scene_switch.h"

#include "core/logging/log.h"
#include "engine/assets/templates/scene_loading.h"

namespace Game {

Engine::Promise<bool> SwitchScene(Engine::Owner& owner, const std::string& name) {
    Engine::Promise<bool> loaded;
    Engine::Scenes::LoadAsync(name)
        .Then(&owner, [loaded] { loaded.Resolve(true); })
        .Catch(&owner, [loaded, name](const std::exception& error) {
            Log::TraceWarningFormat(GameLogTag::Scene, "SceneSwitch: Can't load scene {0}: {1}", name, error.what());
            loaded.Resolve(false);
        });
    return loaded;
}

}  // namespace Game
