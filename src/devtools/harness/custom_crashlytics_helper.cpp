#include "devtools/harness/custom_crashlytics_helper.h"

#include <exception>
#include <stdexcept>

#include "engine/base/console.h"

namespace Game {

void CustomCrashlyticsHelper::ForceCrash() {
    Native::PerformForceCrash();
}

void CustomCrashlyticsHelper::Native::PerformForceCrash() {
    // The frame catches what a callback throws, so the exception is reported as uncaught and the run ends here, as the
    // platform's handler of the main thread would end it.
    const std::runtime_error crash(CrashMessage);
    Engine::Console::Exception(crash);
    std::terminate();
}

}  // namespace Game
