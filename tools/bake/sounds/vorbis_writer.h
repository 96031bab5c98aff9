#pragma once

#include <string>

#include "tools/bake/sounds/waveform.h"

namespace Bake {

/// An Ogg Vorbis file of exactly the waveform's length. The same waveform gives the same bytes.
std::string EncodeVorbis(const Waveform& waveform);

}  // namespace Bake
