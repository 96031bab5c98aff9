#pragma once

#include "core/prelude.h"
#include "level/vocabulary/map_entity.h"

namespace Engine {
class Animator;
}

namespace Game {

/// Bubbles that rise from a pond or a puddle now and then, paused or not.
class Bubble final : public MapEntity {
public:
    struct Settings {
        /// The shortest and longest wait between two bursts, in seconds.
        float Time1 = 3;
        float Time2 = 8;
        /// The speed of the bubbles' animation.
        float Speed = 1;

        void Describe(Fields& fields);
    };

    /// The state of the animator that lets the bubbles rise.
    static constexpr std::string_view BurstState = "Bubbles";

    void Tick() override;
    float GetTimeout() const { return _timeout; }

    void Describe(Fields& fields) override;

protected:
    void Construct() override;

private:
    float DrawTimeout() const;

    Settings _settings;
    float _timeout = -1;

    Inject<Engine::Animator> _animator;
};

}  // namespace Game
