/*
 * These tests build a tree of timed steps and check its shape, its text form and its rules for
 * open steps. A runner from Run measures until it is destroyed, while Call measures one callable
 * and passes its result or exception on. Steps started inside an open one become its children. The
 * tree is shared static state, so the fixture clears it after each test, and Finish(true) hands it
 * over and empties it.
 */
#include "core/profiling/tree_benchmark.h"

#include <gmock/gmock.h>

#include "core/profiling/benchmark_writer.h"

namespace Tvn {
namespace {

using namespace testing;
using namespace std::chrono_literals;

class TreeBenchmarkTest : public Test {
protected:
    ~TreeBenchmarkTest() override { TreeBenchmark::Clear(); }
};

TEST_F(TreeBenchmarkTest, RepeatedCallsAtOnePlaceCollectInOneUnit) {
    {
        // The inner block ends this measurement before Finish(true), which throws while a step is
        // still open.
        const BenchmarkRunner level = TreeBenchmark::Run("level");
        for (int call = 0; call < 3; ++call) {
            EXPECT_EQ(TreeBenchmark::Call("load", [] { return 5; }), 5);
        }
        TreeBenchmark::Call("draw", [] {});
    }
    const std::shared_ptr<BenchmarkUnit> root = TreeBenchmark::Finish(true);

    ASSERT_EQ(root->Childs.size(), 2);
    EXPECT_EQ(root->Childs[0]->Calls.size(), 3);
    const std::vector<std::string> lines = [&] {
        std::vector<std::string> split;
        std::istringstream text(BenchmarkWriter(*root).Write());
        for (std::string line; std::getline(text, line);) {
            split.push_back(line);
        }
        return split;
    }();
    // Depth shows as the number of dashes. The three loads share one line with their count, two
    // durations and a total, while a single call has one duration.
    EXPECT_THAT(lines,
                ElementsAre(MatchesRegex(R"(- level: \[[0-9.]+ ms\])"),
                            MatchesRegex(R"(-- load \(x3\): \[[0-9.]+ ms\] - \[[0-9.]+ ms\], total: \[[0-9.]+ ms\])"),
                            StartsWith("-- draw: [")));
    // The first Finish(true) already took the tree, so nothing is left.
    EXPECT_EQ(TreeBenchmark::Finish(true), nullptr);
}

TEST_F(TreeBenchmarkTest, AnOpenMeasurementKeepsTheTree) {
    const BenchmarkRunner level = TreeBenchmark::Run("level");
    EXPECT_THROW(TreeBenchmark::Call("load", []() -> int { throw std::runtime_error("broken"); }), std::runtime_error);

    // The call that threw is still recorded, and Finish(false) returns the tree although "level"
    // is open.
    EXPECT_EQ(TreeBenchmark::Finish(false)->Childs.at(0)->Calls.size(), 1);
    // The message names "level" and not "load", so the exception did close the inner step.
    EXPECT_THAT([] { TreeBenchmark::Finish(true); },
                ThrowsMessage<std::logic_error>("Invalid usage: unfinished steps detected (last context: 'level')!"));
}

TEST_F(TreeBenchmarkTest, ALaterTopLevelMeasurementStaysApart) {
    TreeBenchmark::Call("first", [] {});
    TreeBenchmark::Call("second", [] {});

    const std::shared_ptr<BenchmarkUnit> root = TreeBenchmark::Finish(true);
    // The tree keeps its first root: "second" neither replaces it nor becomes its child.
    EXPECT_EQ(root->OperationName, "first");
    EXPECT_THAT(root->Childs, IsEmpty());
}

TEST_F(TreeBenchmarkTest, ClearingForgetsTheTreeButNotTheOpenMeasurements) {
    {
        const BenchmarkRunner level = TreeBenchmark::Run("level");
        const BenchmarkRunner load = TreeBenchmark::Run("load");
        // Both runners are still open here and end after the clear. They must close without
        // bringing the old tree back or leaving an open step that would disturb "next".
        TreeBenchmark::Clear();
    }

    EXPECT_EQ(TreeBenchmark::Finish(true), nullptr);
    TreeBenchmark::Call("next", [] {});
    EXPECT_EQ(TreeBenchmark::Finish(true)->OperationName, "next");
}

// A unit is used only when the duration is more than one of it, so exactly 1 s stays 1000.00 ms.
// The largest unit shows the whole duration with two decimals and the smaller ones the whole
// remainders: 2 min 3 s 40 ms is 123.04 s, or 2.05 min, then 3 sec 40 ms.
TEST(BenchmarkWriterTest, WritesDurationsInTheLargestUnitThatTheyExceed) {
    const struct {
        BenchmarkUnit::Duration Duration;
        const char* Expected;
    } cases[] = {
        {1s, "[1000.00 ms]"},
        {1500ms, "[1.50 sec 500 ms]"},
        {2min + 3s + 40ms, "[2.05 min 3 sec 40 ms]"},
        {1h + 30min + 5s + 7ms, "[1.50 hr 30 min 5 sec 7 ms]"},
        {250us, "[0.25 ms]"},
    };
    for (const auto& [duration, expected] : cases) {
        EXPECT_EQ(BenchmarkWriter::FormatDuration(duration), expected);
    }
}

}  // namespace
}  // namespace Tvn
