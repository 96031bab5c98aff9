#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"

namespace Engine {

struct Clip;

/// One playing of a clip on a figure. It is shared, so it may be kept and changed after the figure has moved on or is
/// gone; it then just has no effect.
class TrackEntry {
public:
    explicit TrackEntry(std::shared_ptr<const Clip> clip, bool loop);

    bool Loop = false;
    /// Multiplies the figure's own time scale; 0 freezes the entry.
    float TimeScale = 1;
    /// Seconds that it still waits before its time starts to run.
    float Delay = 0;
    /// Where a pass ends; at first the clip's duration.
    float End = 0;

    /// At the end of every pass. An entry that does not loop completes again after it was rewound.
    Event<> OnComplete;
    /// With the name of each of the clip's events that playing reaches.
    Event<std::string> OnEvent;

    const Clip& GetClip() const { return *_clip; }
    const std::string& GetName() const;
    float GetDuration() const;

    /// Seconds played, over all passes.
    float GetTime() const { return static_cast<float>(_time); }
    /// Jumps there without reporting what lies between.
    void SetTime(float seconds) { _time = seconds > 0 ? seconds : 0; }
    /// The place within the pass, from 0 to `End`.
    float GetClipTime() const;
    /// Whether it has played a whole pass.
    bool IsComplete() const { return _time >= End; }

private:
    friend class Track;

    double GetPassStart() const;

    std::shared_ptr<const Clip> _clip;
    double _time = 0;
};

using TrackHandle = std::shared_ptr<TrackEntry>;

}  // namespace Engine
