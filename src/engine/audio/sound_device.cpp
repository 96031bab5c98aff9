#include "engine/audio/sound_device.h"

#include <utility>

#include <AL/alext.h>

#include "engine/base/console.h"
#include "engine/runtime/runtime.h"

namespace Engine {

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
    _device = alcOpenDevice(nullptr);
    _context = _device ? alcCreateContext(_device, Attributes) : nullptr;
    if (!_context) {
        Console::Info("No sound device was found; the game plays in silence.");
        return false;
    }
    alcMakeContextCurrent(_context);
    return true;
}

}  // namespace Engine
