/*
 * Moves one comic panel by turning elapsed time into a fraction of its motion, from which scale
 * and position are worked out afresh. Construct records the rest position and fits the speed to
 * the sound, Play starts the clock, and OnUpdate advances it until Stop. The owner polls IsPlaying
 * and calls Stop itself.
 */
#include "scripting/comics/comics_frame.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/data/fields.h"
#include "engine/math/codecs.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "fx/sound/audio_manager.h"
#include "fx/sound/playable_audio.h"

namespace Game {

void ComicsFrame::Describe(Fields& fields) {
    fields("Picture", Picture);
    fields("Seconds", Seconds);
    fields("ZoomFrom", ZoomFrom);
    fields("ZoomTo", ZoomTo);
    fields("Drift", Drift);
    fields("Sound", Sound);
    fields("FadeIn", FadeIn);
    fields("FadeOut", FadeOut);
    fields("EnableOnSceneStart", EnableOnSceneStart);
}

void ComicsFrame::Construct() {
    _picture = Picture ? Picture : &Object();
    _pictureRect = _picture->GetComponent<RectTransform>();
    // Read before ShowMotion first moves the picture, because the drift is measured from here.
    _restPosition = _pictureRect ? Vector3(_pictureRect->GetAnchoredPosition()) : _picture->GetLocalPosition();
    if (Sound && Sound->GetLength() > 0) {
        // With Seconds 5 and a sound of 10 seconds the speed is 0.5, so the motion takes 10
        // seconds and IsPlaying turns false after about 9.
        _speed = Seconds / Sound->GetLength();
    }
    _isAnimating = false;
    ShowMotion();
    if (!EnableOnSceneStart) {
        Object().SetActive(false);
    }
}

void ComicsFrame::OnUpdate() {
    if (!_isAnimating) {
        return;
    }
    _elapsed += Time::Delta() * _speed;
    ShowMotion();
}

float ComicsFrame::GetNormalizedTime() const {
    // A length of 0 or less counts as finished, which avoids the division and makes IsPlaying
    // false at once.
    return Seconds > 0 ? _elapsed / Seconds : 1;
}

bool ComicsFrame::IsPlaying() const {
    return GetNormalizedTime() < PlayedFraction;
}

void ComicsFrame::Play() {
    if (Sound) {
        // The picture moves on while the game is paused, and so does its sound.
        _playing = _audioManager->Play(Sound, EPlayMode::Single, -1, true, EMixer::Sound);
        if (_playing) {
            _playing->SetVolume(SoundVolume);
        }
    }
    Object().SetActive(true);
    _isAnimating = true;
}

void ComicsFrame::Stop() {
    _audioManager->Stop(_playing);
    _isAnimating = false;
    Object().SetActive(false);
}

void ComicsFrame::ShowMotion() const {
    // The clock can run past the end until Stop, and the clamp then holds the last pose. Halfway,
    // the default zoom is 1 + 0.08 * 0.5 = 1.04.
    const float fraction = std::clamp(GetNormalizedTime(), 0.0f, 1.0f);
    _picture->SetLocalScale(Vector3::Uniform(ZoomFrom + (ZoomTo - ZoomFrom) * fraction));
    // A picture on the interface keeps its place against its anchor when the screen changes shape.
    const Vector3 position = _restPosition + Drift * fraction;
    if (_pictureRect) {
        _pictureRect->SetAnchoredPosition(position.XY());
    } else {
        _picture->SetLocalPosition(position);
    }
}

const ComponentType<ComicsFrame> comicsFrameType;

}  // namespace Game
