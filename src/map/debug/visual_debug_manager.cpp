/*
 * Draws keyed debug marks from two pools: a new key spawns a mark, and a known key updates the one
 * it has.
 */
#include "map/debug/visual_debug_manager.h"

namespace Game {

void VisualDebugManager::DebugPoint(const std::string& index, Vector3 position, std::string label, Color color) {
    // Indexing adds a null entry for a new key, and the reference lets the spawned mark be stored
    // straight into the map.
    Game::DebugPoint*& point = _points[index];
    if (point == nullptr) {
        point = &_debugPointPool->Spawn();
    }
    point->SetPosition(position);
    point->SetText(std::move(label));
    point->SetColor(color);
}

void VisualDebugManager::DebugLabel(const std::string& index, Vector3 position, std::string label) {
    DebugTextItem*& item = _labels[index];
    if (item == nullptr) {
        item = &_debugTextItemPool->Spawn();
    }
    item->SetPosition(position);
    item->SetText(std::move(label));
}

void VisualDebugManager::Clear() {
    for (const auto& [key, item] : _labels) {
        _debugTextItemPool->Despawn(*item);
    }
    for (const auto& [key, point] : _points) {
        _debugPointPool->Despawn(*point);
    }
    // Emptied after the marks are returned, so that old keys spawn anew.
    _labels.clear();
    _points.clear();
}

}  // namespace Game
