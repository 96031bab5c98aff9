#include "tools/bake/sounds/tune.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "tools/bake/sounds/midi_length.h"
#include "tools/bake/sounds/workbench.h"

namespace Bake {

namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr float TuneLoudness = 0.09f;
/// Leaves room for the overshoot of compression.
constexpr float TunePeak = 0.85f;
/// Keeps silence from being raised into noise.
constexpr float GreatestBoost = 20;

/// The converter only prints its complaints, as "Warning in line-char 9-16 : Bar 1 has 3 time units".
void RefuseComplaints(const std::string& printed, const Source& source) {
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("Error") || line.starts_with("Warning")) {
            int number = 1;
            int messageStart = 0;
            std::sscanf(line.c_str(), "%*s in line-char %d-%*d : %n", &number, &messageStart);
            throw SourceError(source.At(number), line.substr(messageStart));
        }
    }
}

Waveform PlayMidi(const Workbench& bench, const std::string& file) {
    // The empty command file keeps a developer's own settings out of the result.
    bench.Run({"fluidsynth", "-niq", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1", "-g", "0.5", "-r",
               std::to_string(Waveform::SampleRate), "-T", "raw", "-O", "float", "-F", "tune.raw", SoundFont, file});
    const std::string raw = bench.Read("tune.raw");
    Waveform waveform{.Channels = 2, .Samples = std::vector<float>(raw.size() / sizeof(float))};
    raw.copy(reinterpret_cast<char*>(waveform.Samples.data()), waveform.Samples.size() * sizeof(float));
    return waveform;
}

}  // namespace

Waveform RenderTune(const Source& source) {
    const Workbench bench;
    bench.Write("tune.abc", source.Text);
    RefuseComplaints(bench.Run({"abc2midi", "tune.abc", "-o", "tune.mid"}), source);
    const double seconds = MeasureMidi(bench.Read("tune.mid"));
    Waveform waveform = PlayMidi(bench, "tune.mid");
    if (source.Text.find("\n%%loop") != std::string::npos) {
        waveform.FoldIntoLoop(seconds);
    } else {
        waveform.TrimSilence();
    }
    waveform.Amplify(std::min({TuneLoudness / waveform.GetLoudness(), TunePeak / waveform.GetPeak(), GreatestBoost}));
    waveform.CheckLevel();
    return waveform;
}

}  // namespace Bake
