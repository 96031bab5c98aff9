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

namespace Engine {
namespace {

using DeviceTest = Testing::EngineTest;

TEST_F(DeviceTest, ANewIdFollowsFromTheSeedAndIsThenKept) {
    const auto idOf = [this](const char* folder, std::uint64_t seed) {
        Options.DataDirectory = DataFolder.Path() / folder;
        Options.Seed = seed;
        Restart();
        return Device::GetId();
    };
    const std::string id = idOf("a", 1);
    EXPECT_EQ(idOf("a", 2), id);
    EXPECT_EQ(idOf("b", 1), id);
    EXPECT_NE(idOf("c", 2), id);
    EXPECT_NE(Device::NewSecret(), Device::NewSecret());

    Options.IsHeadless = false;
    EXPECT_NE(idOf("d", 1), id);
    EXPECT_GT(Device::Facts().MemoryMegabytes, 0);
    EXPECT_GT(Device::GetFreeBytes(), 0);
}

TEST_F(DeviceTest, OpensOnlyWebMailAndStoreLinks) {
    for (const char* url : {"https://example.org/a?b=$(c)", "mailto:help@example.org", "market://details?id=a"}) {
        EXPECT_TRUE(Device::OpenLink(url)) << url;
    }
    for (const char* url : {"file:///etc/passwd", "/bin/sh", "--help", "javascript:a()", "https://a\nb", ""}) {
        EXPECT_FALSE(Device::OpenLink(url)) << url;
    }
}

TEST(SystemLanguageTest, ReadsLocaleNames) {
    using enum SystemLanguage;
    const std::pair<const char*, SystemLanguage> cases[] = {{"ru_RU.UTF-8", Russian},      {"de:en", German},
                                                            {"C.UTF-8", English},          {"zh_CN", ChineseSimplified},
                                                            {"zh_TW", ChineseTraditional}, {"fil_PH", Unknown}};
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
    }
}

#if defined(__linux__)
/// A piece of the heap that grows with the program's break, from the system's account of the process's memory.
struct HeapPiece {
    std::uintptr_t Begin = 0;
    std::uintptr_t End = 0;
    std::string Flags;
};

std::vector<HeapPiece> ReadHeapPieces() {
    std::ifstream maps("/proc/self/smaps");
    std::vector<HeapPiece> pieces;
    bool isHeap = false;
    for (std::string line; std::getline(maps, line);) {
        // A piece begins with its range of addresses; the lines of its figures begin with their names.
        const std::string first = line.substr(0, line.find(' '));
        if (first.find('-') != std::string::npos && !first.ends_with(':')) {
            isHeap = line.ends_with("[heap]");
            if (isHeap) {
                const size_t dash = first.find('-');
                pieces.push_back({.Begin = std::stoull(first.substr(0, dash), nullptr, 16),
                                  .End = std::stoull(first.substr(dash + 1), nullptr, 16)});
            }
        } else if (isHeap && line.starts_with("VmFlags:")) {
            pieces.back().Flags = line;
        }
    }
    return pieces;
}

bool IsInHeap(const void* block, const std::vector<HeapPiece>& pieces) {
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    return std::ranges::any_of(
        pieces, [address](const HeapPiece& piece) { return piece.Begin <= address && address < piece.End; });
}

TEST(ResidentMemoryTest, AsksForLargePagesOverTheWholeHeapAsItGrows) {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    if (!std::getline(setting, modes) || modes.find("[never]") != std::string::npos) {
        GTEST_SKIP() << "the system has no large pages for a program's heap";
    }
    // Small blocks come from the heap, which grows by some megabytes each round. An allocator of the build's own, as
    // under the sanitizers, leaves it alone, and the test then moves the break itself.
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int round = 0; round < 2; ++round) {
        for (int block = 0; block < 10'000; ++block) {
            blocks.push_back(std::make_unique<char[]>(1000));
        }
        if (!IsInHeap(blocks.back().get(), ReadHeapPieces())) {
            constexpr std::intptr_t Growth = 4 << 20;
            ASSERT_NE(sbrk(Growth), reinterpret_cast<void*>(-1));
        }
        ResidentMemory::BackHeapWithLargePages();
        const std::vector<HeapPiece> pieces = ReadHeapPieces();
        ASSERT_FALSE(pieces.empty());
        for (const HeapPiece& piece : pieces) {
            EXPECT_NE(piece.Flags.find(" hg"), std::string::npos) << piece.Flags;
        }
    }
}
#endif

}  // namespace
}  // namespace Engine
