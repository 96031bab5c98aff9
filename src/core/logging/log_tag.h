#pragma once

namespace Tvn {

/// A message's severity. The names are stored on the device and written into log files, so they and their numbers stay.
enum class LogType { Error, Assert, Warning, Log, Exception };

/// The areas of the core library. A tag is a plain number, so that any component may bring its own.
struct LogTag {
    enum Value : int {
        Common = 1,
        System,
        Utils,
        Event,
        Bundles,
        Cdn,
        Configs,
        Xml,
        Crashlytics,
        Web,
        BrainCloud,
        Json,
        IAP,
        DeepLink,
        Analytics,
        Steam,
    };
};

}  // namespace Tvn
