/*
 * Checks how a long log text is cut into pieces and how the pieces are then logged one by one. The
 * first two tests call the splitter directly with a character limit and a line limit. The last
 * sends a text through the settings' log callback and reads back the numbered headings.
 */
#include "ads/network/log_utility.h"

#include <numeric>

#include <gmock/gmock.h>

#include "tests/support/engine_test.h"

namespace Torvane {
namespace {

using namespace testing;

// Joins with newlines between the lines and none at the end, so Lines(3, "x") is "x\nx\nx".
std::string Lines(int count, const std::string& line) {
    std::string text;
    for (int index = 0; index < count; ++index) {
        text += (index ? "\n" : "") + line;
    }
    return text;
}

/// The characters of the pieces, newlines left out.
std::size_t Characters(const std::vector<std::string>& pieces) {
    return std::accumulate(pieces.begin(), pieces.end(), std::size_t{0}, [](std::size_t sum, const std::string& piece) {
        return sum + piece.size() - std::count(piece.begin(), piece.end(), '\n');
    });
}

/// Logging asks the engine which platform runs.
class LogUtilityTest : public Testing::EngineTest {};

TEST_F(LogUtilityTest, PiecesHoldAtMostTheLineLimitAndThePhoneLimitOfCharacters) {
    // 1000 one-character lines within the phone's 800 characters.
    const std::vector<std::string> pieces =
        LogUtility::Split(Lines(1000, "x"), LogUtility::PhoneLengthLimit, LogUtility::LineLimit);
    // The line limit decides here: 390 + 390 + 220 = 1000 lines, and 390 characters stay far below
    // 800.
    ASSERT_THAT(pieces, SizeIs(3));
    EXPECT_EQ(pieces[0], Lines(390, "x"));
    EXPECT_EQ(pieces[1], Lines(390, "x"));
    EXPECT_EQ(pieces[2], Lines(220, "x"));
}

TEST_F(LogUtilityTest, ALineLongerThanTheLimitIsCutAndEveryLaterLineIsStillLogged) {
    // The middle line is more than twice the limit, so it has to be cut inside, not only at
    // newlines.
    const std::string text = "head\n" + std::string(35000, 'a') + "\ntail";
    const std::vector<std::string> pieces = LogUtility::Split(text, LogUtility::LengthLimit, LogUtility::LineLimit);
    for (const std::string& piece : pieces) {
        EXPECT_LE(piece.size() - std::count(piece.begin(), piece.end(), '\n'), LogUtility::LengthLimit);
    }
    // The text has exactly two newlines, so 4 + 35000 + 4 = 35008 characters must come back. A
    // piece that drops or repeats text changes the sum.
    EXPECT_EQ(Characters(pieces), text.size() - 2);
    EXPECT_THAT(pieces.back(), EndsWith("tail"));
}

TEST_F(LogUtilityTest, EachPieceIsLoggedWithItsNumberAndTheCount) {
    std::vector<std::string> logged;
    const AdCommonSettings settings({}, {}, [&](LogType, const std::string& format, auto args) {
        logged.push_back(Engine::FormatList(format, args));
    });
    // 20000 characters make 15000 + 5000, so the count in the heading is known before the first
    // piece is logged.
    LogUtility(settings).LogWithoutTruncation(LogType::Log, "Request", std::string(20000, 'b'));
    ASSERT_THAT(logged, SizeIs(2));
    EXPECT_EQ(logged[0], "Request (1/2):\n" + std::string(15000, 'b'));
    EXPECT_EQ(logged[1], "Request (2/2):\n" + std::string(5000, 'b'));
}

}  // namespace
}  // namespace Torvane
