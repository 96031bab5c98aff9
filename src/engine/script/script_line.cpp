/*
 * Splits a script line into a command, its arguments and the raw text after the command. Commands
 * with one free-form argument use the raw text, the others the separate words. Reading a missing
 * or malformed argument throws, so handlers need no such checks of their own.
 */
#include "engine/script/script_line.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <optional>
#include <sstream>

namespace Engine {

namespace {

std::optional<double> ParseScriptNumber(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // The whole word has to be used up: `3px` stops at `p` and is refused, as are `inf` and `nan`.
    return error == std::errc() && end == word.end() && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace

ScriptLine::ScriptLine(std::string_view text) {
    std::istringstream line(std::string(text.substr(0, text.find_last_not_of(" \t\r") + 1)));
    line >> _command;
    if (_command.starts_with('#')) {
        _command.clear();
        return;
    }
    std::getline(line >> std::ws, _rest);
    std::istringstream rest(_rest);
    for (std::string word; rest >> std::quoted(word);) {
        _arguments.push_back(word);
    }
    // Quotes go when they hold one argument: `"a b"` becomes `a b`, while `"a" "b"` stays as
    // written.
    if (_arguments.size() == 1 && _rest.starts_with('"') && _rest.ends_with('"')) {
        _rest = _arguments.front();
    }
}

void ScriptLine::ExpectCount(size_t count) const {
    if (Count() != count) {
        throw ScriptError(Count() < count ? "an argument is missing" : "too many arguments");
    }
}

const std::string& ScriptLine::Word(size_t index) const {
    if (index >= Count()) {
        ExpectCount(index + 1);
    }
    return _arguments[index];
}

bool ScriptLine::IsNumber(size_t index) const {
    return index < Count() && ParseScriptNumber(_arguments[index]);
}

double ScriptLine::Number(size_t index) const {
    const std::optional<double> number = ParseScriptNumber(Word(index));
    if (!number) {
        throw ScriptError('"' + Word(index) + "\" is not a number");
    }
    return *number;
}

double ScriptLine::Amount(size_t index) const {
    if (Number(index) < 0) {
        throw ScriptError(Word(index) + " is negative");
    }
    return Number(index);
}

const std::string& ScriptLine::Rest() const {
    if (_rest.empty()) {
        // Asking for one more than there are throws, so a lone `""` counts as missing too.
        ExpectCount(Count() + 1);
    }
    return _rest;
}

}  // namespace Engine
