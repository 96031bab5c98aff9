/*
 * Sends a creature across the map again and again, with a random wait before each flight. Tick
 * drives two states: Stay counts `_currentTime` down, then Fly picks the end points, places and
 * turns the object, and StepFlight moves it until it arrives and Stay begins anew. While
 * decorations are frozen neither the wait nor the flight advances.
 */
#include "fx/decorations/pterodactyl.h"

#include <cmath>
#include <numbers>

#include "engine/animation/figure_player.h"
#include "engine/data/fields.h"
#include "engine/math/codecs.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/decorations/decoration_pause.h"

namespace Game {

namespace {

Vector3 OnBorder(Vector3 first, Vector3 second) {
    // Picks a point on the straight line between the two ends: a share of 0.25 lies three quarters
    // of the way from `first` to `second`.
    const float share = Random::Value();
    return first * share + second * (1 - share);
}

}  // namespace

void Pterodactyl::Settings::Describe(Fields& fields) {
    fields("Time1", Time1);
    fields("Time2", Time2);
    fields("LeftBorder1", LeftBorder1);
    fields("LeftBorder2", LeftBorder2);
    fields("RightBorder1", RightBorder1);
    fields("RightBorder2", RightBorder2);
}

void Pterodactyl::Describe(Fields& fields) {
    MapEntity::Describe(fields);
    fields("Direction", Direction);
    fields("Setting", Setting);
    fields("Speed", Speed);
}

void Pterodactyl::Construct() {
    MapEntity::Construct();
    _skeletonAnimation->FlipX = Direction == EDirection::Right;
}

void Pterodactyl::OnCreate() {
    MapEntity::OnCreate();
    // It begins with a wait, so the object stays where it was placed until the first flight.
    Stay();
}

void Pterodactyl::Tick() {
    if (IsDecorationFrozen(*_gameManager, *_gamePauseManager)) {
        return;
    }
    MapEntity::Tick();
    if (_state == EState::Stay) {
        _currentTime -= Time::Delta();
        if (_currentTime < 0) {
            Fly();
        }
        return;
    }
    StepFlight();
}

void Pterodactyl::Stay() {
    _currentTime = Random::Range(Setting.Time1, Setting.Time2);
    _state = EState::Stay;
}

void Pterodactyl::Fly() {
    const Vector3 left = OnBorder(Setting.LeftBorder1, Setting.LeftBorder2);
    const Vector3 right = OnBorder(Setting.RightBorder1, Setting.RightBorder2);
    _startPosition = Direction == EDirection::Left ? right : left;
    _targetPosition = Direction == EDirection::Left ? left : right;
    // Jumps straight to the starting border; movement begins on the next tick, as Tick returns
    // after calling Fly.
    Object().SetPosition(_startPosition);
    _state = EState::Fly;
    // Its right-hand side leads when it flies right; a creature flying left is drawn facing left already.
    const Vector3 way = _targetPosition - _startPosition;
    // Flying left along (-10, 1) gives the heading (10, -1), a tilt of about -6 degrees; the
    // unreversed way would give about 174 and turn the figure upside down.
    const Vector3 heading = Direction == EDirection::Right ? way : way * -1;
    Object().SetRotation(std::atan2(heading.Y, heading.X) * 180 / std::numbers::pi_v<float>);
}

void Pterodactyl::StepFlight() {
    const Vector3 position = Object().GetPosition();
    const float dx = _targetPosition.X - position.X;
    const float dy = _targetPosition.Y - position.Y;
    const float distance = std::hypot(dx, dy);
    const float step = Speed * Time::Delta();
    // Landing exactly on the target prevents overshooting, and with a `Speed` of zero or more it
    // also keeps a zero distance out of the division below.
    if (distance <= step) {
        Object().SetPosition({_targetPosition.X, _targetPosition.Y, position.Z});
    } else {
        // With an offset of (3, 4) the distance is 5, so a step of 1 moves the object by (0.6,
        // 0.8). Z is left alone, and the arrival test ignores it too.
        Object().SetPosition({position.X + dx / distance * step, position.Y + dy / distance * step, position.Z});
    }
    const Vector3 now = Object().GetPosition();
    if (std::hypot(_targetPosition.X - now.X, _targetPosition.Y - now.Y) < Epsilon) {
        Stay();
    }
}

const ComponentType<Pterodactyl> pterodactylType;

}  // namespace Game
