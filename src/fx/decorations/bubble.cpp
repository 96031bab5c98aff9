/*
 * Counts a random wait down in Tick, starts the burst state when it runs out, and draws the next
 * wait. Construct draws the first one, so no burst comes on the first tick while `Time1` is above
 * zero.
 */
#include "fx/decorations/bubble.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"

namespace Game {

void Bubble::Settings::Describe(Fields& fields) {
    fields("Time1", Time1);
    fields("Time2", Time2);
    fields("Speed", Speed);
}

void Bubble::Describe(Fields& fields) {
    MapEntity::Describe(fields);
    fields("_settings", _settings);
}

void Bubble::Construct() {
    MapEntity::Construct();
    _animator->Speed = _settings.Speed;
    _timeout = DrawTimeout();
}

void Bubble::Tick() {
    // Tested before the subtraction: a wait of 3 with ticks of 0.5 reaches 0 on the sixth tick and
    // bursts on the seventh.
    if (_timeout <= 0) {
        _animator->Play(BurstState);
        _timeout = DrawTimeout();
        return;
    }
    _timeout -= Time::Delta();
}

float Bubble::DrawTimeout() const {
    return Random::Range(_settings.Time1, _settings.Time2);
}

const ComponentType<Bubble> bubbleType;

}  // namespace Game
