/*
 * Holds one process-wide pointer to the Play services, null until set and not owned here.
 */
#include "services/analytics/googleplay/play_services.h"

namespace Services {

namespace {

IPlayServices* playServices = nullptr;

}  // namespace

IPlayServices* GetPlayServices() {
    return playServices;
}

void SetPlayServices(IPlayServices* services) {
    playServices = services;
}

}  // namespace Services
