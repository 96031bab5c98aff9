#pragma once

#include <AL/alc.h>

namespace Engine {

/// The system's sound output. It is opened when the first sound is due, so that it does not delay the first picture.
class SoundDevice {
public:
    SoundDevice() = default;
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Whether there is anything to play on. It tries once, and never in a headless run.
    bool Open();

private:
    bool _hasTried = false;
    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
};

}  // namespace Engine
