#pragma once

#include <concepts>

#include "core/context/project_context_resolver.h"

namespace Tvn {

/// Marks the project's one context: the class that answers the core library's few questions about the project.
class IProjectContext {
protected:
    ~IProjectContext() = default;
};

/// Names the project context, by one constant in its source file:
///
///     const Tvn::ProjectContextRegistration<GameContext> gameContextRegistration;
///
/// The context's static functions `Version`, `LogTags`, `Logger`, `EnumSettings`, `DeviceStorage` and `LogRoot` are
/// read on first use; one that it does not have is taken as none.
template <std::derived_from<IProjectContext> T>
struct ProjectContextRegistration {
    ProjectContextRegistration() { ProjectContextResolver::Register(&Read); }

    static ProjectContextValues Read() {
        ProjectContextValues values;
        if constexpr (requires { values.Version = T::Version(); }) {
            values.Version = T::Version();
        }
        if constexpr (requires { values.LogTags = T::LogTags(); }) {
            values.LogTags = T::LogTags();
        }
        if constexpr (requires { values.Logger = &T::Logger(); }) {
            values.Logger = &T::Logger();
        }
        if constexpr (requires { values.EnumSettings = &T::EnumSettings(); }) {
            values.EnumSettings = &T::EnumSettings();
        }
        if constexpr (requires { values.DeviceStorage = &T::DeviceStorage(); }) {
            values.DeviceStorage = &T::DeviceStorage();
        }
        if constexpr (requires { values.LogRoot = T::LogRoot; }) {
            values.LogRoot = T::LogRoot;
        }
        return values;
    }
};

}  // namespace Tvn
