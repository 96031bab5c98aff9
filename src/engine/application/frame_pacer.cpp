#include "engine/application/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Engine {

double FramePacer::WaitForFrame() {
    using RealDuration = std::chrono::duration<double>;
    // Counting from when a frame was due keeps oversleeping from adding up; a late frame is not made up for.
    _due = std::max(_due, SteadyClock::now());
    std::this_thread::sleep_until(_due);
    _due += std::chrono::duration_cast<SteadyClock::duration>(RealDuration(FrameSeconds));

    const SteadyClock::time_point now = SteadyClock::now();
    return RealDuration(now - std::exchange(_lastFrame, now)).count();
}

}  // namespace Engine
