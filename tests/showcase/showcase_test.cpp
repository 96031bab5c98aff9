/*
 * Starts the built showcase and the game as child processes and judges them from outside, by exit
 * code, output, screenshots and dumps of the scene. Commands reach a running program through a
 * script on its standard input, or a script file given as an option. Each test has its own
 * temporary folder for data, scripts and pictures. Runs that must not affect one another get
 * separate data folders inside it, while runs that should continue one another share one.
 */
#include <csignal>
#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/data/format.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"
#include "engine/graphics/textures/bitmap.h"
#include "tests/support/virtual_display.h"

namespace Testing {

using namespace Engine;
using testing::HasSubstr;

namespace {

/// Runs the real programs, as a player or CI would.
class ShowcaseTest : public testing::Test {
protected:
    std::vector<std::string> Command(std::string_view options, std::string_view data = "data") const {
        // Options are split at spaces, so no single value may contain one. The program and its
        // data folder are put in front, which leaves room for a later --data-dir among the
        // options.
        std::vector<std::string> command = Split(options, ' ', SplitMode::SkipEmpty);
        command.insert(command.begin(), {BuiltProgram("showcase"), "--data-dir", PathOf(data)});
        return command;
    }

    std::string PathOf(std::string_view name) const { return _folder.Path() / name; }

