#pragma once

#include <cstdint>
#include <vector>

#include <AL/alc.h>

namespace Engine {

/// The system's sound output. It is opened when the first sound is due, so that it does not delay the first picture.
///
/// A test that listens to what is played opens the loopback device instead, before the first sound, and renders the mix
/// into memory as its steps go:
///
///     ASSERT_TRUE(Runtime::Get<Mixer>().GetDevice().OpenLoopback());
///     const std::vector<std::int16_t> heard = Runtime::Get<Mixer>().GetDevice().Render(frames);
class SoundDevice {
public:
    /// The loopback device's mix: stereo 16-bit samples at the rate of the engine's streams.
    static constexpr int LoopbackChannels = 2;
    static constexpr int LoopbackRate = 44100;

    SoundDevice() = default;
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Whether there is anything to play on. It tries once, and never in a headless run.
    bool Open();
    /// In place of the system's output, a device that plays only when asked to render, also in a headless run. False
    /// when a device was already tried or the sound library cannot render into memory.
    bool OpenLoopback();
    /// The next frames of the mix, the channels interleaved; silence unless the loopback device is open.
    std::vector<std::int16_t> Render(int frames);

private:
    bool MakeContext(const ALCint* attributes);

    bool _hasTried = false;
    bool _isLoopback = false;
    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
};

}  // namespace Engine
