/*
 * Plays a list of comic frames in one coroutine and then leaves for the next game state. Show
 * starts the music, runs PlayFrame on the frames in order, fades the music out and calls Leave.
 * Taps do not touch the coroutine: OnNext sets _isSkipped, which PlayFrame and Show check to cut
 * the rest short.
 */
#include "scripting/comics/comics_switcher.h"

#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "engine/async/routine.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/images/image.h"
#include "fx/sound/audio_manager.h"
#include "fx/sound/playable_audio.h"
#include "scripting/comics/comics_exit.h"
#include "scripting/comics/comics_frame.h"

namespace Game {

void ComicsSwitcher::Describe(Fields& fields) {
    fields("FadeSprite", _fadeSprite);
    fields("FadeTime", FadeTime);
    fields("NextButton", _nextButton);
    fields("Comics", _comics);
    fields("Music", _music);
    fields("SkipText", _skipText);
}

void ComicsSwitcher::Construct() {
    _nextButton->OnClick.Add(this, &ComicsSwitcher::OnNext);
    _skipText->SetText("");
    _skipText->SetAlpha(0);
}

void ComicsSwitcher::OnDestroy() {
    _routine.Stop();
    // The music is played by the audio manager, not by this component, so it has to be stopped
    // here when the comic goes early.
    _audioManager->Stop(_musicPlaying);
    _nextButton->OnClick.Remove(this);
}

void ComicsSwitcher::StartComics() {
    if (std::exchange(_isStarted, true)) {
        return;
    }
    Log::Trace(GameLogTag::UI, "ComicsSwitcher: Start comics");
    _routine = StartRoutine(Show());
}

void ComicsSwitcher::OnNext() {
    // The text itself tells the first tap from the second, so Construct must empty it, and an
    // empty translation would keep the skip from ever being reached.
    if (_skipText->GetText().empty()) {
        // The first tap only tells how to skip, so that a tap by chance costs nobody the story.
        _skipText->SetText(_localizationSystem->_(SkipKey));
        Tweens::Fade(this, _skipText, 1, SkipTextFadeSeconds);
        return;
    }
    _isSkipped = true;
}

Routine ComicsSwitcher::Show() {
    StartMusic();
    _fadeSprite->SetAlpha(1);
    co_await Seconds(FirstFrameDelay);
    for (ComicsFrame* frame : _comics) {
        co_await PlayFrame(frame);
        if (_isSkipped) {
            Tweens::Fade(this, _fadeSprite, 1, FadeTime);
            // With the default 0.6 the text is gone after 0.4 seconds, before the screen is fully
            // black.
            Tweens::Fade(this, _skipText, 0, FadeTime / 1.5f);
            co_await Seconds(FadeTime);
            break;
        }
    }
    co_await StopMusic();
    Leave();
}

void ComicsSwitcher::StartMusic() {
    if (!_music) {
        return;
    }
    _musicPlaying = _audioManager->Play(_music, EPlayMode::Loop, -1, true, EMixer::Music, false);
    if (_musicPlaying) {
        _musicPlaying->FadeFromTo(0, MusicVolume, MusicFadeInSeconds, 0);
    }
}

Routine ComicsSwitcher::StopMusic() {
    if (!_musicPlaying) {
        co_return;
    }
    _musicPlaying->FadeFromTo(MusicVolume, 0, MusicFadeOutSeconds, 0);
    // Gives the fade its time, as Stop would otherwise cut the music at once.
    co_await Seconds(MusicFadeOutSeconds);
    _audioManager->Stop(_musicPlaying);
}

Routine ComicsSwitcher::PlayFrame(ComicsFrame* frame) {
    if (frame->IsNeedFadeIn()) {
        // Not awaited, so the frame's motion and sound already run while the black lifts.
        Tweens::Fade(this, _fadeSprite, 0, FadeTime);
    } else {
        _fadeSprite->SetAlpha(0);
    }
    frame->Play();
    co_await While{[this, frame] { return frame->IsPlaying() && !_isSkipped; }};
    // On a skip the fade to black is left to Show, which runs it once this frame has stopped.
    if (frame->IsNeedFadeOut() && !_isSkipped) {
        Tweens::Fade(this, _fadeSprite, 1, FadeTime);
        co_await Seconds(FadeTime);
    }
    frame->Stop();
}

void ComicsSwitcher::Leave() {
    Log::Trace(GameLogTag::UI, "ComicsSwitcher: Comics finished");
    LeaveComics(*_gameManager, *_saveManager, *_gameAnalyticsGroup, _packCollector.Get());
}

const ComponentType<ComicsSwitcher> comicsSwitcherType;

}  // namespace Game