    std::string Read(std::string_view name) const {
        // A file that cannot be opened reads as an empty string.
        std::ifstream file(PathOf(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// The rectangle of an object as the running program dumps it.
    Json FindRect(ChildProcess& program, std::string_view tail) const {
        // The dump is written anew on every call, so the rectangle is the current one even after
        // the window has changed size.
        EXPECT_TRUE(program.Play("dump " + PathOf("now.json"))) << program.GetOutput();
        const Json dump = Json::Parse(Read("now.json"));
        for (const Json& object : dump.Items()) {
            // Callers pass the tail with its slash, such as "/Celebrate", so that a longer name
            // with the same ending does not match. The first match wins, and with none the result
            // is an empty value.
            if (object["path"].AsString().ends_with(tail)) {
                return object["rect"];
            }
        }
        return {};
    }

    /// The share of the rectangle's pixels that differ clearly between two screenshots of one size.
    double CompareShots(std::string_view first, std::string_view second, const Json& rect) const {
        const std::optional<Bitmap> one = Bitmap::Decode(Read(first));
        const std::optional<Bitmap> other = Bitmap::Decode(Read(second));
        if (!one || !other || one->Width != other->Width || one->Height != other->Height) {
            // Pictures that cannot be decoded, or that differ in size, count as wholly different.
            return 1;
        }
        int differing = 0;
        const int left = rect["x"].AsInt();
        const int top = rect["y"].AsInt();
        for (int y = top; y < top + rect["height"].AsInt(); ++y) {
            for (int x = left; x < left + rect["width"].AsInt(); ++x) {
                const Pixel a = one->At(x, y);
                const Pixel b = other->At(x, y);
                // A pixel counts when its three channel differences add up to more than 24: 8 + 8
                // + 8 is still the same, 9 + 8 + 8 is not. This forgives slight differences in
                // smoothing.
                differing += std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B) > 24;
            }
        }
        return static_cast<double>(differing) / (rect["width"].AsInt() * rect["height"].AsInt());
    }

    static std::int64_t ReadLoggedTime(const ChildProcess& program, std::string_view label) {
        // Reads the number that follows the label's first appearance and stops at the end of the
        // digits. If the label was never printed, at(1) throws.
        return std::stoll(Split(program.GetOutput(), label).at(1));
    }

private:
    TemporaryFolder _folder;
};

}  // namespace

TEST_F(ShowcaseTest, TheSameSeedGivesTheSameRun) {
    // Every run has a data folder of its own, so nothing saved carries over and the seed is the
    // one setting that differs. The confetti is set off before the shot, so the picture includes
    // particles.
    for (const auto& [run, seed] : {std::pair{"first", 5}, {"again", 5}, {"other", 6}}) {
        ChildProcess program(Command(Format("--headless --size 640x360 --seed {0} --script -", seed), run));
        program.Write(Format("wait 1\ntap Celebrate\nwait 0.5\nshot {0}.png\ndump {0}.json", PathOf(run)));
        ASSERT_EQ(program.Finish(), 0) << program.GetOutput();
        EXPECT_THAT(program.GetOutput(), HasSubstr("Celebrating"));
    }
    EXPECT_EQ(Read("first.json"), Read("again.json"));
    // Compared inside EXPECT_TRUE, so a mismatch does not print whole image files into the log.
    EXPECT_TRUE(Read("first.png") == Read("again.png"));
    EXPECT_FALSE(Read("first.png") == Read("other.png"));
    EXPECT_THAT(Read("first.json"), testing::AllOf(HasSubstr("Добро пожаловать"), HasSubstr("欢迎")));
}

TEST_F(ShowcaseTest, AFailingLineEndsTheRunInOrderWithItsNumberAndReason) {
    std::ofstream(PathOf("script")) << "wait 0.1\r\n\r\ntap Nothing\r\ntap Celebrate\r\n";
    ChildProcess program(Command("--headless --script " + PathOf("script")));

    EXPECT_EQ(program.Finish(), 1);
    EXPECT_THAT(program.GetOutput(), testing::EndsWith("script:3: tap Nothing: no such object is visible\n"));
    // The quit handler still runs after the failure, while the line after the failing one does
    // not.
    EXPECT_THAT(program.GetOutput(), testing::AllOf(HasSubstr("Quitting"), testing::Not(HasSubstr("Celebrating"))));
}

TEST_F(ShowcaseTest, TheGameRefusesToStartInOneLine) {
    ChildProcess holder(Command("--headless --script -", "held"));
    // The holder has to be up before the cases run, so that its data folder is already taken. Its
    // script stays open, which keeps it running throughout.
    ASSERT_TRUE(holder.WaitForOutput("Started"));

    // A folder that another run holds is waited for a while first, and the wait is told.
    const std::string waiting = "Waiting for the game that ran before to let go of the data folder " + PathOf("held");
    // A bad option exits with 2, a start that fails with 1. The third case ends up with two
    // --data-dir options, and the message it expects names the later one.
    const std::tuple<std::string, int, std::vector<std::string>> cases[] = {
        {"--size huge", 2, {"--size huge: expected"}},
        {"--headless --script missing.txt", 1, {"cannot read the script missing.txt"}},
        {"--headless --data-dir " + PathOf("held"),
         1,
         {waiting, "already running with the data folder " + PathOf("held")}},
        {"--seed 1", 1, {"there is no display"}},
    };
    for (const auto& [options, exitCode, reasons] : cases) {
        std::vector<std::string> command = Command(options);
        // Reuses the showcase's command line but swaps in the game itself. The display variables
        // are removed, so the last case finds no display even on a desktop machine.
        command.front() = BuiltProgram("brassvale");
        command.insert(command.begin(), {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"});
        ChildProcess game(command);
        EXPECT_EQ(game.Finish(), exitCode) << options;
        std::vector<testing::Matcher<std::string>> lines;
        for (const std::string& reason : reasons) {
            lines.push_back(HasSubstr(reason));
        }
        // The output ends with a line break, so splitting it leaves an empty last piece. Matching
        // the whole list also rules out extra lines.
        lines.emplace_back("");
        EXPECT_THAT(Split(game.GetOutput(), '\n'), testing::ElementsAreArray(lines));
    }
}

TEST_F(ShowcaseTest, SignalsQuitInOrderAndTheHeadlessClockGoesOnEvenAfterAKill) {
    std::optional<std::int64_t> lastEnd;
    // The kill sits in the middle, so that the SIGINT run after it shows whether the clock
    // survived. All three runs share one data folder, through which the time carries over.
    for (const int signal : {SIGTERM, SIGKILL, SIGINT}) {
        ChildProcess program(Command("--headless --script -"));
        ASSERT_TRUE(program.Play("wait 0.48")) << program.GetOutput();
        program.Signal(signal);

        // A killed program is reported as 128 plus the signal number, 137 for SIGKILL. The other
        // two signals end in an orderly quit with 0.
        EXPECT_EQ(program.Wait(), signal == SIGKILL ? 128 + SIGKILL : 0);
        EXPECT_EQ(Contains(program.GetOutput(), "Quitting"), signal != SIGKILL);
        const std::int64_t start = ReadLoggedTime(program, "Started at ");
        // The first run has nothing before it and is compared with itself. After that, a run must
        // start exactly 500 ms after the previous start: one that began at 1000 is followed by one
        // at 1500.
        EXPECT_EQ(start, lastEnd.value_or(start));
        lastEnd = start + 500;
    }
}

TEST_F(ShowcaseTest, ARealClickPressesTheButtonInAResizedWindow) {
    const VirtualDisplay display;
    ChildProcess program(display.Wrap(Command("--size 960x540 --script -")));
    const Json before = FindRect(program, "/Celebrate");

    // Moving the window to 0, 0 makes its coordinates those of the screen, so the rectangle from
    // the dump can be used for the pointer below.
    ASSERT_TRUE(display.Operate("search --name Brassvale windowmove 0 0 windowsize --sync 800 600 windowfocus"));
    Json rect = before;
    // The program may notice the new size only some frames later, so the button's rectangle is
    // polled until it changes, at most 50 times.
    for (int attempt = 0; rect == before && attempt < 50; ++attempt) {
        ASSERT_TRUE(program.Play("wait 0.1"));
        rect = FindRect(program, "/Celebrate");
    }
    // Aims at the middle of the button, in its place after the resize.
    const int x = rect["x"].AsInt() + rect["width"].AsInt() / 2;
    const int y = rect["y"].AsInt() + rect["height"].AsInt() / 2;
    ASSERT_TRUE(display.Operate(Format("mousemove {0} {1} click 1", x, y)));
    EXPECT_TRUE(program.WaitForOutput("Celebrating")) << program.GetOutput();

    // The real window draws the text of three scripts as a headless run of the same size does. The button differs,
    // since the pointer rests on it.
    ASSERT_TRUE(program.Play("shot " + PathOf("window.png")));
    // The windowed program is still running and holds its data folder, so the headless one gets
    // another.
    ChildProcess headless(Command("--headless --size 800x600 --script -", "headless"));
    headless.Write("shot " + PathOf("headless.png"));
    ASSERT_EQ(headless.Finish(), 0) << headless.GetOutput();
    for (const char* row : {"/Title", "/Latin", "/Cyrillic", "/Cjk"}) {
        // Less than one pixel in a hundred of a row may differ clearly.
        EXPECT_LT(CompareShots("window.png", "headless.png", FindRect(program, row)), 0.01) << row;
    }

    // Escape makes the showcase ask for a quit, so exit code 0 also shows that real key presses
    // arrive.
    ASSERT_TRUE(display.Operate("key Escape"));
    EXPECT_EQ(program.Wait(30), 0) << program.GetOutput();
}

}  // namespace Testing
