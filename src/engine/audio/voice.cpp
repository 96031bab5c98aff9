#include "engine/audio/voice.h"

#include <algorithm>

#include <AL/al.h>

namespace Engine {

namespace {

/// An eighth of a second at the usual rate.
constexpr size_t FramesPerBuffer = 5512;

}  // namespace

Voice::Voice(const AudioClip& clip, double startSeconds) : _decoder(clip) {
    if (startSeconds > 0) {
        _decoder.Seek(startSeconds);
    }
    alGenSources(1, &_source);
    alGenBuffers(BufferCount, _buffers.data());
}

Voice::~Voice() {
    alDeleteSources(1, &_source);
    alDeleteBuffers(BufferCount, _buffers.data());
}

void Voice::SetGain(float gain) const {
    alSourcef(_source, AL_GAIN, gain);
}

void Voice::Feed(bool isLooping) {
    if (_source == 0) {
        return;
    }
    // Asked first: a source that runs dry further down would otherwise replay what it still has queued.
    const bool wasSounding = IsSounding();
    std::array<unsigned, BufferCount> played{};
    alSourceUnqueueBuffers(_source, Ask(AL_BUFFERS_PROCESSED), played.data());
    // Two buffers a call gain on the device quickly, and spread the decoding over frames.
    int queued = Ask(AL_BUFFERS_QUEUED);
    for (const int goal = std::min(queued + 2, BufferCount); queued < goal && Enqueue(isLooping);) {
        ++queued;
    }
    if (!wasSounding && queued > 0) {
        alSourcePlay(_source);
    }
}

bool Voice::IsSounding() const {
    return Ask(AL_SOURCE_STATE) == AL_PLAYING;
}

int Voice::Ask(int property) const {
    int value = 0;
    alGetSourcei(_source, property, &value);
    return value;
}

bool Voice::Enqueue(bool isLooping) {
    std::array<std::int16_t, FramesPerBuffer * 2> samples;
    const int channels = _decoder.GetChannels();
    const size_t count = _decoder.Read(std::span(samples).first(FramesPerBuffer * channels), isLooping);
    if (count == 0) {
        return false;
    }
    const unsigned buffer = _buffers[_nextBuffer++ % BufferCount];
    const int format = channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(buffer, format, samples.data(), static_cast<int>(count * sizeof(samples[0])),
                 _decoder.GetSampleRate());
    alSourceQueueBuffers(_source, 1, &buffer);
    return true;
}

}  // namespace Engine
