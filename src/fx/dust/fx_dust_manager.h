#pragma once

#include <map>

#include "core/prelude.h"
#include "fx/dust/fx_dust.h"

namespace Game {

/// Dust behind level objects while they are rebuilt: one cloud an object, from `Show` until `Hide`. A second `Show`
/// keeps the cloud that is there, and a `Hide` without one does nothing.
class FXDustManager final : public Service, public IDisposable {
public:
    /// How far behind the object, in depth, the dust stands.
    static constexpr float Behind = 10;

    void Show(SceneObject& go);
    void Hide(const SceneObject& go);

    bool HasDust(const SceneObject& go) const { return _fxDusts.contains(&go); }

    void Dispose() override;

private:
    std::map<const SceneObject*, FXDust*> _fxDusts;

    Inject<FXDust::Pool> _dustPool;
};

}  // namespace Game
