#include "engine/container/binding.h"

#include <utility>

#include "engine/scene/composer.h"

namespace Engine {

void Binding::Finish() {
    if (!Object || std::exchange(IsFinished, true)) {
        return;
    }
    if (NewTree) {
        Composer::BringToLife(*NewTree, *Container);
    } else if (Injected) {
        Injected->RunConstruct();
    }
    if (NewComponent) {
        Composer::Wake(*NewComponent);
    }
}

}  // namespace Engine
