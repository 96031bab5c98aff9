#include "engine/container/injectable.h"

#include <cstdint>

namespace Engine {

namespace {

/// The points made under the captures now open, the innermost capture's last.
std::vector<InjectionPoint*> capturedPoints;
int openCaptures = 0;

}  // namespace

InjectionPoint::InjectionPoint() {
    if (openCaptures > 0) {
        capturedPoints.push_back(this);
    }
}

void Injectable::RunConstruct() {
    if (_injectionStage != Stage::Wired) {
        return;
    }
    _injectionStage = Stage::Constructed;
    for (InjectionPoint* point = _points; point; point = point->_next) {
        point->BeforeConstruct();
    }
    Construct();
    for (InjectionPoint* point = _points; point; point = point->_next) {
        point->AfterConstruct();
    }
}

InjectionCapture::InjectionCapture() : _first(capturedPoints.size()) {
    ++openCaptures;
}

InjectionCapture::~InjectionCapture() {
    --openCaptures;
    capturedPoints.resize(_first);
}

void InjectionCapture::GiveTo(Injectable& object, const void* start, size_t size) const {
    InjectionPoint** link = &object._points;
    for (size_t index = _first; index < capturedPoints.size(); ++index) {
        InjectionPoint* point = capturedPoints[index];
        const bool isMember = reinterpret_cast<std::uintptr_t>(point) - reinterpret_cast<std::uintptr_t>(start) < size;
        if (isMember) {
            *link = point;
            link = &point->_next;
        }
    }
}

}  // namespace Engine
