#include "engine/application/frame_meter.h"

#include <utility>

namespace Engine {

bool FrameMeter::_isOn = false;
std::vector<FrameMeter::Frame> FrameMeter::_frames;
FrameMeter::Frame FrameMeter::_drawing;
std::optional<double> FrameMeter::_firstPicture;

void FrameMeter::Start() {
    _frames.clear();
    _drawing = {};
    _isOn = true;
}

std::vector<FrameMeter::Frame> FrameMeter::Stop() {
    _isOn = false;
    return std::exchange(_frames, {});
}

void FrameMeter::NoteFrame(double milliseconds) {
    Frame frame = std::exchange(_drawing, {});
    frame.LogicMilliseconds = milliseconds - frame.DrawMilliseconds;
    _frames.push_back(frame);
}

void FrameMeter::NoteDrawing(double milliseconds, int drawCalls) {
    _drawing.DrawMilliseconds += milliseconds;
    _drawing.DrawCalls += drawCalls;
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
