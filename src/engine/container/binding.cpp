/*
 * Completes a container's objects and keeps the contracts under which they are found.
 */
#include "engine/container/binding.h"

#include <utility>

#include "engine/scene/composer.h"

namespace Engine {

void Binding::Finish() {
    // Without an object the flag stays unset, so a later call can still finish the binding. It is
    // set before the steps run, so a call made from within them returns at once.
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

void ContractList::RemoveOf(const Binding& binding) {
    for (auto& [type, contracts] : _byType) {
        std::erase_if(contracts, [&binding](const Contract& contract) { return contract.Source == &binding; });
    }
}

std::span<const Contract> ContractList::Of(TypeId type) const {
    const auto found = _byType.find(type);
    return found == _byType.end() ? std::span<const Contract>() : std::span<const Contract>(found->second);
}

}  // namespace Engine
