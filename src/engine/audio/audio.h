#pragma once

namespace Engine {

enum class AudioGroup { Sound, Music };

/// The loudness of the groups that sound sources play through.
///
///     Audio::SetDecibels(AudioGroup::Music, isMusicOn ? 0 : Audio::Silence);
namespace Audio {

/// At or below this a group is off. Its sources go on keeping time.
constexpr float Silence = -80;

/// 0 is full loudness, which every group starts with.
void SetDecibels(AudioGroup group, float decibels);
float GetDecibels(AudioGroup group);

}  // namespace Audio

}  // namespace Engine
