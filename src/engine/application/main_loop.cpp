/*
 * Builds the runtime, then either a window or a headless clock, and steps frames until something
 * asks to quit. With a script, each pass of the loop first asks FeedScript whether a frame is due,
 * so commands and frames take turns on one thread.
 */
#include "engine/application/main_loop.h"

#include <random>

#include "engine/application/application.h"
#include "engine/application/frame_meter.h"
#include "engine/application/headless_clock.h"
#include "engine/script/script_line.h"
#include "engine/script/script_runner.h"
#include "engine/storage/data_directory.h"

namespace Engine {

namespace {

/// How soon a headless run that waits for a line of script notices a signal.
constexpr int ScriptWaitMilliseconds = 100;

/// A headless frame: time stands still while it is worked on.
constexpr double HeadlessFrameSeconds = 1.0 / 60;

// Without a seed option a headless run always gets 1 and so repeats itself, while a run with a
// window gets a random seed.
RuntimeOptions ToRuntimeOptions(const Application& application, const CommandLine& options) {
    return {
        .DataDirectory =
            options.DataDirectory.empty() ? DataDirectory::GetDefault(application.Name) : options.DataDirectory,
        .AssetDirectory = application.AssetDirectory,
        .IsHeadless = options.IsHeadless,
        .Seed = options.Seed.value_or(options.IsHeadless ? 1 : std::random_device()()),
        .ScreenWidth = options.Width,
        .ScreenHeight = options.Height,
    };
}

}  // namespace

MainLoop::MainLoop(const Application& application, const CommandLine& options)
    : _runtime(ToRuntimeOptions(application, options)) {
    if (!options.Script.empty()) {
        _script.emplace(options.Script);
    }
    DataDirectory::Open();
    if (options.IsHeadless) {
        Runtime::Get<HeadlessClock>();
    } else {
        // Made after the runtime but declared before it, so the runtime is destroyed first, while
        // the window's context still exists.
        _window.emplace(application.Title, options.Width, options.Height);
    }
}

void MainLoop::Run() {
    // One frame runs before the first line of script is read.
    RunFrame();
    while (!Runtime::IsQuitRequested() && !_signals.HasArrived()) {
        if (!_script || FeedScript()) {
            RunFrame();
        }
    }
}

void MainLoop::RunFrame() {
    double seconds = HeadlessFrameSeconds;
    if (_window) {
        seconds = _window->WaitForFrame(Runtime::GetRestSeconds());
        // Polled after the wait, so the frame sees input that arrived during it.
        _window->PollEvents();
    }
    if (FrameMeter::IsOn()) {
        // The clock starts after the wait and the polling, so neither counts as part of the frame.
        const FrameMeter::Clock::time_point start = FrameMeter::Clock::now();
        _runtime.Advance(seconds);
        FrameMeter::NoteFrame(FrameMeter::MillisecondsSince(start));
    } else {
        _runtime.Advance(seconds);
    }
    _runtime.RunBetweenFrames();
}

bool MainLoop::FeedScript() {
    ScriptRunner& runner = Runtime::Get<ScriptRunner>();
    // A command that takes several frames gets them here; its failure is looked at only once it is
    // over.
    if (runner.IsBusy()) {
        return true;
    }
    if (runner.GetFailure()) {
        throw ScriptError(_script->DescribeLine() + ": " + *runner.GetFailure());
    }
    // With a window the read does not wait, so frames go on between lines. Without one it gives up
    // after 100 ms, and Run checks for a signal before trying again.
    if (const std::optional<std::string> line = _script->ReadLine(_window ? 0 : ScriptWaitMilliseconds)) {
        runner.Begin(*line);
        // No frame yet: the next pass runs one if the command is still busy, or else goes straight
        // on to the next line.
        return false;
    }
    if (_script->HasEnded()) {
        Runtime::RequestQuit();
        return false;
    }
    // Headless time stands still until the next line, so the run does not depend on how fast the script is written.
    return _window.has_value();
}

}  // namespace Engine
