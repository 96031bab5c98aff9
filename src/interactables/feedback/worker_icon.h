#pragma once

#include "core/prelude.h"

namespace Game {

struct IconStack;

/// One place in the row of a home's worker icons: a lit look while its worker is free and a dimmed one while it works.
class WorkerIcon final : public Component {
public:
    enum class EState { Disable, Enable };

    EState State = EState::Disable;

    void Describe(Fields& fields) override;

    void SetParametrs(Vector3 position, const IconStack& iconStack);
    void SetPosition(Vector3 position);
    void SetIcon(const IconStack& iconStack);

    void Enable();
    void Disable();
    /// Hides both looks; the state stays.
    void Unvisible();

private:
    SceneObject* _enable = nullptr;
    SceneObject* _disable = nullptr;
};

}  // namespace Game
