#pragma once

#include "scripting/actions/wait/wait_for_object_action.h"

namespace Game {

class IResourceManager;

/// Waits until the stock covers what the object costs now.
///
///     - WaitResourcesForObject: {TargetObject: ../Objects/stump}
class WaitResourcesForObject final : public WaitForObjectAction {
public:
    void SetOption(DiContainer& container) override;
    void Dispose() override;

protected:
    bool IsWaitable(const SceneObject& target) const override;
    bool IsReady(const SceneObject* target) const override;

private:
    IResourceManager* _resourceManager = nullptr;
};

}  // namespace Game
