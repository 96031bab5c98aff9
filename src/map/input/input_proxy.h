#pragma once

#include "core/prelude.h"

namespace Game {

/// A collider that stands in for another object: a pick that lands here reports `Target`.
class InputProxy final : public Component {
public:
    SceneObject* Target = nullptr;

    void Describe(Fields& fields) override;
};

}  // namespace Game
