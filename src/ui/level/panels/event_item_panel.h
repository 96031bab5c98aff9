#pragma once

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Game {

class EventLevelHandler;
class EventManager;
class IUIIconLocator;

/// The items of a collect event picked up on this level, as the win and the pause windows show them: the item's icon
/// on the child "Icon" and "+{0}" on the child "Count". The panel shows only while a collect event runs and has been
/// set up on the level.
struct EventItemPanel {
    static void Refresh(Engine::SceneObject& panel, const EventManager& eventManager,
                        const EventLevelHandler& eventLevelHandler, IUIIconLocator& iconLocator);
};

}  // namespace Game
