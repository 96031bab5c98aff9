#pragma once

#include <string>
#include <string_view>

#include "tests/support/engine_test.h"

namespace Testing {

/// An engine test that plays through the real input path, with the commands of `--script`.
///
///     Play("until Menu/Play\n tap Menu/Play\n wait 1");
///     EXPECT_EQ(GetText("Briefing/Title"), "Level 1");
///     Shot("briefing");
class ScriptedTest : public EngineTest {
protected:
    /// A line that fails throws, which ends the test with the line and the reason.
    void Play(std::string_view script);
    /// Plays one line and answers why it failed, or nothing.
    std::string TryLine(std::string_view line);

    /// Waits until the object is visible, then taps it.
    void Tap(std::string_view path);
    /// Saves the screen as "shots/NAME.png" in the build folder.
    void Shot(std::string_view name);

    static bool IsVisible(std::string_view path);
    /// Throws when the object is not visible.
    static std::string GetText(std::string_view path);
};

}  // namespace Testing
