/*
 * Parses, reduces, compares and prints amounts of a resource. Two stacks affect each other only
 * within one kind: removal ignores a stack of another kind, and ordering calls the pair unordered.
 */
#include "level/vocabulary/resource_stack.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"

namespace Game {

std::optional<ResourceStack> ResourceStack::TryParse(std::string_view text) {
    const std::vector<std::string> words = Split(text, ' ');
    if (words.size() != 2) {
        return std::nullopt;
    }
    const std::optional<int> count = ParseInt(words[0]);
    const std::optional<EResourceType> type = ParseEnum<EResourceType>(words[1]);
    return count && type ? std::optional(ResourceStack{*count, *type}) : std::nullopt;
}

void ResourceStack::Describe(Fields& fields) {
    fields("ResourceCount", ResourceCount);
    fields("ResourceType", ResourceType);
}

void ResourceStack::RemoveResource(const ResourceStack& other) {
    if (ResourceType == other.ResourceType) {
        // Taking 8 from 5 leaves 0, not -3.
        ResourceCount = std::max(ResourceCount - other.ResourceCount, 0);
    }
}

std::partial_ordering ResourceStack::operator<=>(const ResourceStack& other) const {
    if (ResourceType != other.ResourceType) {
        // Both < and > are then false, so sort only stacks of one kind.
        return std::partial_ordering::unordered;
    }
    return ResourceCount <=> other.ResourceCount;
}

std::string ResourceStack::ToString() const {
    // Food and Flour share an initial, so 3 of either prints as "3f".
    return Format("{0}{1}", ResourceCount, ToLower(EnumName(ResourceType)).front());
}

}  // namespace Game
