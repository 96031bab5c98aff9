#include "engine/container/inject.h"

#include "engine/container/di_container.h"

namespace Engine {

void Dependency::Wire(DiContainer& container, const Injectable& consumer) {
    const Resolution found = container.Obtain({_type, _id, &consumer}, _isOptional);
    _value = found.Value;
    _source = found.Source;
}

void Dependency::BeforeConstruct() {
    if (_source) {
        _source->Finish();
    }
}

void* Dependency::ThrowMissing() const {
    throw ContainerError(std::string(_type->Name) + " is used, but was not injected");
}

void DependencyList::Wire(DiContainer& container, const Injectable& consumer) {
    for (const Resolution& found : container.ObtainAll({_type, _id, &consumer})) {
        Append(found.Value);
        _sources.push_back(found.Source);
    }
}

void DependencyList::BeforeConstruct() {
    for (Binding* source : _sources) {
        source->Finish();
    }
}

}  // namespace Engine
