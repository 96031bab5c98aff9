#include "engine/application/frame_meter.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/temporary_folder.h"

namespace Testing {

using namespace Engine;

namespace {

constexpr double SpanMilliseconds = 20;

// Spins on the meter's own clock, so that at least the asked time has passed by the same measure
// the meter uses.
void SpendMilliseconds(double milliseconds) {
    const FrameMeter::Clock::time_point start = FrameMeter::Clock::now();
    while (FrameMeter::MillisecondsSince(start) < milliseconds) {
    }
}

struct FrameLine {
    double Logic = 0;
    double StandIn = 0;
};

std::vector<FrameLine> ReadFrames(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::string line;
    // The first line holds no frame and is skipped.
    std::getline(stream, line);
    std::vector<FrameLine> frames;
    while (std::getline(stream, line)) {
        std::istringstream columns(line);
        FrameLine frame;
        double drawing = 0;
        int drawCalls = 0;
        // The two columns in between are read only to get to the last one.
        columns >> frame.Logic >> drawing >> drawCalls >> frame.StandIn;
        frames.push_back(frame);
    }
    return frames;
}

}  // namespace

TEST(FrameMeterTest, LeavesTheStandInsChoosingOutOfTheLogicOnce) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "frames.tsv";
    // Opened while the meter is off, a span stays out of the figures even when it closes while the meter is on.
    std::optional<FrameMeter::StandInSpan> beforeStart(std::in_place);
    FrameMeter::Start(file);
    SpendMilliseconds(SpanMilliseconds);
    beforeStart.reset();
    {
        // The spans close in reverse order, the inner one first, so the whole wait lies within
        // both.
        const FrameMeter::StandInSpan outer;
        const FrameMeter::StandInSpan inner;
        SpendMilliseconds(SpanMilliseconds);
    }
    constexpr double FrameMilliseconds = 100;
    // The length is told to the meter, not measured: with 20 milliseconds in spans, 80 are left as
    // logic.
    FrameMeter::NoteFrame(FrameMilliseconds);
    FrameMeter::NoteFrame(FrameMilliseconds);
    FrameMeter::Stop();

    const std::vector<FrameLine> frames = ReadFrames(file);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_GE(frames[0].StandIn, SpanMilliseconds);
    // Counting both spans, or the one opened before the start, would give at least 40.
    EXPECT_LT(frames[0].StandIn, 2 * SpanMilliseconds) << "the inner span counts with the outer one";
    EXPECT_NEAR(frames[0].Logic + frames[0].StandIn, FrameMilliseconds, 0.001);
    EXPECT_EQ(frames[1].StandIn, 0) << "each frame counts its own spans";
    EXPECT_EQ(frames[1].Logic, FrameMilliseconds);
}

}  // namespace Testing
