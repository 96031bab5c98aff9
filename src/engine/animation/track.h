#pragma once

#include <span>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/track_entry.h"

namespace Engine {

/// The entry that plays, those that wait behind it, and the fade from the one before. Used by `FigurePlayer`.
class Track {
public:
    /// How far one `Advance` came, and what it stopped for.
    struct Progress {
        double Seconds = 0;
        /// The entry whose `Events` were reached or that completed; empty when there is nothing to report.
        TrackHandle Entry;
        std::span<const ClipEvent> Events;
        bool IsComplete = false;
    };

    const TrackHandle& GetCurrent() const { return _current; }

    /// Replaces the current entry and drops the waiting ones.
    void Set(TrackHandle entry);
    void Queue(TrackHandle entry, float delay);
    void Clear() { *this = {}; }

    /// Plays at most `seconds`, but only up to the next thing to report, so that listeners see the very moment and
    /// what they change applies to the rest of the frame.
    Progress Advance(double seconds, float timeScale);

    /// Whether advancing would change the pose or start what waits: a clip that has played out and holds its last pose
    /// does not move.
    bool IsMoving(float timeScale) const;

    /// Lays the track's clip over the poses.
    void Apply(std::span<PartPose> poses) const;

    /// All that `Apply` reads: while it stays the same, so does the pose.
    struct Look {
        const TrackEntry* Entry = nullptr;
        float ClipTime = 0;
        float FadeLeft = 0;

        bool operator==(const Look&) const = default;
    };
    Look GetLook() const;

private:
    struct Waiting {
        TrackHandle Entry;
        double StartsAt = 0;  ///< In the time of the entry ahead of it.
    };

    void Start(TrackHandle entry);
    Progress AdvanceEntry(double seconds, double rate);

    TrackHandle _current;
    std::vector<Waiting> _waiting;
    std::shared_ptr<const Clip> _fadingClip;
    float _fadingTime = 0;
    float _fadeLeft = 0;
};

}  // namespace Engine
