/*
 * Parses the command line by a table that pairs each option with its help text and a function that
 * reads its value. `Parse` splits an argument into name and value, finds the row and has
 * `ApplyProgramOption` check and store the value. Faults leave as `UsageError`, and `GetHelp`
 * prints the same table, so a new row is both accepted and documented.
 */
#include "engine/application/command_line.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/script/script_command.h"

namespace Engine {

namespace {

template <class Number>
Number ParseOptionNumber(std::string_view text, const char* expectation) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The number must fill the whole text: "12x", an empty text and a value too large for the type
    // are all refused.
    if (error != std::errc() || end != text.end()) {
        throw UsageError(expectation);
    }
    return number;
}

void ReadSizeOption(CommandLine& options, std::string_view text) {
    constexpr const char* Expectation = "expected WIDTHxHEIGHT, each from 64 to 8192";
    const size_t cross = text.find('x');
    options.Width = ParseOptionNumber<int>(text.substr(0, cross), Expectation);
    // Without an "x" the height is read from an empty text, which fails, so "1280" alone is
    // refused.
    options.Height = ParseOptionNumber<int>(cross == text.npos ? "" : text.substr(cross + 1), Expectation);
    if (std::min(options.Width, options.Height) < 64 || std::max(options.Width, options.Height) > 8192) {
        throw UsageError(Expectation);
    }
}

void ReadSeedOption(CommandLine& options, std::string_view text) {
    options.Seed = ParseOptionNumber<std::uint64_t>(text, "expected a whole number, 0 or more");
}

void ReadServerOption(CommandLine& options, std::string_view text) {
    if (text != "none" && !text.starts_with("http://") && !text.starts_with("https://")) {
        throw UsageError("expected an http or https address, or none");
    }
    options.Server = text;
}

// The field is a template argument, so each instance is a plain function that fits the table's
// `Read` pointer.
template <auto Field>
void ReadTextOption(CommandLine& options, std::string_view text) {
    options.*Field = text;
}

template <auto Field>
void SetFlagOption(CommandLine& options, std::string_view /*text*/) {
    options.*Field = true;
}

struct ProgramOption {
    std::string_view Name;
    /// Empty for a flag.
    std::string_view Value;
    std::string_view Meaning;
    // Throws `UsageError` with the expectation alone; `ApplyProgramOption` puts the option and
    // value before it.
    void (*Read)(CommandLine&, std::string_view);
};

constexpr ProgramOption ProgramOptions[] = {
    {"--data-dir", "DIR", "where progress and downloads are kept", ReadTextOption<&CommandLine::DataDirectory>},
    {"--settings", "NAME|FILE", "the settings to run with", ReadTextOption<&CommandLine::Settings>},
    {"--server", "URL|none", "another server than the built-in one, or none", ReadServerOption},
    {"--size", "WxH", "the size of the window (1280x720)", ReadSizeOption},
    {"--headless", "", "no window or sound; frames of 1/60 s, as fast as possible",
     SetFlagOption<&CommandLine::IsHeadless>},
    {"--seed", "N", "the seed of all chance (random; 1 when headless)", ReadSeedOption},
    {"--script", "FILE|-", "play the script, or standard input, then quit", ReadTextOption<&CommandLine::Script>},
    {"--help", "", "print this text", SetFlagOption<&CommandLine::WantsHelp>},
    {"--version", "", "print the version", SetFlagOption<&CommandLine::WantsVersion>},
};

const ProgramOption& FindProgramOption(std::string_view name) {
    const auto* option = std::ranges::find(ProgramOptions, name, &ProgramOption::Name);
    if (option == std::end(ProgramOptions)) {
        throw UsageError(fmt::format("{}: unknown option", name));
    }
    return *option;
}

void ApplyProgramOption(CommandLine& options, const ProgramOption& option, std::string_view value) {
    // An empty `Value` marks a flag, so a value must be present exactly when the row names one.
    // "--seed" alone gives "--seed: expected N", and "--headless=1" gives "--headless: expected no
    // value".
    if (option.Value.empty() != value.empty()) {
        throw UsageError(fmt::format("{}: expected {}", option.Name, value.empty() ? option.Value : "no value"));
    }
    try {
        option.Read(options, value);
    } catch (const UsageError& error) {
        // "--size 10x10" ends as "--size 10x10: expected WIDTHxHEIGHT, each from 64 to 8192".
        throw UsageError(fmt::format("{} {}: {}", option.Name, value, error.what()));
    }
}

}  // namespace

CommandLine CommandLine::Parse(std::span<const char* const> arguments) {
    CommandLine options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view argument = *next++;
        // Only the first "=" splits, so a value may contain more of them. An option given twice
        // keeps the later value.
        const size_t equals = argument.find('=');
        const ProgramOption& option = FindProgramOption(argument.substr(0, equals));
        std::string_view value;
        if (equals != argument.npos) {
            value = argument.substr(equals + 1);
        } else if (!option.Value.empty() && next != arguments.end() && !std::string_view(*next).starts_with("--")) {
            // The next argument is taken only if it does not begin with "--": "--seed --headless"
            // reports a missing value instead of swallowing the flag. A lone "-" still passes, as
            // `--script` needs. A value that begins with "--" has to be joined by "=".
            value = *next++;
        }
        ApplyProgramOption(options, option, value);
    }
    return options;
}

std::string CommandLine::GetHelp(std::string_view program) {
    std::string help = fmt::format("Usage: {} [options]\n\n", program);
    for (const ProgramOption& option : ProgramOptions) {
        // Name and value are joined first and then padded to 22 columns, so the meanings line up.
        help += fmt::format("  {:<22}{}\n", fmt::format("{} {}", option.Name, option.Value), option.Meaning);
    }
    help +=
        "\nA script has one command a line. PATH names a visible object by its path or the tail of it;\n"
        "X and Y are pixels from the upper left, as in a screenshot.\n\n";
    // The script commands supply their own usage lines, so this text need not list them.
    for (const std::string& usage : ScriptCommand::GetUsages()) {
        help += fmt::format("  {}\n", usage);
    }
    return help;
}

}  // namespace Engine
