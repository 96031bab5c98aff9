#include "tests/abuse/abuse_run.h"

#include <cstdlib>

#include "engine/data/numbers.h"
#include "tests/support/child_process.h"

namespace Testing {

namespace {

int NumberFromEnvironment(const char* name, int fallback) {
    const char* number = std::getenv(name);
    return number ? Engine::ParseInt(number).value_or(fallback) : fallback;
}

}  // namespace

int AbuseRounds(int quick) {
    return NumberFromEnvironment("BRASSVALE_ABUSE_ROUNDS", quick);
}

int AbuseSeed() {
    return NumberFromEnvironment("BRASSVALE_ABUSE_SEED", 0);
}

std::vector<std::string> HeadlessGame(const std::filesystem::path& dataFolder, int seed,
                                      std::vector<std::string> options) {
    std::vector<std::string> command{
        BuiltProgram("brassvale"), "--headless", "--data-dir", dataFolder.string(), "--seed",
        std::to_string(seed),      "--script",   "-"};
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

std::string Tail(const std::string& output, size_t lines) {
    size_t start = output.size();
    for (size_t count = 0; start > 0 && count <= lines; ++count) {
        start = output.rfind('\n', start - 1);
        if (start == std::string::npos) {
            return output;
        }
    }
    return output.substr(start);
}

}  // namespace Testing
