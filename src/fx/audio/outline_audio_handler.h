#pragma once

#include "core/prelude.h"

namespace Game {

class AudioManager;
class GameManager;
class IAudioLoader;
struct OutlineShowSignal;

/// The sound of a green outline coming up: one a frame however many come up together, and only in play, so that
/// outlines that came up before play starts are heard as it starts. The clip is asked of the sound content at once;
/// until it has arrived the sound owed plays nothing.
class OutlineAudioHandler final : public Component, public IInitializable, public ITickable {
public:
    static constexpr const char* ShowClip = "Other/OutlineShow";

    void Initialize() override;
    void Tick() override;

private:
    void Construct() override;
    void OnOutlineShow(const OutlineShowSignal& signal);

    Asset<AudioClip> _audioClip;
    bool _isPlaying = false;  ///< A sound is owed.

    Inject<SignalBus> _signalBus;
    Inject<GameManager> _gameManager;
    Inject<AudioManager> _audioManager;
    Inject<IAudioLoader> _audioLoader;
};

}  // namespace Game
