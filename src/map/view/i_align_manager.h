#pragma once

namespace Game {

class IAlignableEntity;

/// Keeps the map's depth order. An entity registers when it initialises and unregisters when it is destroyed; moving
/// ones are aligned again at the end of each frame in which they moved, static ones only once.
class IAlignManager {
public:
    virtual ~IAlignManager() = default;

    /// Aligns the entity at once.
    virtual void Register(IAlignableEntity& entity) = 0;
    virtual void Unregister(IAlignableEntity& entity) = 0;
    /// Aligns it at once, as after a change of its virtual layer.
    virtual void Realign(IAlignableEntity& entity) = 0;
};

}  // namespace Game
