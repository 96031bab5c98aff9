/*
 * Plays one entry at a time, with a queue behind it and a fade from the clip before. `Advance`
 * stops at the next event, pass end or queued start and answers the seconds it used, so the caller
 * repeats it with the rest of the frame. `Apply` then poses the parts from the state that this
 * leaves.
 */
#include "engine/animation/track.h"

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

/// Keeps a time scale that came from a division by zero from playing passes without end.
constexpr double MaxTrackRate = 1000;

}  // namespace

void Track::Set(TrackHandle entry) {
    _waiting.clear();
    Start(std::move(entry));
}

void Track::Queue(TrackHandle entry, float delay) {
    if (!_current) {
        entry->Delay = std::max(delay, 0.0f);
        Start(std::move(entry));
        return;
    }
    const TrackEntry& ahead = _waiting.empty() ? *_current : *_waiting.back().Entry;
    // A positive delay is a time of the entry ahead; otherwise it counts from the end of that
    // entry's present pass. With `End` 2 and time 5 in a loop, the pass began at 4, so a delay of
    // -0.5 starts at 5.5.
    const double startsAt = delay > 0 ? delay : ahead.GetPassStart() + ahead.End + delay;
    _waiting.push_back({std::move(entry), startsAt});
}

void Track::Start(TrackHandle entry) {
    // An entry that has not moved yet was never seen, so a fade that is under way goes on.
    if (_current && _current->_time > 0) {
        // The old clip is held at this moment for the whole fade; its time no longer runs.
        _fadingClip = _current->_clip;
        _fadingTime = _current->GetClipTime();
        _fadeLeft = entry->_clip->Mix;
    }
    _current = std::move(entry);
}

bool Track::IsMoving(float timeScale) const {
    if (!_current || timeScale * _current->TimeScale <= 0) {
        return false;
    }
    return _current->Loop || !_current->IsComplete() || !_waiting.empty() || _fadeLeft > 0;
}

Track::Progress Track::Advance(double seconds, float timeScale) {
    // Waiting entries imply a current one, as `Queue` starts the first directly. The switch uses
    // no time, so the answer has 0 seconds.
    if (!_waiting.empty() && _current->_time >= _waiting.front().StartsAt) {
        Start(std::move(_waiting.front().Entry));
        _waiting.erase(_waiting.begin());
        return {};
    }
    Progress progress{.Seconds = seconds};
    const double rate = _current ? std::min<double>(timeScale * _current->TimeScale, MaxTrackRate) : 0;
    if (rate > 0 && _current->Delay > 0) {
        // `Delay` runs at the entry's rate: 1 at rate 2 waits 0.5 s, and after 0.2 s of that 0.6
        // is left.
        const double wait = _current->Delay / rate;
        progress.Seconds = std::min(seconds, wait);
        _current->Delay = static_cast<float>((wait - progress.Seconds) * rate);
    } else if (rate > 0) {
        progress = AdvanceEntry(seconds, rate);
    }
    // The fade runs in unscaled seconds, whatever the rate.
    _fadeLeft = std::max(0.0f, _fadeLeft - static_cast<float>(progress.Seconds));
    return progress;
}

Track::Progress Track::AdvanceEntry(double seconds, double rate) {
    constexpr double Never = std::numeric_limits<double>::infinity();
    TrackEntry& entry = *_current;
    const double passStart = entry.GetPassStart();
    // An entry that does not loop and is already at its end has no further pass end, so it does
    // not complete twice.
    const double passEnd = entry._time < passStart + entry.End ? passStart + entry.End : Never;

    const std::vector<ClipEvent>& events = entry._clip->Events;
    const auto timeOf = [&](const ClipEvent& event) { return passStart + std::min(event.Time, entry.End); };
    // Looks strictly past the present time, so an event already reported is not found again. The
    // search needs events sorted by time; those beyond `End` count as lying at it.
    const auto nextEvent = std::ranges::upper_bound(events, entry._time, {}, timeOf);
    const double eventTime = nextEvent == events.end() ? Never : timeOf(*nextEvent);

    const double stop = std::min({passEnd, eventTime, _waiting.empty() ? Never : _waiting.front().StartsAt});
    const double secondsToStop = (stop - entry._time) / rate;
    // With `End` 2, an event at 0.5, time 0 and rate 2, one second would reach 2, so play stops at
    // 0.5 after 0.25 s.
    if (entry._time + seconds * rate < stop) {
        entry._time += seconds * rate;
        return {.Seconds = seconds};
    }
    // Assigned rather than summed, so that rounding cannot leave the time just short of the stop.
    entry._time = stop;
    return {.Seconds = std::min(seconds, secondsToStop),
            .Entry = _current,
            .Events = {nextEvent, std::ranges::upper_bound(events, stop, {}, timeOf)},
            .IsComplete = stop == passEnd};
}

Track::Look Track::GetLook() const {
    if (!_current) {
        return {};
    }
    return {.Entry = _current.get(), .ClipTime = _current->GetClipTime(), .FadeLeft = _fadeLeft};
}

void Track::Apply(std::span<PartPose> poses) const {
    if (!_current) {
        return;
    }
    const Clip& clip = *_current->_clip;
    if (_fadeLeft <= 0 || clip.Mix <= 0) {
        clip.Apply(_current->GetClipTime(), poses);
        return;
    }
    // Both clips must start from the same incoming poses, so the copy is taken before either is
    // applied.
    std::vector<PartPose> fading(poses.begin(), poses.end());
    _fadingClip->Apply(_fadingTime, fading);
    clip.Apply(_current->GetClipTime(), poses);
    for (size_t part = 0; part < poses.size(); ++part) {
        poses[part].MixWith(fading[part], _fadeLeft / clip.Mix);
    }
}

}  // namespace Engine
