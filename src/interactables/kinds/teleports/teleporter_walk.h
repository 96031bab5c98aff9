#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "interactables/kinds/teleports/teleporter_part.h"

namespace Engine {
class SceneObject;
struct Vector3;
}  // namespace Engine

namespace Game {

class IPathGraph;
class WorkerFacade;

/// What both kinds of teleporter share: their own way points with a mouth on each, and the place of every worker
/// that walks through them. A worker steps in from outside, vanishes at the mouth, walks the tunnel hidden, and shows
/// again where it steps out.
class TeleporterWalk {
public:
    /// How much faster an instant teleporter's hidden walk runs.
    static constexpr float InstantSpeed = 150;

    /// Takes the way points that the object stands on in the level data, frees them so that the object blocks no path
    /// through them, and makes a mouth on each: its inner side is the neighbour on the way to another of them.
    void Build(IPathGraph& graph, Engine::SceneObject& object, ITeleport& parent, bool isInstant);
    const std::vector<WayPoint*>& GetWayPoints() const { return _wayPoints; }
    bool IsOwn(const WayPoint* point) const;
    /// The objects of `candidates` nearest to each mouth, in the order of the mouths; on equal distances the first.
    std::vector<size_t> NearestOf(const std::vector<Engine::SceneObject*>& candidates) const;
    TeleporterPart& GetMouth(size_t index) { return *_mouths[index]; }
    void ToggleAttachment(IPathGraph& graph, Engine::SceneObject& object, bool attach) const;

    /// One step of a worker on a mouth. `start` and `finish` play the effects of going in and coming out; `isEager`
    /// is the map object's way, which plays the start at every inner point as well, and the finish at an outer point.
    void Pass(IAIFacade& worker, TeleporterPart::State place, const std::function<void()>& start,
              const std::function<void()>& finish, bool isEager);

private:
    enum class EState { Outer, Enter, Inner };

    static bool HasTunnelSpeed(const WorkerFacade& worker);
    void Hide(IAIFacade& worker);
    void Show(IAIFacade& worker);

    std::vector<WayPoint*> _wayPoints;
    std::vector<std::unique_ptr<TeleporterPart>> _mouths;
    std::map<const IAIFacade*, EState> _teleport;
    bool _isInstant = false;
};

}  // namespace Game
