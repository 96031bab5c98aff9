/*
 * Builds three lines of performance text from the profiler's figures, and installs the template
 * that carries them. The profiler's update rewrites the text, while the mode signal and the hide
 * call switch the object on and off. The two meet in the update, which does nothing for an
 * inactive object.
 */
#include "devtools/overlays/ui_fps_counter.h"

#include "devtools/mode/dev_mode_signals.h"
#include "devtools/profiler/profiler_manager.h"
#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/data/numbers.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"

namespace Game {

namespace {

// The "#" is written here, so the colour fields must hold the digits alone.
constexpr const char* ColoredValue = "<color=#{0}>{1}</color>";
constexpr const char* ColoredTime = "<color=#{0}>{1:0.0}</color>";

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Rounded(float value) {
    return static_cast<int>(Engine::RoundHalfToEven(value));
}

}  // namespace

void UIFpsCounter::Describe(Fields& fields) {
    fields("FpsText", _fpsText);
    fields("TimeText", _timeText);
    fields("MemoryText", _memoryText);
    fields("RedColor", _redColor);
    fields("YellowColor", _yellowColor);
    fields("GreenColor", _greenColor);
}

void UIFpsCounter::Construct() {
    // The update uses all three texts without checking them, so a missing one has to stop
    // construction.
    if (_fpsText == nullptr || _timeText == nullptr || _memoryText == nullptr) {
        throw std::invalid_argument("UIFpsCounter needs its FpsText, TimeText and MemoryText");
    }
    _profilerManager->onProfilerUpdated.Add(this, &UIFpsCounter::OnProfilerUpdated);
    // The counter starts hidden and does not ask for the current mode; it waits for the next
    // signal or hide call.
    Object().SetActive(false);
    _signalBus->Subscribe(this, &UIFpsCounter::OnDevModeChanged);
}

void UIFpsCounter::OnDevModeChanged(const DevModeChangedSignal& signal) {
    Object().SetActive(signal.Flag);
}

void UIFpsCounter::OnDevHideUI(bool hide) {
    Object().SetActive(!hide);
}

const std::string& UIFpsCounter::GetFpsColor(int fps) const {
    if (fps < 26) {
        return _redColor;
    }
    return fps < 36 ? _yellowColor : _greenColor;
}

// The scale runs opposite to the frame-rate one, as a low time is the good result.
const std::string& UIFpsCounter::GetTimeColor(float milliseconds) const {
    if (milliseconds < 20) {
        return _greenColor;
    }
    return milliseconds < 35 ? _yellowColor : _redColor;
}

void UIFpsCounter::OnProfilerUpdated() {
    // The profiler's event still arrives while the object is hidden, so the formatting is skipped.
    // After being shown again, the readout keeps its old text until the next update.
    if (!Object().IsActiveSelf()) {
        return;
    }
    _fpsText->SetText(FpsLine());
    _timeText->SetText(TimeLine());
    _memoryText->SetText(Format("Memory (mb): {0}r/{1}a/{2}m", ProfilerManager::GetMemoryReserved(),
                                ProfilerManager::GetMemoryAllocated(), ProfilerManager::GetMemoryMono()));
}

std::string UIFpsCounter::FpsLine() const {
    std::string line = "Fps: ";
    // Rounding comes before the colour is chosen, so number and colour agree: 25.6 becomes 26 and
    // is yellow, not red. Rates of 24, 30 and 60 read "24/30/60" in red, yellow and green.
    const int values[] = {Rounded(ProfilerManager::MinFPS), Rounded(ProfilerManager::FPS),
                          Rounded(ProfilerManager::MaxFPS)};
    for (std::size_t index = 0; index < std::size(values); ++index) {
        line += index > 0 ? "/" : "";
        line += Format(ColoredValue, GetFpsColor(values[index]), values[index]);
    }
    return line;
}

std::string UIFpsCounter::TimeLine() const {
    // The time of the current frame alone, turned from seconds into milliseconds: 0.0167 becomes
    // 16.7. Its colour is chosen before the text is rounded, so 19.97 is shown as "20.0" but still
    // in green.
    const float frameMilliseconds = Engine::Time::Delta() * 1000;
    // The average is rounded to whole milliseconds first, so it always ends in ".0".
    const auto average = static_cast<float>(Rounded(ProfilerManager::AvgTime()));
    return "Time (ms): " + Format(ColoredTime, GetTimeColor(frameMilliseconds), frameMilliseconds) + "/" +
           Format(ColoredTime, GetTimeColor(average), average);
}

const ComponentType<UIFpsCounter> uiFpsCounterType;

/// The developer's frame-rate readout for the whole run: a canvas of its own over every scene and window.
class UIFpsCounterInstaller final : public Installer {
public:
    Asset<Template> FpsCounterTemplate{"devtools/fps_counter"};

    void Describe(Fields& fields) override { fields("FpsCounterTemplate", FpsCounterTemplate); }

    void InstallBindings(DiContainer& container) override { container.BindTemplate<UIFpsCounter>(FpsCounterTemplate); }
};

const ComponentType<UIFpsCounterInstaller> uiFpsCounterInstallerType;

}  // namespace Game
