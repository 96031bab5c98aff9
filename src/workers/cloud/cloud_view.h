#pragma once

#include "workers/view/worker_view.h"

namespace Game {

/// The look of a cloud: one figure that always faces the player, whatever way the cloud goes, and is never mirrored.
class CloudView final : public WorkerView {
public:
    /// Recorded only: the one figure stays.
    void SetDirection(eDirection direction) override;
    eDirection GetDirection() const override { return _direction; }
    /// Shown, it faces the player again; its trail and its boost go with it.
    void SetVisibility(bool visible) override;

protected:
    void Construct() override;

private:
    eDirection _direction = eDirection::Bottom;
};

}  // namespace Game
