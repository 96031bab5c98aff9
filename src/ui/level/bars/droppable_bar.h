#pragma once

#include "ui/level/bars/canvas_holder_pool.h"
#include "ui/level/bars/generic_bar.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Game {

class BaseState;
class UIButton2022;

/// The bar of a producer that workers are dragged into: the batch fills beside the count of workers inside, and the
/// button takes the last of them out and sends it to the producer's spawn point.
class DroppableBar : public GenericBar {
public:
    static constexpr std::string_view HolderName = "DroppableBar";
    using Pool = CanvasHolderPool<DroppableBar, BaseState*>;

    void Describe(Fields& fields) override;
    void Construct() override;
    void OnSpawn(BaseState* target);
    void OnDespawn();

    void SetWorkerCount(int count);
    /// What the button does for the object that the bar stands over.
    virtual void Cancel(BaseState& target);

private:
    Engine::Text* _count = nullptr;
    UIButton2022* _button = nullptr;
};

/// The bar of a job that workers pile up on. Its button sends one of several workers away at any time, but the only
/// worker only while less than half of the job is done.
class SeveralWorkerBar final : public DroppableBar {
public:
    using Pool = CanvasHolderPool<SeveralWorkerBar, BaseState*>;

    void Cancel(BaseState& target) override;
};

}  // namespace Game
