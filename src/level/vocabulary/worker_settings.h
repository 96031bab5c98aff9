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
    /// The workers' places around a building standing at `home`.
    std::vector<Vector3> GetStands(Vector3 home) const;
    /// The place of that number; `home` itself for a number that has none.
    Vector3 GetStand(Vector3 home, int number) const;
    std::vector<Vector3> GetIcons(Vector3 home) const;
    Vector3 GetIcon(Vector3 home, int number) const;
    void Describe(Fields& fields);
};

}  // namespace Game
