/*
 * Collects once the clips that suit the saved level, then keeps one of them playing from Tick
 * after the loading state has been left. The current player is held weakly and goes back to the
 * pool before the next is spawned, or on disposal.
 */
#include "fx/ambience/ambient_manager.h"

#include "engine/audio/audio.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/random.h"
#include "fx/ambience/ambient_audio.h"
#include "fx/ambience/ambient_clip.h"
#include "level/states/game_state_signals.h"
#include "level/vocabulary/level_enums.h"
#include "save/save_manager.h"

namespace Game {

void AmbientManager::Construct() {
    const ISaveStorage& save = _saveManager->GetActiveStorage();
    const ELevelType levelType = save.GetTypeLevel();
    // Halloween levels are counted apart in the save, so the number has to come from the same
    // sequence as the type.
    const int level = levelType == ELevelType::Halloween ? save.GetHalloweenLevel() : save.GetCurrentLevel();
    for (const Ambient& ambient : _settings->Sounds) {
        std::shared_ptr<AmbientClip> clip = _clipFactory->Create(ambient, level, levelType);
        if (clip->IsValid()) {
            _clips.push_back(std::move(clip));
        }
    }
}

void AmbientManager::Initialize() {
    _signalBus->Subscribe(this, &AmbientManager::OnGameStateChanged);
}

void AmbientManager::Dispose() {
    _signalBus->Unsubscribe(this, &AmbientManager::OnGameStateChanged);
    if (AmbientAudio* current = _current.Get()) {
        _pool->Despawn(*current);
    }
}

void AmbientManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    // Never cleared: the manager ends with the level scene.
    if (signal.OldGameState == GameState::LevelLoading) {
        _isPlayingEnabled = true;
    }
}

void AmbientManager::Tick() {
    if (!_isPlayingEnabled || _clips.empty()) {
        return;
    }
    AmbientAudio* current = _current.Get();
    if (current && current->IsPlaying()) {
        return;
    }
    // Picking comes before despawning: if the picked clip is still loading, the finished player
    // stays and the next tick draws again.
    const AmbientClip* next = Pick();
    if (!next) {
        return;
    }
    if (current) {
        _pool->Despawn(*current);
    }
    // The percentage becomes a fraction, 80 giving 0.8; without the cast the integer division
    // would give 0.
    _current = &_pool->Spawn(next->GetClip(), *_soundMixer, static_cast<float>(_settings->Volume) / 100);
}

const AmbientClip* AmbientManager::Pick() const {
    // Needs a non-empty list, which Tick checks before it calls.
    const AmbientClip& picked = *_clips[static_cast<size_t>(Random::Range(0, static_cast<int>(_clips.size())))];
    return picked.IsLoaded() ? &picked : nullptr;
}

}  // namespace Game
