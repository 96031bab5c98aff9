#include "engine/device/device.h"

#include <chrono>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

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

/// The kilobytes in memory of the code of the program and its libraries, from the kernel's account of its mappings.
std::int64_t ReadResidentCode() {
    std::ifstream maps("/proc/self/smaps");
    std::int64_t kilobytes = 0;
    bool isCode = false;
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string first, second;
        fields >> first >> second;
        if (first == "Rss:" && isCode) {
            kilobytes += std::stoll(second);
        } else if (first.find('-') != std::string::npos && first.back() != ':') {
            std::string offset, device, inode, path;
            fields >> offset >> device >> inode >> path;
            isCode = second == "r-xp" && path.starts_with('/');
        }
    }
    return kilobytes;
}

TEST_F(DeviceTest, LetsGoOfTheCodeThatIsNotRunningAndRunsOn) {
    const std::int64_t before = ReadResidentCode();
    ResidentMemory::ReleaseIdleCode();
    // A thread of its own goes through the mappings.
    std::int64_t after = before;
    for (int tries = 0; tries < 100 && after >= before / 2; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        after = ReadResidentCode();
    }
    EXPECT_LT(after, before / 2) << before << " kB before";
    // What is let go comes back from its files as it runs.
    Restart();
    EXPECT_FALSE(Device::GetId().empty());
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

}  // namespace
}  // namespace Engine
