/*
 * Turns a time within a clip into part poses, and blends one pose into another. `Apply` changes
 * seconds into a fraction of the duration, on which the keys are placed, and writes each sampled
 * channel straight into the member that it targets. What has no keys keeps the value that the
 * caller put there.
 */
#include "engine/animation/clip.h"

#include <algorithm>

namespace Engine {

// From a turn of 350 to one of 10 at weight 0.5, the wrapped difference is 20, so the turn becomes
// 360 and not 180.
void PartPose::MixWith(const PartPose& other, float weight) {
    X = Lerp(X, other.X, weight);
    Y = Lerp(Y, other.Y, weight);
    // The short way round, so that a wheel does not spin back through all its turns.
    Turn += (Repeat(other.Turn - Turn + 180, 360) - 180) * weight;
    ScaleX = Lerp(ScaleX, other.ScaleX, weight);
    ScaleY = Lerp(ScaleY, other.ScaleY, weight);
    Alpha = Lerp(Alpha, other.Alpha, weight);
}

float Channel::Sample(float fraction) const {
    // With a lag of 0.25 the channel shows at 0.1 what it would otherwise show at 0.85. Without
    // lag nothing is wrapped, so that fraction 1 stays on the last key instead of going back to 0.
    const float at = Lag == 0 ? fraction : Repeat(fraction - Lag, 1);
    // The first key later than `at`; before the first key and after the last, the nearest value
    // holds. The keys must be sorted, and there must be at least one.
    const auto next = std::ranges::upper_bound(Keys, at, {}, &Key::At);
    if (next == Keys.begin()) {
        return next->Value;
    }
    const Key& last = *std::prev(next);
    if (next == Keys.end()) {
        return last.Value;
    }
    return LerpUnclamped(last.Value, next->Value, Evaluate(next->Easing, InverseLerp(last.At, next->At, at)));
}

void Clip::Apply(float seconds, std::span<PartPose> poses) const {
    const float fraction = InverseLerp(0, Duration, seconds);
    for (const Channel& channel : Channels) {
        poses[channel.Part].*channel.Target = channel.Sample(fraction);
    }
    for (const PictureChannel& channel : Pictures) {
        const auto next = std::ranges::upper_bound(channel.Keys, fraction, {}, &PictureChannel::Key::At);
        if (next != channel.Keys.begin()) {
            // Points into the clip, which must therefore outlive the poses.
            poses[channel.Part].Picture = &std::prev(next)->Picture;
        }
    }
}

}  // namespace Engine
