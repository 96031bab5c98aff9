/*
 * Lends one pooled dust cloud to each object, keyed by the object's address, so an object must be
 * hidden before it is destroyed.
 */
#include "fx/dust/fx_dust_manager.h"

#include "engine/scene/scene_object.h"

namespace Game {

void FXDustManager::Show(SceneObject& go) {
    if (HasDust(go)) {
        return;
    }
    _fxDusts[&go] = &_dustPool->Spawn(go.GetPosition() + Vector3(0, 0, Behind));
}

void FXDustManager::Hide(const SceneObject& go) {
    const auto found = _fxDusts.find(&go);
    if (found == _fxDusts.end()) {
        return;
    }
    FXDust* dust = found->second;
    _fxDusts.erase(found);
    _dustPool->Despawn(*dust);
}

void FXDustManager::Dispose() {
    // The map is emptied before the clouds go back, so HasDust is already false meanwhile.
    for (const auto& [go, dust] : std::exchange(_fxDusts, {})) {
        _dustPool->Despawn(*dust);
    }
}

}  // namespace Game
