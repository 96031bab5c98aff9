#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "level/vocabulary/level_enums.h"
#include "map/view/i_align_manager.h"

namespace Game {

/// Sets the depth of every map entity from its height on the map and its virtual layer: lower on the map is drawn in
/// front, and one layer up outweighs any height difference under `LayerSize`. Moving entities are aligned again at
/// the end of each frame in which they moved.
class AlignManager final : public Service, public IAlignManager, public ILateTickable {
public:
    static constexpr float LayerSize = 20.0f;

    void Register(IAlignableEntity& entity) override;
    void Unregister(IAlignableEntity& entity) override;
    void Realign(IAlignableEntity& entity) override;

    void LateTick() override;

    /// The depth of an entity at that height on that layer.
    static float DepthOf(float y, EVirtualLayer layer);

private:
    struct Listed {
        IAlignableEntity* Entity;
        /// Where it stood when it was last aligned; any other position means that it moved.
        Vector3 AlignedPosition;
    };

    /// Aligns it and answers where it now stands.
    static Vector3 Align(IAlignableEntity& entity);
    Listed* FindListed(const IAlignableEntity& entity);

    std::vector<Listed> _alignableEntities;
};

}  // namespace Game
