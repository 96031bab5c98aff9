/*
 * Holds the process-wide bridge pointer, null until set; nothing here owns or deletes the bridge.
 */
#include "services/analytics/googleplay/android_bridge.h"

namespace Services {

namespace {

IAndroidBridge* androidBridge = nullptr;

}  // namespace

IAndroidBridge* GetAndroidBridge() {
    return androidBridge;
}

void SetAndroidBridge(IAndroidBridge* bridge) {
    androidBridge = bridge;
}

}  // namespace Services
