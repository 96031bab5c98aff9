#pragma once

namespace Game {

/// Raises a test crash, so that crash reporting can be tried out; the developer menu and the option panel offer it.
class CustomCrashlyticsHelper {
public:
    static constexpr char CrashMessage[] = "This is a test crash, ignore.";

    /// Ends the app as an uncaught exception of the main thread would.
    [[noreturn]] static void ForceCrash();

private:
    class Native {
    public:
        [[noreturn]] static void PerformForceCrash();
    };
};

}  // namespace Game
