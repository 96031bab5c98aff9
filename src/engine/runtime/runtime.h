#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <vector>

#include "engine/base/event.h"

namespace Engine {

class Clock;

/// The steps of one frame, in order.
enum class FramePhase {
    Input,      ///< Pointers and keys are read; the UI reacts.
    Network,    ///< Finished requests are answered.
    Loading,    ///< Assets and scenes arrive. No game code is on the stack.
    FixedStep,  ///< Runs once for every `Time::FixedStep` of scaled time, so possibly not at all.
    Update,     ///< Components start and update; containers tick.
    Routines,
    Tweens,
    Animation,  ///< Figures, animators and particles advance.
    LateUpdate,
    Layout,
    Audio,
    Cleanup,  ///< Objects marked for destruction are destroyed.
    Draw,     ///< Once a frame, after its last logic step.
    EndOfFrame,
};

/// What a run is given from outside.
struct RuntimeOptions {
    /// Where preferences, caches and downloads are kept.
    std::filesystem::path DataDirectory;
    /// The baked assets that ship with the program.
    std::filesystem::path AssetDirectory;
    /// No window and no sound device, and the clocks advance only with the frames, so that a run can be repeated.
    bool IsHeadless = true;
    std::uint64_t Seed = 1;
    int ScreenWidth = 1280;
    int ScreenHeight = 720;
};

/// One of the engine's machines, made on first use by `Runtime::Get` and kept until the runtime ends.
///
/// Its constructor signs up for the phases that it needs: `Runtime::On(FramePhase::Tweens).Add(this, &Tweener::Step)`.
class Subsystem : public Owner {};

/// One run of the engine: the frame and the subsystems. There is at most one at a time, on the main thread; a test
/// makes its own and so starts from nothing.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Announces the quitting, destroys the scenes, then ends the subsystems, the latest first.
    ~Runtime();

    /// Runs one frame that took `realSeconds`: at a high time scale as several logic steps, drawn once.
    void Step(double realSeconds);
    /// Runs one frame, unless the application is in the background: there only the clocks go on.
    void Advance(double realSeconds);

    static bool Exists() { return _current != nullptr; }
    static const RuntimeOptions& Options() { return Current()._options; }

    template <class T>
    static T& Get() {
        static const size_t slot = ReserveSlot();
        if (Subsystem* existing = Current().Find(slot)) {
            return static_cast<T&>(*existing);
        }
        return static_cast<T&>(Current().Keep(slot, std::make_unique<T>()));
    }

    static Event<>& On(FramePhase phase) { return Current()._phases.at(static_cast<size_t>(phase)); }

    /// True when the application goes to the background, false when it returns. Repeats are not announced.
    static Event<bool>& OnPause() { return Current()._onPause; }
    static Event<bool>& OnFocus() { return Current()._onFocus; }
    /// The run is ending; every object and service is still alive.
    static Event<>& OnQuitting() { return Current()._onQuitting; }
    /// After `OnQuitting`: the scenes are destroyed, and every subsystem is still alive.
    static Event<>& OnShutdown() { return Current()._onShutdown; }
    /// Upkeep that no frame needs done within it, after each frame once its picture is shown, where a windowed run
    /// would otherwise wait for the next: it makes no frame late while the frames leave time to spare.
    static Event<>& OnBetweenFrames() { return Current()._onBetweenFrames; }
    /// Whoever steps the frames calls it after each.
    void RunBetweenFrames() { _onBetweenFrames.Invoke(); }

    static void SetPaused(bool isPaused);
    static bool IsPaused() { return Current()._isPaused; }
    static void SetFocused(bool isFocused);

    // Rest. A windowed run draws a picture only when it differs from the last, and steps no frame while nothing
    // moves: it waits for input, for a frame that something asked for, or for `MaxRestSeconds`, whichever comes first.
    // A headless run never rests.

    /// At rest, the frames still come this often, for the game's own checks of the clock and of its state; what has a
    /// time of its own asks for its frame.
    static constexpr double MaxRestSeconds = 0.1;

    /// Asks for a frame within `seconds` of real time; 0 for the next one at the display's rate. What moves asks again
    /// in each frame: an ask holds until the next frame begins.
    static void RequestFrame(double seconds = 0);
    /// From any thread: ends a rest at once, for work that another thread has handed to the frames.
    static void Wake();
    /// How long whoever steps the frames may wait for input before the next: 0 when a frame is due now.
    static double GetRestSeconds();
    /// What ends a wait for input early, from any thread; null for none. It stays set until replaced.
    static void SetWaker(void (*waker)()) { _waker = waker; }

    /// Asks whoever steps the frames to stop after this one.
    static void RequestQuit() { Current()._isQuitRequested = true; }
    static bool IsQuitRequested() { return Current()._isQuitRequested; }

private:
    static Runtime& Current();
    /// One logic step: every phase in order, the drawing only when `isDrawn`.
    void RunPhases(Clock& clock, bool isDrawn);
    static size_t ReserveSlot();
    Subsystem* Find(size_t slot) const { return slot < _slots.size() ? _slots[slot] : nullptr; }
    Subsystem& Keep(size_t slot, std::unique_ptr<Subsystem> subsystem);

    static inline Runtime* _current = nullptr;
    static inline std::atomic<bool> _isWoken = false;
    static inline std::atomic<void (*)()> _waker = nullptr;

    RuntimeOptions _options;
    std::array<Event<>, static_cast<size_t>(FramePhase::EndOfFrame) + 1> _phases;
    Event<bool> _onPause;
    Event<bool> _onFocus;
    Event<> _onQuitting;
    Event<> _onShutdown;
    Event<> _onBetweenFrames;
    std::vector<Subsystem*> _slots;
    std::vector<std::unique_ptr<Subsystem>> _subsystems;
    bool _isPaused = false;
    bool _isFocused = true;
    bool _isQuitRequested = false;
    /// What has been asked for since the last step began: the next frame, or one at a time of `Time::Real`.
    bool _isNextFrameRequested = true;
    double _requestedFrameTime = std::numeric_limits<double>::infinity();
};

}  // namespace Engine
