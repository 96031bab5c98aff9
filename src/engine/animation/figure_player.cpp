/*
 * Runs a figure's tracks on the scaled clock and turns them into placed pictures. `Advance`,
 * called in the animation phase, moves the tracks and reports their events, but poses nothing.
 * Posing waits for `VisitPieces`, through which both drawing and measuring go. `Pose` notes what
 * it showed and `IsPoseStale` compares that with the present state, so an unchanged figure keeps
 * its places. `MakeReady` runs `Reset` on first use.
 */
#include "engine/animation/figure_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/figure.h"
#include "engine/base/console.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void FigurePlayer::DescribeFigure(Fields& fields) {
    fields("Figure", StartFigure);
    fields("Skin", StartSkin);
    fields("Clip", StartClip);
    fields("Loop", StartLoop);
    fields("TimeScale", TimeScale);
    fields("FlipX", FlipX);
    fields("FrameRate", FrameRate);
}

void FigurePlayer::StartAdvancing(Component& self) {
    Runtime::On(FramePhase::Animation).Add(&self, [this, &self] { Advance(self); });
}

void FigurePlayer::MakeReady() {
    if (!_isReady) {
        Reset();
    }
}

void FigurePlayer::Reset() {
    // Set before anything else, since `SetSkin` and `Play` below come back through `MakeReady`,
    // which would otherwise call `Reset` again without end.
    _isReady = true;
    _isPoseStale = true;
    _tracks.clear();
    // These point into the figure, so they go before the hold on it is dropped.
    _pictures.clear();
    _figure = nullptr;
    if (!StartFigure.Get()) {
        return;
    }
    _figure = StartFigure;
    // An empty name lays no skin over the parts, so there is an answer to dereference. These
    // pictures stay if `StartSkin` turns out to be unknown.
    _pictures = *_figure->Dress({});
    SetSkin(StartSkin);
    if (!StartClip.empty()) {
        Play(StartClip, StartLoop);
    }
}

const Asset<Figure>& FigurePlayer::GetFigure() {
    MakeReady();
    return _figure;
}

void FigurePlayer::SetSkin(std::string_view skin) {
    if (auto pictures = GetFigure() ? _figure->Dress(skin) : std::nullopt) {
        _pictures = std::move(*pictures);
        _isPoseStale = true;
    } else {
        Console::Error(Format("{0}: figure '{1}' has no skin '{2}'", Object().GetPath(), _figure.GetKey(), skin));
    }
}

bool FigurePlayer::HasClip(std::string_view clip) {
    return GetFigure() && _figure->FindClip(clip);
}

TrackHandle FigurePlayer::MakeEntry(std::string_view clip, bool loop) {
    // A new entry may take the place in memory of one that the last pose saw.
    _isPoseStale = true;
    if (HasClip(clip)) {
        return std::make_shared<TrackEntry>(_figure->FindClip(clip), loop);
    }
    Console::Error(Format("{0}: figure '{1}' has no clip '{2}'", Object().GetPath(), _figure.GetKey(), clip));
    // An entry with an empty clip, so that a caller can add listeners without a check. `Play` and
    // `Queue` put it on no track, so `Report` does not reach it.
    return std::make_shared<TrackEntry>(std::make_shared<Clip>(), loop);
}

Track& FigurePlayer::GetTrack(size_t index) {
    MakeReady();
    // Grows and does not shrink: asking for track 2 first makes tracks 0 and 1 as well. Growing
    // may move the tracks in memory, so a reference from here holds only until a higher index is
    // asked for.
    _tracks.resize(std::max(_tracks.size(), index + 1));
    return _tracks[index];
}

TrackHandle FigurePlayer::Play(std::string_view clip, bool loop, size_t track) {
    TrackHandle entry = MakeEntry(clip, loop);
    if (HasClip(clip)) {
        GetTrack(track).Set(entry);
    }
    return entry;
}

TrackHandle FigurePlayer::Queue(std::string_view clip, bool loop, float delay, size_t track) {
    TrackHandle entry = MakeEntry(clip, loop);
    if (HasClip(clip)) {
        GetTrack(track).Queue(entry, delay);
    }
    return entry;
}

TrackHandle FigurePlayer::GetCurrent(size_t track) {
    return GetTrack(track).GetCurrent();
}

std::string FigurePlayer::GetClipName() {
    const TrackHandle entry = GetCurrent();
    return entry ? entry->GetName() : std::string();
}

void FigurePlayer::ClearTracks() {
    MakeReady();
    _tracks.clear();
    _isPoseStale = true;
}

void FigurePlayer::Advance(const Component& self) {
    const auto isPresent = [&] { return !self.IsDestroyed() && self.Object().IsActiveInHierarchy(); };
    if (!isPresent()) {
        return;
    }
    MakeReady();
    // Time piles up between beats and is then played at once, so a low `FrameRate` poses less
    // often without slowing the clips. While the object is inactive nothing is added, so it goes
    // on from where it stopped.
    _heldSeconds += Time::Delta();
    if (IsPoseDue()) {
        const double seconds = std::exchange(_heldSeconds, 0);
        OnAdvancing.Invoke();
        // One track plays the whole span before the next begins, so reports of different tracks
        // are not merged by time.
        for (size_t track = 0; track < _tracks.size(); ++track) {
            // A listener may hide or reset the figure, so everything is looked at again after each report.
            for (double left = seconds; left > 0 && track < _tracks.size() && isPresent();) {
                // A step may use up less than `left`. The loop then goes on with the rest, so that
                // a long frame reports its steps one after another.
                const Track::Progress progress = _tracks[track].Advance(left, TimeScale);
                left -= progress.Seconds;
                Report(progress);
            }
        }
    }
    const auto isMoving = [this](const Track& track) { return track.IsMoving(TimeScale); };
    // With the clock stopped there is nothing to wait for, and `GetSecondsToNextPose` would divide
    // by zero.
    if (Time::GetScale() > 0 && std::ranges::any_of(_tracks, isMoving)) {
        Runtime::RequestFrame(GetSecondsToNextPose());
    }
}

