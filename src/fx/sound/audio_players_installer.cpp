/*
 * Puts a player pool and the `AudioManager` that plays through it into the same container, so each
 * container passed in gets its own pair, with the pool sized by `AudioManager::PoolSize`.
 */
#include "fx/sound/audio_players_installer.h"

#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "fx/sound/audio_manager.h"
#include "fx/sound/playable_audio.h"

namespace Game {

void AudioPlayersInstaller::Install(DiContainer& container, const Asset<Template>& playableAudio, SceneObject* parent) {
    container.Bind<PlayableAudioPool>(BlueprintHandle(playableAudio),
                                      PoolSettings{.InitialSize = AudioManager::PoolSize}, parent);
    container.Bind<AudioManager>();
}

}  // namespace Game
