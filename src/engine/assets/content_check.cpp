/*
 * Keeps a list of checks for each type, in a static map that is ready whenever a constant
 * registers one, and runs them in the order they were added until one throws.
 */
#include "engine/assets/content_check.h"

#include <map>
#include <vector>

namespace Engine::ContentChecks {
namespace {

auto& GetChecksOf(TypeId type) {
    static std::map<TypeId, std::vector<std::function<void(const void*)>>> checks;
    // A type without checks gets an empty list here, so Run does nothing for it.
    return checks[type];
}

}  // namespace

void Add(TypeId type, std::function<void(const void*)> check) {
    GetChecksOf(type).push_back(std::move(check));
}

void Run(TypeId type, const void* subject) {
    for (const auto& check : GetChecksOf(type)) {
        check(subject);
    }
}

}  // namespace Engine::ContentChecks
