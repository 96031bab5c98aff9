/*
 * Tests the reading of command line options, both into a filled structure and into errors. An
 * error's text begins with the option as it was typed, so the user can see which one is meant.
 */
#include "engine/application/command_line.h"

#include <gmock/gmock.h>

namespace Testing {

using namespace Engine;

TEST(CommandLineTest, ReadsEveryOption) {
    // A value may follow as its own argument or after an equals sign. A lone dash is a value too,
    // not an option.
    const char* arguments[] = {"--data-dir", "saves", "--settings=qa", "--server", "none", "--size", "800x600",
                               "--seed",     "7",     "--headless",    "--script", "-"};
    const CommandLine options = CommandLine::Parse(arguments);

    EXPECT_EQ(std::tie(options.DataDirectory, options.Settings, options.Server, options.Script),
              std::tuple("saves", "qa", "none", "-"));
    EXPECT_EQ(std::tie(options.Width, options.Height, options.Seed, options.IsHeadless),
              std::tuple(800, 600, 7u, true));
}

TEST(CommandLineTest, SaysWhatIsWrongWithAnOption) {
    // An option where a value should be counts as a missing value, while -1 is taken as the value
    // and then refused. A width of zero is refused like a malformed size.
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"--fast"}, "--fast: unknown option"},
        {{"--script"}, "--script: expected FILE|-"},
        {{"--data-dir", "--headless"}, "--data-dir: expected DIR"},
        {{"--headless=no"}, "--headless: expected no value"},
        {{"--size", "800"}, "--size 800: expected WIDTHxHEIGHT"},
        {{"--size", "0x600"}, "--size 0x600: expected WIDTHxHEIGHT"},
        {{"--seed", "-1"}, "--seed -1: expected a whole number"},
        {{"--server", "ftp://host"}, "--server ftp://host: expected an http"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_THAT([&] { CommandLine::Parse(arguments); },
                    testing::ThrowsMessage<UsageError>(testing::StartsWith(message)));
    }
}

}  // namespace Testing
