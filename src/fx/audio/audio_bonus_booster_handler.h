#pragma once

#include <map>
#include <string>

#include "core/prelude.h"
#include "fx/audio/ui_audio_signals.h"

namespace Game {

class IAudioLoader;

/// Plays the sounds of bonuses and boosters for their audio signals: each kind's own clip, or the common one of
/// bonuses or of boosters for a kind that has none. Clips are asked for at once and play only once they have arrived.
class AudioBonusBoosterHandler final : public Service, public IDisposable {
public:
    static constexpr char BonusFolder[] = "Other/Bonus/";
    static constexpr char BoosterFolder[] = "Other/Booster/";
    static constexpr char DefaultClip[] = "DefaultSound";

    static std::string GetClipName(BonusType type);
    static std::string GetClipName(BoosterType type);
    /// Throws when the sounds lack the common clips or the clip of a kind: the bake runs it.
    static void CheckClips();

    void Dispose() override;

private:
    /// A kind's own clips, and the common one under no kind.
    template <class Type>
    struct Clips {
        const Asset<AudioClip>* Find(Type type) const;

        std::map<Type, Asset<AudioClip>> Own;
        Asset<AudioClip> Default;
    };

    void Construct() override;
    template <class Type>
    void Load(const char* folder, Clips<Type> AudioBonusBoosterHandler::* clips);
    void OnBonusPlay(const BonusAudioPlaySignal& signal);
    void OnBonusStop(const BonusAudioStopSignalMusicCrowdingIn& signal);
    void OnBoosterPlay(const BoosterAudioPlaySignal& signal);
    void Play(const Asset<AudioClip>* clip, bool isIgnorePause);

    Clips<BonusType> _bonusClips;
    Clips<BoosterType> _boosterClips;

    Inject<IAudioLoader> _audioLoader;
    Inject<AudioManager> _audioManager;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
