#pragma once

#include "engine/base/weak.h"
#include "engine/scene/scene_object.h"
#include "fx/player/i_position_provider.h"

namespace Game {

/// A position fixed when the effect starts.
class VectorPositionProvider final : public IPositionProvider {
public:
    explicit VectorPositionProvider(Engine::Vector3 position) : _position(position) {}

    Engine::Vector3 GetPosition() const override { return _position; }

private:
    Engine::Vector3 _position;
};

/// A position that its owner moves while the effect plays, such as the fill point of a bar.
class VectorPositionMovementProvider final : public IPositionProvider {
public:
    explicit VectorPositionMovementProvider(Engine::Vector3 position) : _position(position) {}

    Engine::Vector3 GetPosition() const override { return _position; }
    void SetPosition(Engine::Vector3 position) { _position = position; }

private:
    Engine::Vector3 _position;
};

/// Where a scene object is now. Once the object has gone, the effect stays where it last saw it.
class TransformPositionProvider final : public IPositionProvider {
public:
    explicit TransformPositionProvider(Engine::SceneObject& transform) : _transform(&transform) {}

    Engine::Vector3 GetPosition() const override {
        if (Engine::SceneObject* transform = _transform.Get(); transform && !transform->IsDestroyed()) {
            _lastPosition = transform->GetPosition();
        }
        return _lastPosition;
    }

private:
    Engine::Weak<Engine::SceneObject> _transform;
    mutable Engine::Vector3 _lastPosition;
};

/// Where a scene object is now, moved by a fixed offset: a trail a little ahead of a worker.
class TransformPositionWithOffsetProvider final : public IPositionProvider {
public:
    TransformPositionWithOffsetProvider(Engine::SceneObject& transform, Engine::Vector3 offset)
        : _transform(transform), _offset(offset) {}

    Engine::Vector3 GetPosition() const override { return _transform.GetPosition() + _offset; }

private:
    TransformPositionProvider _transform;
    Engine::Vector3 _offset;
};

}  // namespace Game
