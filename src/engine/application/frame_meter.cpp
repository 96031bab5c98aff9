#include "engine/application/frame_meter.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Engine {

std::ofstream FrameMeter::_file;
double FrameMeter::_drawMilliseconds = 0;
int FrameMeter::_drawCalls = 0;
std::optional<double> FrameMeter::_firstPicture;

void FrameMeter::Start(const std::filesystem::path& tsvFile) {
    Stop();
    std::filesystem::create_directories(std::filesystem::absolute(tsvFile).parent_path());
    _file.open(tsvFile);
    if (!(_file << "logic_ms\tdraw_ms\tdraw_calls\n")) {
        _file.close();
        throw std::runtime_error("cannot write " + tsvFile.string());
    }
    _drawMilliseconds = 0;
    _drawCalls = 0;
}

void FrameMeter::Stop() {
    _file.close();
}

void FrameMeter::NoteFrame(double milliseconds) {
    _file << fmt::format("{:.4f}\t{:.4f}\t{}\n", milliseconds - _drawMilliseconds, _drawMilliseconds, _drawCalls);
    _drawMilliseconds = 0;
    _drawCalls = 0;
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
