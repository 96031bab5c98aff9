/*
 * Checks that one needle found anywhere in the text is enough, that case matters and that an empty
 * list matches nothing.
 */
#include "core/serialization/array_extensions.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

TEST(ArrayExtensionsTest, ContainsAnyLooksForEachNeedle) {
    const std::vector<std::string> needles{"Wood", "Stone"};
    EXPECT_TRUE(ArrayExtensions::ContainsAny("3 Stone", needles));
    EXPECT_FALSE(ArrayExtensions::ContainsAny("3 stone", needles));
    EXPECT_FALSE(ArrayExtensions::ContainsAny("3 Stone", {}));
}

}  // namespace
}  // namespace Game
