#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/affine.h"
#include "engine/tween/ease.h"

namespace Engine {

struct Sprite;

/// How far one part of a figure is from its rest.
struct PartPose {
    float X = 0;
    float Y = 0;
    float Turn = 0;
    float ScaleX = 1;
    float ScaleY = 1;
    float Alpha = 1;
    /// Shown in place of the part's own picture; an empty one hides it.
    const Asset<Sprite>* Picture = nullptr;

    /// Moves that fraction of the way to `other`; the picture stays.
    void MixWith(const PartPose& other, float weight);
};

/// The keys of one number of one part. `At` is a fraction of the clip.
struct Channel {
    struct Key {
        float At = 0;
        float Value = 0;
        /// Of the way from the key before.
        Ease Easing = Ease::InOutSine;
    };

    float Sample(float fraction) const;

    size_t Part = 0;
    float PartPose::* Target = nullptr;
    float Lag = 0;
    std::vector<Key> Keys;
};

/// The pictures that one part shows in turn.
struct PictureChannel {
    struct Key {
        float At = 0;
        Asset<Sprite> Picture;
    };

    size_t Part = 0;
    std::vector<Key> Keys;
};

struct ClipEvent {
    /// Seconds; above 0.
    float Time = 0;
    std::string Name;
};

/// A named motion of a figure.
struct Clip {
    /// Overwrites what the clip has keys for.
    void Apply(float seconds, std::span<PartPose> poses) const;

    std::string Name;
    float Duration = 0;
    /// Seconds in which it takes over from the clip before it.
    float Mix = 0;
    std::vector<Channel> Channels;
    std::vector<PictureChannel> Pictures;
    /// In order of time.
    std::vector<ClipEvent> Events;
};

}  // namespace Engine
