#include "engine/application/headless_clock.h"

#include <iomanip>

#include "engine/base/console.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/time.h"
#include "engine/storage/data_directory.h"

namespace Engine {

HeadlessClock::HeadlessClock() {
    const std::filesystem::path path = DataDirectory::Open() / "headless_clock";
    if (std::int64_t lastEnd = 0; std::ifstream(path) >> lastEnd) {
        Runtime::Get<Clock>().SetWallClock(lastEnd);
        _file.open(path, std::ios::in | std::ios::out);
    } else {
        _file.open(path, std::ios::out);
    }
    if (!_file) {
        // A data folder that may only be read is played all the same; each run then starts from its last kept time.
        Console::Warning("Cannot write " + path.string() + ", so the next run starts from the same time");
        return;
    }
    Runtime::On(FramePhase::Input).Add(this, &HeadlessClock::NoteTime);
    Runtime::OnPause().Add(this, &HeadlessClock::NoteTime);
    Runtime::OnQuitting().Add(this, &HeadlessClock::NoteTime);
}

void HeadlessClock::NoteTime() {
    // One write of a fixed width over the last, so that the file is whole at any moment.
    _file.seekp(0) << std::setw(20) << Time::UnixMilliseconds() << std::endl;
}

}  // namespace Engine
