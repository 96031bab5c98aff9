/*
 * Checks the device's identity, the links it opens, the language it derives from a locale and, on
 * Linux, the large pages behind the heap. The identity tests restart the engine with other
 * options. The heap test reads the mappings of its own process to see what the kernel has
 * recorded.
 */
#include "engine/device/device.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#if defined(__linux__)
#include <unistd.h>
#endif

#include "engine/device/resident_memory.h"
#include "tests/support/engine_test.h"
#include "tests/support/process_mappings.h"

namespace Engine {
namespace {

using DeviceTest = Testing::EngineTest;

TEST_F(DeviceTest, ANewIdFollowsFromTheSeedAndIsThenKept) {
    // Restarts the engine on the given data folder and seed. Reusing a folder shows what was kept
    // there, and a new folder shows how an id is made.
    const auto idOf = [this](const char* folder, std::uint64_t seed) {
        Options.DataDirectory = DataFolder.Path() / folder;
        Options.Seed = seed;
        Restart();
        return Device::GetId();
    };
    const std::string id = idOf("a", 1);
    // Folder a already holds an id, so the new seed changes nothing; the fresh folder b with the
    // first seed arrives at the same id.
    EXPECT_EQ(idOf("a", 2), id);
    EXPECT_EQ(idOf("b", 1), id);
    EXPECT_NE(idOf("c", 2), id);
    EXPECT_NE(Device::NewSecret(), Device::NewSecret());

    // Outside headless mode the seed no longer decides the id: seed 1 in a new folder gives
    // another one.
    Options.IsHeadless = false;
    EXPECT_NE(idOf("d", 1), id);
    EXPECT_GT(Device::Facts().MemoryMegabytes, 0);
    EXPECT_GT(Device::GetFreeBytes(), 0);
}

TEST_F(DeviceTest, OpensOnlyWebMailAndStoreLinks) {
    for (const char* url : {"https://example.org/a?b=$(c)", "mailto:help@example.org", "market://details?id=a"}) {
        EXPECT_TRUE(Device::OpenLink(url)) << url;
    }
    // Local paths, a text that looks like an option, a script, a line break within a link and an
    // empty text are refused.
    for (const char* url : {"file:///etc/passwd", "/bin/sh", "--help", "javascript:a()", "https://a\nb", ""}) {
        EXPECT_FALSE(Device::OpenLink(url)) << url;
    }
}

TEST(SystemLanguageTest, ReadsLocaleNames) {
    using enum SystemLanguage;
    // Of a list such as "de:en" the first entry counts. "fil" must not be taken for "fi" by its
    // first two letters.
    const std::pair<const char*, SystemLanguage> cases[] = {{"ru_RU.UTF-8", Russian},      {"de:en", German},
                                                            {"C.UTF-8", English},          {"zh_CN", ChineseSimplified},
                                                            {"zh_TW", ChineseTraditional}, {"fil_PH", Unknown}};
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
    }
}

#if defined(__linux__)
/// The pieces of the heap that grows with the program's break.
std::vector<Testing::Mapping> ReadHeapPieces() {
    std::vector<Testing::Mapping> pieces = Testing::ReadProcessMappings();
    std::erase_if(pieces, [](const Testing::Mapping& mapping) { return mapping.Name != "[heap]"; });
    return pieces;
}

// Reads the mappings anew on each call, because the heap may have grown since the last one.
bool IsInHeap(const void* block) {
    return std::ranges::any_of(ReadHeapPieces(),
                               [block](const Testing::Mapping& piece) { return piece.Contains(block); });
}

TEST(ResidentMemoryTest, AsksForLargePagesOverTheWholeHeapAsItGrows) {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    // The kernel puts the mode in force in brackets. If it is "never", the request cannot take
    // effect and the test is skipped.
    if (!std::getline(setting, modes) || modes.find("[never]") != std::string::npos) {
        GTEST_SKIP() << "the system has no large pages for a program's heap";
    }
    // Small blocks come from the heap, which grows by some megabytes each round. An allocator of the build's own, as
    // under the sanitizers, leaves it alone, and the test then moves the break itself.
    std::vector<std::unique_ptr<char[]>> blocks;
    // The second round shows that memory added after the first request is covered too. Blocks from
    // the first round are kept, so the allocator cannot simply hand them out again.
    for (int round = 0; round < 2; ++round) {
        for (int block = 0; block < 10'000; ++block) {
            blocks.push_back(std::make_unique<char[]>(1000));
        }
        if (!IsInHeap(blocks.back().get())) {
            constexpr std::intptr_t Growth = 4 << 20;
            // On failure sbrk returns -1 cast to a pointer, not null.
            ASSERT_NE(sbrk(Growth), reinterpret_cast<void*>(-1));
        }
        ResidentMemory::BackHeapWithLargePages();
        const std::vector<Testing::Mapping> pieces = ReadHeapPieces();
        ASSERT_FALSE(pieces.empty());
        for (const Testing::Mapping& piece : pieces) {
            // The kernel lists "hg" among the flags of a mapping for which large pages were
            // requested.
            EXPECT_NE(piece.Flags.find(" hg"), std::string::npos) << piece.Flags;
        }
    }
}
#endif

}  // namespace
}  // namespace Engine
