#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <span>

#include "engine/audio/audio.h"

namespace Engine {

/// Sound that its owner makes as it goes, such as a video's track, played through one of the mixer's groups. The owner
/// keeps it about a quarter of a second ahead of its own clock; without a sound device it is dropped as it comes.
class AudioStream {
public:
    static constexpr int Channels = 2;
    static constexpr int SampleRate = 44100;

    explicit AudioStream(AudioGroup group = AudioGroup::Sound);
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;
    ~AudioStream();

    /// 16-bit samples, the channels interleaved.
    void Push(std::span<const std::int16_t> samples);
    /// Hands what was pushed to the device; once a frame.
    void Feed();
    void SetMuted(bool isMuted);
    /// Holds what is queued and goes on from there.
    void SetPaused(bool isPaused);

private:
    static constexpr int BufferCount = 8;

    bool Enqueue();
    int Ask(int property) const;

    AudioGroup _group;
    bool _isMuted = false;
    bool _isPaused = false;
    unsigned _source = 0;
    std::array<unsigned, BufferCount> _buffers{};
    size_t _nextBuffer = 0;
    std::deque<std::int16_t> _waiting;
};

}  // namespace Engine
