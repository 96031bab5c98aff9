#pragma once

#include "core/prelude.h"

namespace Game {

/// A worker's own sounds: its steps, its cheer at a win, and the thud of what it hands in.
struct WorkerAudioSettings {
    Asset<AudioClip> Moving;
    Asset<AudioClip> Win;
    Asset<AudioClip> DropResource;

    void Describe(Fields& fields);
};

}  // namespace Game
