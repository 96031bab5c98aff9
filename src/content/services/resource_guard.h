#pragma once

#include "core/prelude.h"

namespace Game {

/// Keeps loaded assets through every scene switch: the release of unused assets before a scene loads leaves alone
/// whatever this holds. It lives, with its object, for the whole run.
class ResourceGuard final : public Component {
public:
    std::vector<AssetReference> ReferencedObjects;

    /// Once only, however often it is added.
    void AddReference(const AssetReference& obj);
    void RemoveReference(const AssetReference& obj);

    void OnCreate() override;
};

}  // namespace Game
