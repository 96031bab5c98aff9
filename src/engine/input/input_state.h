#pragma once

#include <bitset>
#include <deque>
#include <variant>
#include <vector>

#include "engine/input/input.h"
#include "engine/runtime/runtime.h"

namespace Engine {

/// Turns the queued reports into one steady picture a frame. `InputQueue` writes here and `Input` reads.
class InputState final : public Subsystem {
public:
    enum class Action { Press, Move, Release };

    struct PointerReport {
        Action What;
        int FingerId;
        Vector2 Position;
    };
    struct KeyReport {
        Key Which;
        bool IsDown;
    };
    struct TextReport {
        std::string Text;
    };
    struct WheelReport {
        Vector2 Notches;
    };
    struct LeaveReport {};
    struct CancelReport {};
    using Report = std::variant<PointerReport, KeyReport, TextReport, WheelReport, LeaveReport, CancelReport>;

    InputState();

    /// Up to date with the frame, even for a reader that runs earlier in the input phase.
    static InputState& Current();

    std::deque<Report> Queue;

    std::vector<Touch> Touches;
    Vector2 MousePosition;
    bool IsMousePresent = false;
    Vector2 Wheel;
    std::bitset<KeyCount> HeldKeys;
    std::bitset<KeyCount> PressedKeys;
    std::bitset<KeyCount> RepeatedKeys;
    std::bitset<KeyCount> ReleasedKeys;
    std::string TypedText;

private:
    void CatchUp();
    void ForgetLastFrame();

    /// Each answers false when the report must wait for the next frame.
    bool Apply(const PointerReport& report);
    bool Apply(const KeyReport& report);
    bool Apply(const TextReport& report);
    bool Apply(const WheelReport& report);
    bool Apply(const LeaveReport& report);
    bool Apply(const CancelReport& report);

    std::int64_t _frame;
};

}  // namespace Engine
