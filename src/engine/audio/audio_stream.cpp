/*
 * Plays samples that arrive over time by passing them through a ring of OpenAL buffers on one
 * source. Push only collects them in `_waiting`; Feed takes back the played buffers, refills them
 * and keeps the source playing. Without a device `_source` stays 0, and both do nothing.
 */
#include "engine/audio/audio_stream.h"

#include <vector>

#include <AL/al.h>

#include "engine/audio/mixer.h"

namespace Engine {

namespace {

/// A twentieth of a second: short enough that a pause or a mute is heard at once.
constexpr size_t SamplesPerStreamBuffer = AudioStream::SampleRate / 20 * AudioStream::Channels;

}  // namespace

AudioStream::AudioStream(AudioGroup group) : _group(group) {
    if (!Runtime::Get<Mixer>().OpenDevice()) {
        return;
    }
    alGenSources(1, &_source);
    alGenBuffers(BufferCount, _buffers.data());
}

AudioStream::~AudioStream() {
    if (_source != 0) {
        alDeleteSources(1, &_source);
        alDeleteBuffers(BufferCount, _buffers.data());
    }
}

void AudioStream::Push(std::span<const std::int16_t> samples) {
    if (_source != 0) {
        _waiting.insert(_waiting.end(), samples.begin(), samples.end());
    }
}

void AudioStream::Feed() {
    if (_source == 0) {
        return;
    }
    alSourcef(_source, AL_GAIN, _isMuted ? 0 : Runtime::Get<Mixer>().GainOf(_group, 1));
    std::array<unsigned, BufferCount> played{};
    // Buffers finish in the order they were queued, so the ones taken back here are those that
    // `_nextBuffer` comes to next. The ids themselves are not needed.
    alSourceUnqueueBuffers(_source, Ask(AL_BUFFERS_PROCESSED), played.data());
    for (int queued = Ask(AL_BUFFERS_QUEUED); queued < BufferCount && Enqueue();) {
        ++queued;
    }
    // A source stops by itself when its queue runs dry, so this restarts it after a gap as well as
    // after a pause.
    if (!_isPaused && Ask(AL_SOURCE_STATE) != AL_PLAYING && Ask(AL_BUFFERS_QUEUED) > 0) {
        alSourcePlay(_source);
    }
}

void AudioStream::SetMuted(bool isMuted) {
    _isMuted = isMuted;
}

// Pausing acts at once, while going on waits for the next Feed.
void AudioStream::SetPaused(bool isPaused) {
    _isPaused = isPaused;
    if (_source != 0 && isPaused) {
        alSourcePause(_source);
    }
}

bool AudioStream::Enqueue() {
    // Only whole buffers, so that a trickle of samples a frame does not use up the buffers on a few milliseconds.
    const size_t count = SamplesPerStreamBuffer;
    if (_waiting.size() < count) {
        return false;
    }
    // One buffer takes 44100 / 20 * 2 = 4410 samples; with 5000 waiting, 590 stay for a later
    // call.
    const std::vector<std::int16_t> samples(_waiting.begin(), _waiting.begin() + static_cast<std::ptrdiff_t>(count));
    _waiting.erase(_waiting.begin(), _waiting.begin() + static_cast<std::ptrdiff_t>(count));
    const unsigned buffer = _buffers[_nextBuffer++ % BufferCount];
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<int>(count * sizeof(samples[0])), SampleRate);
    alSourceQueueBuffers(_source, 1, &buffer);
    return true;
}

int AudioStream::Ask(int property) const {
    int value = 0;
    alGetSourcei(_source, property, &value);
    return value;
}

}  // namespace Engine
