#pragma once

#include <map>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/tween/tween_path.h"
#include "interactables/framework/state_controller.h"

namespace Game {

class AudioManager;
class IButton;
class InfinityButtonController;
struct GamePauseChangedSignal;
struct GameStateChangedSignal;

/// A carousel that carries level objects, its children, round a closed ring of points in its own space. Only the
/// child at the front point, point 0, can be worked: it stands on its way point and takes taps, the others are off
/// the graph and ignore taps. Each report of one of its buttons turns the ring one step, so that the next child
/// comes to the front; the first turn brings them from half a step behind onto the ring. The children come to the
/// front in the designer's order. It takes no bonus.
class RotationController : public StateController {
public:
    /// Must not be empty.
    std::vector<InfinityButtonController*> Buttons;
    /// The carried objects; must not be empty.
    std::vector<StateController*> ChildrenControllers;
    /// The ellipse that the ring was laid out on; the game reads only `Points` and `PointsCount`.
    float RadiusX = 1;
    float RadiusY = 1;
    Vector3 Offset;
    Vector3 Position;
    /// Ring points for wrapping indices: the length of `Points`.
    int PointsCount = 30;
    /// The ring in the carousel's own space; point 0 is the front.
    std::vector<Vector3> Points;

    void Describe(Fields& fields) override;
    void Initialize() override;
    bool IsAvailableBonus() const override { return false; }

    /// The ring's points for the indices after `startIndex` up to `endIndex`, each wrapped once into the ring.
    std::vector<Vector3> GetPath(int startIndex, int endIndex) const;
    int GetRingIndex(const StateController& child) const;
    bool IsTurning() const;

    virtual void Click(IButton& button);

protected:
    /// Places the children half a step behind their ring indices.
    virtual void InitializeInternal();
    virtual void OnGamePauseChanged(const GamePauseChangedSignal& signal);

    /// Every child off the graph and deaf to taps; with `cancel`, their tasks are taken back too.
    void DetachChildren(bool cancel);
    /// The current state's `Interaction` sound, cut after `seconds`.
    void PlayTurnSound(float seconds);
    /// Along the ring points in `seconds`, keeping its depth; `arrived` runs at the end.
    void MoveChild(StateController& child, std::vector<Vector3> path, float seconds, Engine::PathShape shape,
                   std::function<void()> arrived);
    /// It stands on its way point again and takes taps; with `recalculate`, on the sub-level where it now stands.
    void MakeWorkable(StateController& child, bool recalculate);
    /// The index reduced once into the ring.
    int Wrap(int index) const;
    /// Within a hair of the front point.
    bool IsAtFront(int index) const;
    float GetInteractionTime() const;
    /// Children are placed `_step` divided by this behind their indices.
    void PlaceChildren(int behind);

    int _step = 0;
    bool _isFirstInteraction = true;
    std::map<StateController*, Engine::Tween> _sequence;
    std::map<StateController*, int> _statePointDictionary;

private:
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    Inject<AudioManager> _audioManager;
};

}  // namespace Game
