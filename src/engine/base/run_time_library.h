#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

/// Opens a library by its file name for the rest of the run, keeping its symbols to itself. Throws
/// std::runtime_error with the loader's reason when it cannot.
void* OpenRunTimeLibrary(const std::string& fileName);

/// The address of the function of that name in the first of the libraries that has it. Throws std::runtime_error,
/// `lacking` followed by the name, when none has it.
void* FindRunTimeFunction(std::span<void* const> libraries, const char* name, std::string_view lacking);

/// Points `function` at the function of that name, as `FindRunTimeFunction` finds it.
template <class Function>
void BindRunTimeFunction(std::span<void* const> libraries, const char* name, Function& function,
                         std::string_view lacking) {
    function = reinterpret_cast<Function>(FindRunTimeFunction(libraries, name, lacking));
}

/// The functions of libraries opened with their first use rather than with the program: `Functions::Open()` opens
/// them and binds its members, at the first call from any thread, and they are kept for the rest of the run. When they
/// could not be opened, every call throws std::runtime_error, `failure` followed by the reason.
template <class Functions>
const Functions& OpenOnce(std::string_view failure) {
    static const std::pair<Functions, std::string> opened = [] {
        std::pair<Functions, std::string> result;
        try {
            result.first.Open();
        } catch (const std::exception& error) {
            result.second = error.what();
        }
        return result;
    }();
    if (!opened.second.empty()) {
        throw std::runtime_error(std::string(failure) + opened.second);
    }
    return opened.first;
}

}  // namespace Engine
