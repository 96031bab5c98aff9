#pragma once

#include "core/prelude.h"
#include "engine/container/installer.h"
#include "level/states/game_state.h"

namespace Game {

class AudioManager;
class GameManager;
class Lamp;
class PlayableAudio;
struct GameStateChangedSignal;

/// Lights a group of lamps in chosen phases of the level, such as its opening and its win, with a sound as the
/// opening begins.
class LampController : public Installer {
public:
    Asset<Engine::AudioClip> AudioClip;

    void Describe(Fields& fields) override;
    void InstallBindings(DiContainer& container) override;
    void OnDestroy() override;

    virtual void SetLampsState(GameState gameState);
    const std::vector<Lamp*>& GetLamps() const { return _lamps; }
    /// The opening's sound while it is out; none once it has ended or been stopped.
    const Weak<PlayableAudio>& GetAudio() const { return _audio; }

protected:
    void Construct() override;
    /// The phase is one in which the lamps' sound plays.
    bool IsAudioState(GameState gameState) const;
    void StopAudioPlayback();

private:
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    Inject<SignalBus> _signalBus;
    std::vector<Lamp*> _lamps;
    Inject<GameManager> _gameManager;
    /// The opening's sound, heard also while the game is paused.
    Weak<PlayableAudio> _audio;
    Inject<AudioManager> _audioManager;
    bool _isAudioHeld = false;
    std::vector<GameState> _gameStates{GameState::BoosterApplying, GameState::Victory, GameState::PreGameplay};
    std::vector<GameState> _gameStatesAudio{GameState::BoosterApplying, GameState::PreGameplay};
};

}  // namespace Game
