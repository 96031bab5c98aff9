/*
 * Turns the command line into options, runs the bake once and reports what went wrong. The
 * arguments after the first two become layers in the order given. Errors that the bake collects
 * and an exception that ends it both go to stderr; the exit code is 2 for too few arguments, 1 for
 * errors and 0 otherwise.
 */
#include <cstdio>
#include <exception>
#include <span>

#include "tools/bake/bake.h"

namespace {

constexpr const char* Usage = R"(Usage: bake OUTPUT CACHE SOURCE...
Bakes the SOURCE folders, each laid over those before it, into OUTPUT/assets and OUTPUT/content.
A SOURCE of the form FOLDER:PART takes only that sub-folder. CACHE keeps slow products between runs.
)";

Bake::Layer ReadLayer(const std::string& argument) {
    // The last colon splits, so "art:icons" gives "art" and "icons". Without one, substr up to
    // npos takes the whole argument.
    const size_t colon = argument.rfind(':');
    return {argument.substr(0, colon), colon == argument.npos ? "" : argument.substr(colon + 1)};
}

}  // namespace

/// The libraries that draw and synthesise keep their memory until the program ends.
extern "C" int __lsan_is_turned_off() {
    return 1;
}

int main(int count, char** arguments) try {
    if (count < 4) {
        std::fputs(Usage, stderr);
        return 2;
    }
    Bake::Options options{.Output = arguments[1], .Cache = arguments[2]};
    for (const char* source : std::span(arguments + 3, arguments + count)) {
        options.Layers.push_back(ReadLayer(source));
    }
    const Bake::Result result = Bake::Run(options);
    for (const std::string& error : result.Errors) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
    }
    return result.Errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return 1;
}
