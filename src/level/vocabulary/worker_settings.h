#pragma once

#include <vector>

#include "core/prelude.h"

namespace Game {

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
    std::string SimpleSkinName;
    std::string SuperSkinName;
    // TODO: add `SimpleSkin` and `SuperSkin` once the workers' skin settings are built.

    /// Mirrors the icons, for a building seen from the other side.
    void ReverseIcon();
    void Describe(Fields& fields);
};

}  // namespace Game
