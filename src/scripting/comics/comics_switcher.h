#pragma once

#include "core/prelude.h"
#include "engine/async/routine.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Game {

class AudioManager;
class ComicsFrame;
class GameManager;
class IGameAnalyticsGroup;
class IPackCollector;
class ISaveManager;
class LocalizationSystem;
class PlayableAudio;

/// Plays the intro comic: its frames one after another with fades through black, under its music, which the sound
/// player plays on the music group, so that the player's music switch holds for it too. The first tap
/// only shows how to skip; the second skips the rest. At the end the player goes on to the first level, or to the menu
/// when the intro has been seen before.
///
///     switcher->StartComics();
class ComicsSwitcher final : public Component {
public:
    static constexpr char SkipKey[] = "ui.common.skip";
    static constexpr float MusicVolume = 0.4f;
    static constexpr float MusicFadeInSeconds = 0.5f;
    static constexpr float MusicFadeOutSeconds = 0.3f;
    static constexpr float SkipTextFadeSeconds = 0.5f;
    static constexpr float FirstFrameDelay = 0.1f;

    /// Seconds of each fade to and from black.
    float FadeTime = 0.6f;

    void Describe(Fields& fields) override;
    void OnDestroy() override;

    /// Starts the comic once; later calls do nothing.
    void StartComics();
    /// A tap anywhere on the comic.
    void OnNext();

    bool IsStarted() const { return _isStarted; }
    bool IsSkipped() const { return _isSkipped; }

private:
    void Construct() override;
    Routine Show();
    Routine PlayFrame(ComicsFrame* frame);
    void StartMusic();
    Routine StopMusic();
    void Leave();

    Engine::Image* _fadeSprite = nullptr;
    Engine::Button* _nextButton = nullptr;
    std::vector<ComicsFrame*> _comics;
    Asset<AudioClip> _music;
    Weak<PlayableAudio> _musicPlaying;
    Engine::Text* _skipText = nullptr;

    bool _isSkipped = false;
    bool _isStarted = false;
    RoutineHandle _routine;

    Inject<GameManager> _gameManager;
    Inject<ISaveManager> _saveManager;
    Inject<IGameAnalyticsGroup> _gameAnalyticsGroup;
    InjectOptional<IPackCollector> _packCollector;
    Inject<LocalizationSystem> _localizationSystem;
    Inject<AudioManager> _audioManager;
};

}  // namespace Game
