#pragma once

#include <array>

#include "engine/audio/clip_decoder.h"

namespace Engine {

/// One clip on its way to the sound device, decoded about a second ahead. It falls silent when it is destroyed.
class Voice {
public:
    /// The longest that it may go unfed without running dry: a feeding adds two buffers of an eighth of a second.
    static constexpr double MostSecondsBetweenFeeds = 0.125;

    /// Needs an open device. When that has no room for another sound, the voice stays silent.
    Voice(const AudioClip& clip, double startSeconds);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void SetGain(float gain) const;
    /// Replaces what has been played, and starts the sound or, after a stall, restarts it.
    void Feed(bool isLooping);
    bool IsSounding() const;

private:
    static constexpr int BufferCount = 8;

    int Ask(int property) const;
    bool Enqueue(bool isLooping);

    ClipDecoder _decoder;
    unsigned _source = 0;
    /// Used in turn.
    std::array<unsigned, BufferCount> _buffers{};
    size_t _nextBuffer = 0;
};

}  // namespace Engine
