#pragma once

#include "core/prelude.h"
#include "engine/graphics/material.h"

namespace Engine {
struct Figure;
}

namespace Game {

/// One figure of a skin: the jointed figure that it draws, the table its animator follows, and how it starts.
struct SkeletonAsset {
    Asset<Figure> SkeletonDataAsset;
    /// Empty: the animator follows the figure's own table.
    Asset<Figure> Animator;
    /// How the figure is drawn.
    Engine::Material Material;
    bool FlipOnX = false;

    void Describe(Fields& fields);
};

/// A look of a kind of worker: its three figures, and for each worker of the kind its variant and its icon.
struct SkeletonSkin {
    std::string Name;
    SkeletonAsset UpRight;
    SkeletonAsset DownRight;
    SkeletonAsset Down;
    /// The variant inside the figures for worker 0, 1, 2 and so on.
    std::vector<std::string> NameSkinList{"chief", "boy", "man"};
    /// One plays at random when a worker of this look takes a task.
    std::vector<Asset<AudioClip>> RunTaskClips;
    /// The icon of worker 0, 1, 2 and so on.
    std::vector<Asset<Sprite>> Icons;

    /// The first icon when the index lies outside the list; empty without icons.
    Asset<Sprite> GetIcon(int index) const;
    /// The first variant when the index lies outside the list; empty without variants.
    std::string GetNameForIndex(int index) const;
    /// A clip drawn evenly from `RunTaskClips`; empty when there is none.
    Asset<AudioClip> RunTask() const;

    void Describe(Fields& fields);
    operator const std::string&() const { return Name; }
};

/// One look as a data file of its own, which homes hand to the workers they house.
struct WorkerSkinSettings {
    SkeletonSkin WorkerSkin;

    void Describe(Fields& fields);
};

}  // namespace Game
