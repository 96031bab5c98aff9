/*
 * Keeps one window opener per event kind; a later declaration for the same kind replaces the
 * earlier.
 */
#include "meta/events/event_window_opener.h"

#include <map>

namespace Game {

namespace {

// Created on first use, so global openers in other sources can register in any initialisation
// order.
std::map<EEventType, EventWindowOpener::Open>& Openers() {
    static std::map<EEventType, EventWindowOpener::Open> openers;
    return openers;
}

}  // namespace

EventWindowOpener::EventWindowOpener(EEventType type, Open open) {
    Openers()[type] = std::move(open);
}

const EventWindowOpener::Open* EventWindowOpener::Find(EEventType type) {
    const auto found = Openers().find(type);
    return found == Openers().end() ? nullptr : &found->second;
}

}  // namespace Game
