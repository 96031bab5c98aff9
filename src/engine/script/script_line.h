#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Why a script cannot go on.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One line of a script: a command and its arguments, parted by spaces. Double quotes keep spaces in an argument.
///
/// Reading an argument that is missing or malformed throws `ScriptError`.
class ScriptLine {
public:
    explicit ScriptLine(std::string_view text);

    /// Empty for a blank line and for a comment, which starts with "#".
    const std::string& GetCommand() const { return _command; }

    size_t Count() const { return _arguments.size(); }
    void ExpectCount(size_t count) const;

    const std::string& Word(size_t index) const;
    bool IsNumber(size_t index) const;
    double Number(size_t index) const;
    /// A number that is not negative.
    double Amount(size_t index) const;
    /// Everything after the command as it was written, less any quotes around the whole.
    const std::string& Rest() const;

private:
    std::string _command;
    std::vector<std::string> _arguments;
    std::string _rest;
};

}  // namespace Engine
