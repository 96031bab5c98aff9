#include "engine/audio/sound_device.h"

#include <cstdlib>
#include <utility>

#include <AL/alext.h>
#include <dlfcn.h>

#include "engine/base/console.h"
#include "engine/runtime/runtime.h"

namespace Engine {

namespace {

/// The shape of the sound driver library's error handler.
using DriverErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                                    ...);

void IgnoreDriverError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                       const char* /*format*/, ...) {}

/// A machine without a sound card would otherwise get a screenful of the sound libraries' own complaints on standard
/// error while the device is looked for; the game says it once, in a line of its own. A level the player has set
/// stays as it is.
void QuietSoundLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // The driver library is loaded by the sound library when it looks for a device; loaded here first, it is the same
    // one, and keeps the handler for the rest of the run.
    void* driver = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!driver) {
        return;
    }
    using SetHandler = int (*)(DriverErrorHandler);
    if (const auto setHandler = reinterpret_cast<SetHandler>(dlsym(driver, "snd_lib_error_set_handler"))) {
        setHandler(&IgnoreDriverError);
    }
}

}  // namespace

SoundDevice::~SoundDevice() {
    if (_context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }
    if (_device) {
        alcCloseDevice(_device);
    }
}

bool SoundDevice::Open() {
    if (std::exchange(_hasTried, true) || Runtime::Options().IsHeadless) {
        return _context != nullptr;
    }
    // Nothing is placed in space, so headphones get the mix as it is.
    constexpr ALCint Attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    QuietSoundLibraries();
    _device = alcOpenDevice(nullptr);
    if (!MakeContext(Attributes)) {
        Console::Warning("No sound device was found; the game plays in silence.");
        return false;
    }
    return true;
}

bool SoundDevice::OpenLoopback() {
    if (std::exchange(_hasTried, true)) {
        return _isLoopback;
    }
    const auto openLoopback =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    if (!openLoopback) {
        return false;
    }
    constexpr ALCint Attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_SHORT_SOFT,
                                     ALC_FREQUENCY,
                                     LoopbackRate,
                                     ALC_HRTF_SOFT,
                                     ALC_FALSE,
                                     0};
    _device = openLoopback(nullptr);
    _isLoopback = MakeContext(Attributes);
    return _isLoopback;
}

std::vector<std::int16_t> SoundDevice::Render(int frames) {
    std::vector<std::int16_t> samples(static_cast<size_t>(frames) * LoopbackChannels);
    if (!_isLoopback) {
        return samples;
    }
    const auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(_device, "alcRenderSamplesSOFT"));
    render(_device, samples.data(), frames);
    return samples;
}

bool SoundDevice::MakeContext(const ALCint* attributes) {
    _context = _device ? alcCreateContext(_device, attributes) : nullptr;
    if (!_context) {
        return false;
    }
    alcMakeContextCurrent(_context);
    return true;
}

}  // namespace Engine
