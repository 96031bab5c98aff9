#pragma once

#include "tools/bake/importer.h"
#include "tools/bake/sounds/waveform.h"

namespace Bake {

/// Plays a tune in ABC notation on General MIDI instruments (`%%MIDI program 11`), in stereo.
///
/// Every tune is brought to the same loudness. One with a line `%%loop` lasts exactly as long as its bars and repeats
/// without a seam; any other rings out. A mistake in the notation, such as a bar of the wrong length, is refused with
/// its line.
Waveform RenderTune(const Source& source);

}  // namespace Bake
