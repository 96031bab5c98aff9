#pragma once

#include <map>
#include <string>

#include "core/prelude.h"
#include "map/debug/debug_marks.h"

namespace Game {

/// Draws debugging marks into the level's world: labelled coloured points and free-standing labels, each under a key,
/// so that a caller can move or relabel the same mark again and again. The way-point search draws its labels with it.
/// Points and labels have separate keys. Only builds that are not for the stores bind it.
class VisualDebugManager final : public Service {
public:
    void DebugPoint(const std::string& index, Vector3 position, std::string label, Color color);
    void DebugLabel(const std::string& index, Vector3 position, std::string label);
    /// Returns every mark to its pool.
    void Clear();

private:
    Inject<DebugTextItem::Pool> _debugTextItemPool;
    Inject<Game::DebugPoint::Pool> _debugPointPool;
    std::map<std::string, DebugTextItem*> _labels;
    std::map<std::string, Game::DebugPoint*> _points;
};

}  // namespace Game
