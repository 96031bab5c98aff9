#pragma once

#include <string_view>

namespace Bake {

/// The seconds that a standard MIDI file takes as written, closing rests included, in whole sixteenth notes.
double MeasureMidi(std::string_view file);

}  // namespace Bake
