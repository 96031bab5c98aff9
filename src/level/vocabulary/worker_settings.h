#pragma once

#include <vector>

#include "core/prelude.h"

namespace Game {

struct WorkerSkinSettings;

/// The sounds of a worker.
struct WorkerAudioSettings {
    Asset<AudioClip> Moving;
    Asset<AudioClip> Win;
    Asset<AudioClip> DropResource;

    void Describe(Fields& fields);
};

/// Where a building's workers start, and how they look.
struct WorkerBuildingSettings {
    enum class StartState { Inside, Outside };

    struct StartPosition {
        Vector3 position;
        StartState state = StartState::Inside;

        void Describe(Fields& fields);
    };

    std::vector<Vector3> WorkerIcons;  ///< Offsets of the icons over the building.
    std::vector<StartPosition> WorkerStartPositions;
    /// The looks that the building's workers wear; empty keeps a worker's own.
    Asset<WorkerSkinSettings> SimpleSkin;
    Asset<WorkerSkinSettings> SuperSkin;
    std::string SimpleSkinName;
    std::string SuperSkinName;

    /// Mirrors the icons, for a building seen from the other side.
    void ReverseIcon();
    void Describe(Fields& fields);
};

}  // namespace Game
