/*
 * Keeps the registered reader for the whole program, but the values it reads in a subsystem of the
 * running engine.
 */
#include "core/context/project_context_resolver.h"

#include "engine/runtime/runtime.h"

namespace Tvn {

namespace {

// A function-local static is ready even when a registration constant in another source file is
// constructed first.
ProjectContextResolver::Reader& RegisteredReader() {
    static ProjectContextResolver::Reader read = nullptr;
    return read;
}

struct ResolvedProjectContext final : Engine::Subsystem {
    ProjectContextValues Values = RegisteredReader() ? RegisteredReader()() : ProjectContextValues{};
};

}  // namespace

const ProjectContextValues& ProjectContextResolver::Get() {
    return Engine::Runtime::Get<ResolvedProjectContext>().Values;
}

void ProjectContextResolver::Register(Reader read) {
    if (!RegisteredReader()) {
        RegisteredReader() = read;
    }
}

}  // namespace Tvn
