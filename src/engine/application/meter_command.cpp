#include <ctime>
#include <iostream>

#include <fmt/format.h>

#include "engine/application/frame_meter.h"
#include "engine/device/memory_usage.h"
#include "engine/device/resident_memory.h"
#include "engine/graphics/rendering.h"
#include "engine/script/script_command.h"

namespace Engine {

namespace {

constexpr const char* MeterArguments = "start FILE.tsv | stop | clock | memory | textures | cpu";

/// Times are seconds since 1970, so that whoever started the program can compare them with its own clock.
void PrintClock() {
    const std::optional<double> picture = FrameMeter::GetFirstPictureTime();
    std::cout << fmt::format("meter clock: first picture {}, now {:.6f}",
                             picture ? fmt::format("{:.6f}", *picture) : "none", FrameMeter::SecondsSince1970())
              << std::endl;
}

/// The processor time of every thread of the program, beside the wall clock: two readings give the cores it used.
void PrintProcessorTime() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    constexpr double NanosecondsInSecond = 1e9;
    const double seconds = static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / NanosecondsInSecond;
    std::cout << fmt::format("meter cpu: used {:.6f} s, now {:.6f}", seconds, FrameMeter::SecondsSince1970())
              << std::endl;
}

void PrintMemory() {
    constexpr std::int64_t BytesInKilobyte = 1024;
    const ResidentMemory memory = ResidentMemory::Read();
    const MemoryUsage heap = MemoryUsage::Read();
    // The driver's copies of the textures are in the heap too, with a software driver.
    const DrawStatistics drawn = Rendering::GetStatistics();
    std::cout << fmt::format(
                     "meter memory: resident {} kB, peak {} kB, heap in use {} kB of {} kB, textures {} kB, "
                     "copies behind effects {} kB",
                     memory.Now / BytesInKilobyte, memory.Peak / BytesInKilobyte, heap.Allocated / BytesInKilobyte,
                     heap.Reserved / BytesInKilobyte, drawn.TextureBytes / BytesInKilobyte,
                     drawn.CopyBytes / BytesInKilobyte)
              << std::endl;
}

/// The driver's copies of textures, the largest first, to see what a screen holds.
void PrintTextures() {
    for (const std::string& line : Rendering::DescribeTextures()) {
        std::cout << "meter texture: " << line << '\n';
    }
    std::cout << std::flush;
}

void RunMeter(const ScriptLine& line) {
    if (line.Count() == 0) {
        throw ScriptError(std::string("meter ") + MeterArguments);
    }
    const std::string& action = line.Word(0);
    if (action == "start" && line.Count() == 2) {
        FrameMeter::Start(line.Word(1));
        return;
    }
    line.ExpectCount(1);
    if (action == "stop") {
        FrameMeter::Stop();
    } else if (action == "clock") {
        PrintClock();
    } else if (action == "memory") {
        PrintMemory();
    } else if (action == "textures") {
        PrintTextures();
    } else if (action == "cpu") {
        PrintProcessorTime();
    } else {
        throw ScriptError(std::string("meter ") + MeterArguments);
    }
}

const ScriptCommand meterCommand("meter", MeterArguments, &RunMeter);

}  // namespace

}  // namespace Engine
