#include <cstdint>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/files.h"
#include "tests/support/process_mappings.h"
#include "tests/support/temporary_folder.h"

namespace Engine {
namespace {

/// The kilobytes of the mapping that holds `bytes` that are in this process's memory, or -1 without one.
std::int64_t ResidentKilobytes(std::string_view bytes) {
    for (const Testing::Mapping& mapping : Testing::ReadProcessMappings()) {
        if (mapping.Contains(bytes.data())) {
            return mapping.ResidentKilobytes;
        }
    }
    return -1;
}

TEST(MappedFileTest, ItsPagesLeaveMemoryAndComeBackFromTheFile) {
    const Testing::TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "bundle";
    const std::string text(1 << 20, 'a');
    std::ofstream(path, std::ios::binary) << text << "end";
    const MappedFile file(path);
    const std::string_view bytes = file.GetBytes();

    // Every page read.
    std::int64_t sum = 0;
    for (size_t offset = 0; offset < bytes.size(); offset += 4096) {
        sum += bytes[offset];
    }
    EXPECT_GT(ResidentKilobytes(bytes), 512);
    file.ReleasePages(bytes.substr(0, 4096 * 16));
    EXPECT_LE(ResidentKilobytes(bytes), 1024 + 4 - 64);
    // A part within one page, such as a short sound, takes its page along.
    const std::int64_t beforeSmallPart = ResidentKilobytes(bytes);
    file.ReleasePages(bytes.substr(4096 * 100 + 10, 100));
    EXPECT_LE(ResidentKilobytes(bytes), beforeSmallPart - 4);
    file.ReleaseAllPages();
    EXPECT_EQ(ResidentKilobytes(bytes), 0);

    EXPECT_EQ(bytes.substr(bytes.size() - 4), "aend");
    EXPECT_GT(sum, 0);
}

}  // namespace
}  // namespace Engine
