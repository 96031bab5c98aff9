#pragma once

#include <string>

#include "core/prelude.h"

namespace Engine {
class Text;
}

namespace Game {

class ProfilerManager;
struct DevModeChangedSignal;

/// The developer's three-line performance readout: frame rates, frame times and memory, refreshed each time the
/// profiler closes a measuring window. It shows only in developer mode, and not while the interface is hidden.
class UIFpsCounter final : public Component {
public:
    /// Its object shows exactly while `hide` is false.
    void OnDevHideUI(bool hide);

    /// Red below 26 frames a second, yellow below 36, green otherwise.
    const std::string& GetFpsColor(int fps) const;
    /// Green below 20 milliseconds, yellow below 35, red otherwise.
    const std::string& GetTimeColor(float milliseconds) const;

    void Describe(Fields& fields) override;

private:
    void Construct() override;
    void OnDevModeChanged(const DevModeChangedSignal& signal);
    void OnProfilerUpdated();
    std::string FpsLine() const;
    std::string TimeLine() const;

    Engine::Text* _fpsText = nullptr;
    Engine::Text* _timeText = nullptr;
    Engine::Text* _memoryText = nullptr;
    // Six hexadecimal digits, without "#".
    std::string _redColor = "f0143d";
    std::string _yellowColor = "f0e814";
    std::string _greenColor = "14f05c";

    Inject<SignalBus> _signalBus;
    Inject<ProfilerManager> _profilerManager;
};

}  // namespace Game
