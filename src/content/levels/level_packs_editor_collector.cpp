/*
 * Refuses every request for a scene name, a settings record or a comic with a
 * `NotImplementedError` that carries the method's name. The exception is thrown during the call
 * itself and the callback is never touched, so a caller that only waits for its callback hears
 * nothing and must be ready to catch. No state is read or changed.
 */
#include "content/levels/level_packs_editor_collector.h"

#include "core/utils/not_implemented_error.h"

namespace Game {

std::string LevelPacksEditorCollector::GetCurrentScene(int /*level*/, GameLevelGroup /*levelGroup*/) {
    throw NotImplementedError("Not implemented GetCurrentScene");
}

// The callback's parameter is unnamed because it is not kept: after the throw no later answer, not
// even a null one, can follow.
void LevelPacksEditorCollector::GetLevelSettings(int /*level*/, GameLevelGroup /*levelGroup*/,
                                                 ILevelSettingsProvider::Callback /*callback*/) {
    throw NotImplementedError("Not implemented GetLevelSettings");
}

void LevelPacksEditorCollector::GetStrikeLevelSettings(int /*level*/, GameLevelGroup /*levelGroup*/,
                                                       ILevelSettingsProvider::Callback /*callback*/) {
    throw NotImplementedError("Not implemented GetStrikeLevelSettings");
}

void LevelPacksEditorCollector::GetHalloweenLevelSettings(int /*level*/, GameLevelGroup /*levelGroup*/,
                                                          ILevelSettingsProvider::Callback /*callback*/) {
    throw NotImplementedError("Not implemented GetHalloweenLevelSettings");
}

void LevelPacksEditorCollector::GetComicsForNameAsync(const std::string& /*comics*/,
                                                      IComicsProvider::Callback /*callback*/) {
    throw NotImplementedError("Not implemented GetComicsForNameAsync");
}

void LevelPacksEditorCollector::GetComicsForLevelAsync(int /*level*/, IComicsProvider::Callback /*callback*/) {
    throw NotImplementedError("Not implemented GetComicsForLevelAsync");
}

}  // namespace Game
