#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

/// How many rounds an abuse test plays: `quick` in the suite, and as many as $BRASSVALE_ABUSE_ROUNDS asks in a long
/// run.
int AbuseRounds(int quick);

/// The game without a window, on that data folder and seed, playing a script from its standard input.
std::vector<std::string> HeadlessGame(const std::filesystem::path& dataFolder, int seed,
                                      std::vector<std::string> options = {});

/// The lines of a log that report an error or an exception, which the log marks at the start of the line.
std::vector<std::string> ErrorLines(const std::string& output);

}  // namespace Testing