bool FigurePlayer::IsPoseDue() {
    if (FrameRate <= 0) {
        return true;
    }
    // At 10 poses a second, clock times 2.31 and 2.39 both lie in beat 23, so only the first is
    // due; 2.41 lies in beat 24. The initial -1 makes the first call due.
    const double beat = std::floor(Time::Scaled() * FrameRate);
    return beat != std::exchange(_beat, beat);
}

double FigurePlayer::GetSecondsToNextPose() const {
    if (FrameRate <= 0) {
        return 0;
    }
    // Beat 23 at 10 a second ends at 2.4. From 2.31 that is 0.09 scaled seconds, or 0.18 real ones
    // when the clock runs at half speed.
    return std::max(0.0, ((_beat + 1) / FrameRate - Time::Scaled()) / Time::GetScale());
}

void FigurePlayer::Report(const Track::Progress& progress) {
    // Works from `progress` alone and not from the track, which a listener may replace or clear.
    // Events go out before the completion.
    for (const ClipEvent& event : progress.Events) {
        progress.Entry->OnEvent.Invoke(event.Name);
        OnEvent.Invoke(event.Name);
    }
    if (progress.IsComplete) {
        progress.Entry->OnComplete.Invoke();
        OnComplete.Invoke(progress.Entry);
    }
}

bool FigurePlayer::IsPoseStale() const {
    // The sizes are compared before the loop below, which uses one index for both lists.
    if (_isPoseStale || _posedFigure != _figure.Get() || _posedFlipX != FlipX || _posedLooks.size() != _tracks.size()) {
        return true;
    }
    for (size_t track = 0; track < _tracks.size(); ++track) {
        if (_tracks[track].GetLook() != _posedLooks[track]) {
            return true;
        }
    }
    return false;
}

void FigurePlayer::Pose() {
    const Figure& figure = *_figure;
    _poses.assign(figure.Parts.size(), {});
    _places.resize(figure.Parts.size());
    _posedLooks.clear();
    for (const Track& track : _tracks) {
        track.Apply(_poses);
        _posedLooks.push_back(track.GetLook());
    }
    _posedFigure = _figure.Get();
    _posedFlipX = FlipX;
    _isPoseStale = false;
    // The flip sits above the root parts, so the whole figure is mirrored about x = 0 of the art.
    const Affine root = Affine::From({}, 0, {FlipX ? -1.0f : 1.0f, 1});
    // A parent comes before its children here, so its place and alpha are final when they are
    // multiplied in. A parent at 0.5 with a child at 0.5 gives the child 0.25.
    for (const size_t index : figure.JointOrder) {
        const Figure::Part& part = figure.Parts[index];
        PartPose& pose = _poses[index];
        const Affine local = Affine::From(part.Position + Vector2{pose.X, pose.Y}, part.Turn + pose.Turn,
                                          part.Scale * Vector2{pose.ScaleX, pose.ScaleY});
        _places[index] = (part.Parent ? _places[*part.Parent] : root) * local;
        pose.Alpha *= part.Alpha * (part.Parent ? _poses[*part.Parent].Alpha : 1);
    }
}

void FigurePlayer::VisitPieces(const PieceVisitor& visit) {
    if (!GetFigure()) {
        return;
    }
    if (IsPoseStale()) {
        Pose();
    }
    for (size_t index = 0; index < _poses.size(); ++index) {
        const PartPose& pose = _poses[index];
        const Asset<Sprite>& picture = pose.Picture ? *pose.Picture : *_pictures[index];
        // A part without a picture is not visited, yet its children have already taken their
        // places from it.
        if (picture && pose.Alpha > 0) {
            visit(*picture, _places[index], Clamp01(pose.Alpha));
        }
    }
}

void FigurePlayer::DrawPose(DrawList& list, Affine artToWorld, Color color) {
    const Affine original = list.GetTransform();
    VisitPieces([&](const Sprite& sprite, const Affine& place, float alpha) {
        // Each piece starts again from `artToWorld`, so places do not add up; the list's own
        // transform is put back at the end.
        list.SetTransform(artToWorld * place);
        list.AddSprite(sprite, sprite.GetFrame(), color.WithAlpha(color.A * alpha));
    });
    list.SetTransform(original);
}

Rect FigurePlayer::MeasurePose() {
    std::optional<Rect> bounds;
    VisitPieces([&](const Sprite& sprite, const Affine& place, float) {
        const Rect piece = place.BoundsOf(sprite.GetFrame());
        // The first piece starts the bounds, so that they do not stretch to the origin when the
        // figure lies away from it. With nothing visible the answer is a default rectangle.
        bounds = bounds.value_or(piece).Including(piece.Min).Including(piece.Max);
    });
    return bounds.value_or(Rect{});
}

}  // namespace Engine
