#pragma once

#include <functional>
#include <string_view>

#include "engine/animation/track.h"
#include "engine/math/color.h"

namespace Engine {

class Component;
class DrawList;
class Fields;
class SceneObject;
struct Figure;

/// Plays a figure's clips. In the world it is a `FigureRenderer` and in the UI a `FigureGraphic`; link to this class
/// and either will do.
///
///     FigureRenderer: {Figure: props/chest, Skin: gold, Clip: closed}
///
///     _chest->Play("opening")->OnComplete.Add(this, &ChestState::GiveReward);
///     _chest->Queue("open", true);
///
/// It advances with the scaled clock while its object is active, whether or not it is enabled or seen. Nothing is
/// skipped in a long frame, and the parts are posed only to be drawn, and again only when what they show has changed
/// since: a figure that holds still, or waits for its beat, keeps its last pose. It gets ready by itself on first use.
class FigurePlayer {
public:
    // What `Reset` starts from. They are the fields `Figure`, `Skin`, `Clip` and `Loop` of a template.
    Asset<Figure> StartFigure;
    std::string StartSkin;
    std::string StartClip;
    bool StartLoop = true;

    /// 0 freezes the figure.
    float TimeScale = 1;
    bool FlipX = false;
    /// Poses a second, for a slow decoration that looks as smooth with fewer and so costs fewer frames; 0 poses it in
    /// every frame, as anything in play is. All figures of a rate pose on the same beats of the clock, so that together
    /// they ask for no more frames than one.
    float FrameRate = 0;

    /// For every entry, after the entry's own listeners. These outlast `Reset`.
    Event<TrackHandle> OnComplete;
    Event<std::string> OnEvent;
    /// Each time just before it advances: each frame, or each pose at its `FrameRate`.
    Event<> OnAdvancing;

    virtual ~FigurePlayer() = default;

    virtual SceneObject& Object() const = 0;

    /// Drops all entries and starts anew from the four fields above.
    void Reset();
    /// Empty when it has none.
    const Asset<Figure>& GetFigure();
    /// A name, or several joined by '+'. An unknown one is logged and changes nothing.
    void SetSkin(std::string_view skin);
    bool HasClip(std::string_view clip);

    /// Replaces what the track plays and has queued; higher tracks lie over lower ones. An unknown clip is logged and
    /// changes nothing. The answer is never empty.
    TrackHandle Play(std::string_view clip, bool loop = false, size_t track = 0);
    /// Plays the clip when the entry ahead of it ends its pass. A negative `delay` starts it that much earlier, and a
    /// positive one that long after the start of the entry ahead.
    TrackHandle Queue(std::string_view clip, bool loop = false, float delay = 0, size_t track = 0);
    /// Empty when the track plays nothing. An entry that has completed stays until it is replaced.
    TrackHandle GetCurrent(size_t track = 0);
    /// The clip on track 0, or nothing.
    std::string GetClipName();
    /// Returns the figure to its rest pose.
    void ClearTracks();

    using PieceVisitor = std::function<void(const Sprite& sprite, const Affine& place, float alpha)>;

    /// Poses the figure and visits its pictures from back to front, placed in pixels of the art.
    void VisitPieces(const PieceVisitor& visit);

protected:
    void DescribeFigure(Fields& fields);
    void StartAdvancing(Component& self);
    void DrawPose(DrawList& list, Affine artToWorld, Color color);
    /// In pixels of the art.
    Rect MeasurePose();

private:
    void MakeReady();
    TrackHandle MakeEntry(std::string_view clip, bool loop);
    Track& GetTrack(size_t index);
    void Advance(const Component& self);
    /// Whether a beat of its `FrameRate` began since it last posed.
    bool IsPoseDue();
    /// Real seconds until the next pose: 0 for the next frame.
    double GetSecondsToNextPose() const;
    void Report(const Track::Progress& progress);
    /// Whether the tracks, the skin or the flip changed since the parts were last posed.
    bool IsPoseStale() const;
    /// Lays the tracks over the rest pose and places each part.
    void Pose();

    bool _isReady = false;
    Asset<Figure> _figure;
    std::vector<const Asset<Sprite>*> _pictures;
    std::vector<Track> _tracks;
    std::vector<PartPose> _poses;
    std::vector<Affine> _places;
    /// What the tracks showed, the figure and the flip, when the parts were last posed.
    std::vector<Track::Look> _posedLooks;
    const Figure* _posedFigure = nullptr;
    bool _posedFlipX = false;
    /// Set by whatever changes the pose other than the tracks' time: a new entry, skin or figure.
    bool _isPoseStale = true;
    /// Scaled seconds not yet played while it waits for its beat.
    double _heldSeconds = 0;
    /// The beat of its `FrameRate` at which it last posed.
    double _beat = -1;
};

}  // namespace Engine
