#pragma once

#include <type_traits>

#include "engine/container/di_container.h"

namespace Game {

namespace Detail {

template <class T, class... Args>
void BindAITaskFactory(Engine::DiContainer& container, std::type_identity<Engine::Factory<T, Args...>> /*factory*/) {
    container.BindFactory<T, Args...>();
}

}  // namespace Detail

/// Binds the factory of one step kind, as a level object does for the steps of its own pipelines:
///
///     BindAITaskFactory<AIWaitWhileBusyTask>(container);
template <class Step>
void BindAITaskFactory(Engine::DiContainer& container) {
    Detail::BindAITaskFactory(container, std::type_identity<typename Step::Factory>{});
}

}  // namespace Game
