#include "engine/application/frame_meter.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Engine {

std::ofstream FrameMeter::_file;
double FrameMeter::_drawMilliseconds = 0;
int FrameMeter::_drawCalls = 0;
double FrameMeter::_standInMilliseconds = 0;
int FrameMeter::_standInDepth = 0;
std::optional<double> FrameMeter::_firstPicture;

void FrameMeter::Start(const std::filesystem::path& tsvFile) {
    // Closes a file still open from an earlier start, since opening an open stream fails.
    Stop();
    std::filesystem::create_directories(std::filesystem::absolute(tsvFile).parent_path());
    _file.open(tsvFile);
    if (!(_file << "logic_ms\tdraw_ms\tdraw_calls\tstand_in_ms\n")) {
        _file.close();
        throw std::runtime_error("cannot write " + tsvFile.string());
    }
    // The span depth is not reset with these, because spans still open will count it down.
    _drawMilliseconds = 0;
    _drawCalls = 0;
    _standInMilliseconds = 0;
}

void FrameMeter::Stop() {
    _file.close();
}

void FrameMeter::NoteFrame(double milliseconds) {
    const double logic = milliseconds - _drawMilliseconds - _standInMilliseconds;
    _file << fmt::format("{:.4f}\t{:.4f}\t{}\t{:.4f}\n", logic, _drawMilliseconds, _drawCalls, _standInMilliseconds);
    _drawMilliseconds = 0;
    _drawCalls = 0;
    _standInMilliseconds = 0;
}

FrameMeter::StandInSpan::StandInSpan() {
    if (!IsOn()) {
        return;
    }
    _isCounting = true;
    if (_standInDepth++ == 0) {
        _start = Clock::now();
    }
}

FrameMeter::StandInSpan::~StandInSpan() {
    // Goes by what the constructor did, not by IsOn, so the depth stays balanced when the meter
    // starts or stops during a span.
    if (!_isCounting) {
        return;
    }
    if (--_standInDepth == 0) {
        _standInMilliseconds += MillisecondsSince(_start);
    }
}

void FrameMeter::NoteDrawing(double milliseconds, int drawCalls) {
    _drawMilliseconds += milliseconds;
    _drawCalls += drawCalls;
}

void FrameMeter::NotePicture() {
    if (!_firstPicture) {
        _firstPicture = SecondsSince1970();
    }
}

double FrameMeter::SecondsSince1970() {
    using Seconds = std::chrono::duration<double>;
    return std::chrono::duration_cast<Seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace Engine
