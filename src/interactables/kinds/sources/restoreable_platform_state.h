#pragma once

#include "engine/animation/track_entry.h"
#include "interactables/kinds/sources/restoreable_state.h"

namespace Game {

/// A restorable source whose last stretch of restore is an animation, shown as visual step 2: the restore bar covers
/// only the time before it, and there are no progress steps.
class RestoreablePlatformState final : public RestoreableState {
public:
    Engine::FigurePlayer* RestoreableAnimation = nullptr;
    /// The animation that workers' work plays on the object.
    Engine::FigurePlayer* InteractAnimation = nullptr;
    bool IsPunchOnReady = true;

    void Describe(Fields& fields) override;
    void Init() override;
    void SetReady(bool isSilently) override;
    void SetRestore() override;

protected:
    void TickInternal() override;

private:
    /// Seconds that the restore animation lasts.
    float GetRestoreAnimationLength() const;

    Engine::TrackHandle _restoreableTrack;
};

}  // namespace Game
