/*
 * Checks the conversions between LogType and text in both directions, and the replacement of
 * standard names by legacy ones. Failures are reported through the log, so the tests look at the
 * recorded errors as well as at the results.
 */
#include "core/enums/log_type_factory.h"

#include "tests/support/engine_test.h"

namespace Tvn {
namespace {

using namespace testing;

using LogTypeFactoryTest = Testing::EngineTest;

TEST_F(LogTypeFactoryTest, ReadsNamesInAnyCaseAndNumbers) {
    const struct {
        const char* Text;
        LogType Expected;
    } cases[] = {{"Warning", LogType::Warning}, {"warning", LogType::Warning}, {"3", LogType::Log}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(LogTypeFactory::Parse(text), expected) << text;
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // Starts as something other than Error, to show that a failed parse overwrites the variable
    // with the default.
    LogType type = LogType::Log;
    EXPECT_FALSE(LogTypeFactory::TryParse("Verbose", type));
    EXPECT_EQ(type, LogType::Error);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to convert 'Verbose' to LogType")));
    // The last argument silences the report. The errors were emptied by the TakeErrors above, so a
    // new one would show.
    EXPECT_FALSE(LogTypeFactory::TryParse("Verbose", type, LogType::Log, true));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(LogTypeFactoryTest, WritesTheStandardNames) {
    EXPECT_THAT(LogTypeFactory::GetNames(), ElementsAre("Error", "Assert", "Warning", "Log", "Exception"));
    EXPECT_EQ(ConvertToString(LogType::Warning), "Warning");

    // A value without a name is written as its number, and the log tells of it.
    EXPECT_EQ(ConvertToString(static_cast<LogType>(7)), "7");
    EXPECT_TRUE(HasLogged("Can't convert 7 to string!"));

    const auto types = LogTypeFactory::HashSet({LogType::Log, LogType::Log, LogType::Error});
    EXPECT_EQ(types.size(), 2);
}

TEST_F(LogTypeFactoryTest, LegacyNamesReplaceTheStandardOnesAndGapsAreReported) {
    std::vector<std::string> names{"Error", "Log", "Warning"};

    // Changes the names in place. The count mismatch is reported first but doesn't stop the
    // replacement, and Warning, which has no legacy name, keeps its own.
    EnumStringValuesFactory::ApplyLegacyNames("LogType", {{"Error", "err"}, {"Log", "msg"}}, names);

    EXPECT_THAT(names, ElementsAre("err", "msg", "Warning"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Invalid legacy enum names count for LogType: 2 != 3"),
                                          HasSubstr("legacy enum name Warning not found for type LogType")));
}

}  // namespace
}  // namespace Tvn
