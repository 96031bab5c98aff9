#include "engine/device/device.h"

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

}  // namespace
}  // namespace Engine
