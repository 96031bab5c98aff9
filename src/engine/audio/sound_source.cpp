/*
 * Controls the playback of one clip through a record that the source shares with the mixer. Play
 * hands the record over; pausing, stopping and the setters then only write to it, with no further
 * call to the mixer. The record is made with the source and nothing here replaces it, so the
 * getters read it without a null check.
 */
#include "engine/audio/sound_source.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/data/fields.h"
#include "engine/math/scalar.h"
#include "engine/scene/component_type.h"

namespace Engine {

namespace {

const ComponentType<SoundSource> soundSourceType;

}  // namespace

SoundSource::SoundSource() : _playback(std::make_shared<Playback>()) {}

const Asset<AudioClip>& SoundSource::GetClip() const {
    return _playback->Clip;
}

void SoundSource::SetClip(Asset<AudioClip> clip) {
    // Stopping first puts the time back to 0, so the new clip does not begin at a position reached
    // in the old one.
    Stop();
    _playback->Clip = std::move(clip);
}

float SoundSource::GetLength() const {
    return GetClip() ? GetClip()->GetLength() : 0;
}

void SoundSource::Play() {
    // Stop resets the time, which makes this a restart. A paused source skips it and keeps its
    // time: paused at 2 seconds, it goes on from 2.
    if (IsPlaying()) {
        Stop();
    }
    if (GetLength() > 0 && !IsDestroyed()) {
        _playback->State = PlaybackState::Playing;
        _playback->IsFresh = true;
        Runtime::Get<Mixer>().Add(this, _playback);
    }
}

void SoundSource::Pause() {
    if (IsPlaying()) {
        _playback->State = PlaybackState::Paused;
    }
}

void SoundSource::Resume() {
    if (IsPaused()) {
        Play();
    }
}

void SoundSource::Stop() {
    _playback->State = PlaybackState::Stopped;
    _playback->Time = 0;
}

bool SoundSource::IsPlaying() const {
    return _playback->State == PlaybackState::Playing;
}

bool SoundSource::IsPaused() const {
    return _playback->State == PlaybackState::Paused;
}

float SoundSource::GetTime() const {
    return static_cast<float>(_playback->Time);
}

void SoundSource::SetTime(float seconds) {
    // Without a clip the length is 0 and so is the result; in a 3-second clip, 5 becomes 3.
    _playback->Time = std::clamp(seconds, 0.0f, GetLength());
    _playback->IsFresh = true;
}

float SoundSource::GetVolume() const {
    return _playback->Volume;
}

void SoundSource::SetVolume(float volume) {
    _playback->Volume = Clamp01(volume);
}

bool SoundSource::IsLooping() const {
    return _playback->IsLooping;
}

void SoundSource::SetLooping(bool isLooping) {
    _playback->IsLooping = isLooping;
}

AudioGroup SoundSource::GetGroup() const {
    return _playback->Group;
}

void SoundSource::SetGroup(AudioGroup group) {
    _playback->Group = group;
}

void SoundSource::Describe(Fields& fields) {
    fields("Clip", _playback->Clip);
    fields("Group", _playback->Group);
    fields("Volume", _playback->Volume);
    fields("Loop", _playback->IsLooping);
    fields("PlayOnEnable", _playsOnEnable);
}

void SoundSource::OnEnable() {
    if (_playsOnEnable) {
        Play();
    }
}

}  // namespace Engine
