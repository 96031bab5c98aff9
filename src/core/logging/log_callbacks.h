#pragma once

#include <exception>
#include <functional>
#include <span>
#include <string_view>

#include "core/logging/log_tag.h"
#include "engine/data/format.h"

namespace Tvn::Init {

/// How the core library's packages log into the project, each bound to a tag by the project.
using LogCallback = std::function<void(LogType type, std::string_view message)>;
using LogFormatCallback =
    std::function<void(LogType type, std::string_view format, std::span<const Engine::FormatArgument> arguments)>;
using LogExceptionCallback = std::function<void(const std::exception& exception)>;

}  // namespace Tvn::Init
