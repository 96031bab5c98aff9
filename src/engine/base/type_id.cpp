/*
 * Demangles the name of a run-time type and drops its outermost namespace.
 */
#include "engine/base/type_id.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Engine {

std::string NameOf(const std::type_info& type) {
    // The demangler allocates with malloc, hence free; when it fails it returns null, and the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return std::string(Detail::WithoutOuterNamespace(name ? name.get() : type.name()));
}

}  // namespace Engine
