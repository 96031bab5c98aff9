#pragma once

#include <string>

#include "engine/device/system_language.h"

namespace Engine {

/// What the machine says about itself. None of it changes during a run.
struct DeviceFacts {
    SystemLanguage Language = SystemLanguage::English;

    std::string Platform = "Linux";
    /// "Desktop", "Handheld", "Console" or "Unknown".
    std::string Type = "Desktop";
    std::string Model = "PC";
    /// The host name.
    std::string Name = "localhost";
    std::string OperatingSystemFamily = "Linux";
    /// Name and version.
    std::string OperatingSystem = "Linux";

    std::string Processor = "Unknown";
    int ProcessorCount = 1;
    int ProcessorMegahertz = 0;
    int MemoryMegabytes = 0;

    /// The renderer fills these in when it starts.
    std::string GraphicsVendor = "Unknown";
    std::string GraphicsDevice = "Unknown";
    std::string GraphicsVersion = "Unknown";
    std::string GraphicsApi = "OpenGLES3";
    int GraphicsMemoryMegabytes = 0;

    /// Asks the operating system.
    static DeviceFacts Detect();
};

}  // namespace Engine
