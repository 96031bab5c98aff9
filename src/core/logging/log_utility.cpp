/*
 * Holds the logger's state for the run and sets it up on first use. Accessors that need a
 * configured logger go through ReadyState, which calls TryInit; that loads the settings and hands
 * them to Init. Init starts capturing engine messages, fills the active sets, picks a sink and
 * then starts it. What the device stores is laid over the settings, and a stored file-logging flag
 * replaces the configured sinks. Code that runs during setup must use State instead, or accept a
 * logger that is not ready yet.
 */
#include "core/logging/log_utility.h"

#include "core/context/configs.h"
#include "core/context/project_context_resolver.h"
#include "core/logging/console_level.h"
#include "core/logging/log.h"
#include "core/logging/log_state.h"
#include "core/logging/log_tag_utility.h"
#include "core/logging/sinks/composite_trace_handler.h"
#include "core/logging/sinks/console_trace_handler.h"
#include "core/logging/sinks/empty_trace_handler.h"
#include "core/logging/sinks/file_trace_handler.h"
#include "core/platform/game_platform_helper.h"
#include "engine/assets/assets.h"
#include "engine/base/console.h"
#include "engine/data/enum.h"
#include "engine/runtime/runtime.h"

namespace Tvn {

namespace {

constexpr std::string_view LogSettingsKey = "settings/LogSettings";

struct LoggerState final : Engine::Subsystem {
    void OnEngineMessage(const Engine::ConsoleMessage& message);

    LogSettings Settings = LogSettings::CreateDefaultSettings();
    std::set<int> ActiveTags;
    std::set<LogType> ActiveTypes;
    std::unique_ptr<LogTagUtility> Tags;
    std::shared_ptr<ITraceHandler> Handler;
    // While this is set, TryInit returns at once and Handler gives null, so a message logged
    // during setup neither starts a second setup nor reaches a half-built sink.
    bool IsInitializing = false;
    // Outlives a failed setup, so that the second Init in TryInit does not subscribe to the
    // console again.
    bool IsCapturing = false;
};

LoggerState& State() {
    return Engine::Runtime::Get<LoggerState>();
}

// During setup this returns the state as it stands, possibly with empty sets and no sink.
LoggerState& ReadyState() {
    LoggerState& state = State();
    if (!state.Handler && !state.IsInitializing) {
        LogUtility::TryInit();
    }
    return state;
}

// Messages of the engine itself go through the filter and the sinks too; the console sink writes none of them back.
void LoggerState::OnEngineMessage(const Engine::ConsoleMessage& message) {
    // Without this check, a line from the console sink would return as a new System message. The
    // console sink drops that tag, but a file sink beside it would record the message a second
    // time.
    if (!ConsoleTraceHandler::IsWriting()) {
        Log::Trace(LogTag::System, ToLogType(message.Level), message.Text);
    }
}

// None when there is no device storage. The callers then work with the sets in memory and the
// configured sinks.
std::optional<LogState> FindLogState() {
    IDeviceStorage* storage = ProjectContextResolver::DeviceStorage();
    return storage ? std::optional<LogState>(*storage) : std::nullopt;
}

LogSettings LoadSettings() {
    const Engine::Asset<LogSettings> settings = Engine::Assets::Find<LogSettings>(LogSettingsKey);
    return settings ? *settings : LogSettings::CreateDefaultSettings();
}

std::shared_ptr<ITraceHandler> CreateFileHandler() {
    const std::optional<VersionInfo>& version = ProjectContextResolver::Version();
    return std::make_shared<FileTraceHandler>(LogUtility::TagUtility(), version ? version->ClientVerString() : "",
                                              Engine::Runtime::Options().DataDirectory);
}

// Each set is replaced on its own: if only tags are stored, the active types stay as they were.
void ReloadStoredSets(LoggerState& state) {
    if (const std::optional<LogState> stored = FindLogState()) {
        state.ActiveTags = stored->GetTags().value_or(state.ActiveTags);
        state.ActiveTypes = stored->GetTypes().value_or(state.ActiveTypes);
    }
}

std::shared_ptr<ITraceHandler> CreateConfiguredHandler(const LogSettings& settings) {
    return LogUtility::CreateHandler(Game::Configs::Get().IsEditor ? settings.EditorHandlers : settings.BuildHandlers);
}

// The order matters: the settings fill the sets first, then stored sets replace them. With AnyTag
// and a stored "105|116", every known tag is put in and then just 105 and 116 remain active. The
// sink is created here but not started; Init does that afterwards.
void ApplySettings(LoggerState& state, const LogSettings& settings) {
    state.Settings = settings;
    const std::vector<LogType> types = settings.AnyType ? LogUtility::GetAllTypes() : settings.Types;
    state.ActiveTypes = {types.begin(), types.end()};
    const std::vector<int> tags = settings.AnyTag ? LogUtility::GetAllTags() : settings.Tags;
    state.ActiveTags = {tags.begin(), tags.end()};
    ReloadStoredSets(state);
    const std::optional<LogState> stored = FindLogState();
    state.Handler = stored && stored->IsFileLoggingEnabled() ? CreateFileHandler() : CreateConfiguredHandler(settings);
}

}  // namespace

const std::set<int>& LogUtility::ActiveTags() {
    return ReadyState().ActiveTags;
}

void LogUtility::SetActiveTags(std::set<int> tags) {
    ReadyState().ActiveTags = std::move(tags);
    if (std::optional<LogState> stored = FindLogState()) {
        // Reads the set back from the state, because the parameter has been moved from.
        stored->SetTags(State().ActiveTags);
    }
}

const std::set<LogType>& LogUtility::ActiveTypes() {
    return ReadyState().ActiveTypes;
}

void LogUtility::SetActiveTypes(std::set<LogType> types) {
    ReadyState().ActiveTypes = std::move(types);
    if (std::optional<LogState> stored = FindLogState()) {
        stored->SetTypes(State().ActiveTypes);
    }
}

// Hands out the live set, so edits count at once without being stored. Switching file logging on
// later replaces them if the device has tags stored.
std::set<int>& LogUtility::EditActiveTags() {
    return ReadyState().ActiveTags;
}

std::set<LogType>& LogUtility::EditActiveTypes() {
    return ReadyState().ActiveTypes;
}

bool LogUtility::OverrideFileLoggingEnabled() {
    const std::optional<LogState> stored = FindLogState();
    return stored && stored->IsFileLoggingEnabled();
}

// Stores the flag, then builds and starts the matching sink. Switching on also takes up the stored
// sets; switching off leaves the active sets alone and returns to the sinks of the current
// settings.
void LogUtility::SetOverrideFileLoggingEnabled(bool isEnabled) {
    LoggerState& state = ReadyState();
    if (std::optional<LogState> stored = FindLogState()) {
        stored->SetFileLoggingEnabled(isEnabled);
    }
    // The sink that is replaced is not told: a file sink's keeper goes on, and ends its own file with the run.
    state.Handler = nullptr;
    if (isEnabled) {
        ReloadStoredSets(state);
    }
    const std::shared_ptr<ITraceHandler> handler =
        isEnabled ? CreateFileHandler() : CreateConfiguredHandler(state.Settings);
    // The local pointer keeps the sink alive through its Init, even if the state's pointer is
    // changed meanwhile.
    state.Handler = handler;
    handler->Init();
}

// Uses State, not ReadyState, because setup itself comes here for the tag list and for building
// sinks. The table is built once and not replaced: the console and file sinks hold references to
// it.
const LogTagUtility& LogUtility::TagUtility() {
    LoggerState& state = State();
    if (!state.Tags) {
        state.Tags = std::make_unique<LogTagUtility>(ProjectContextResolver::LogTags());
    }
    return *state.Tags;
}

std::vector<LogType> LogUtility::GetAllTypes() {
    return Engine::EnumValues<LogType>();
}

std::vector<int> LogUtility::GetAllTags() {
    return TagUtility().Values();
}

// May be called again with other settings: the sets and the sink are then replaced, while the
// console subscription stays single.
void LogUtility::Init(const LogSettings& settings) {
    LoggerState& state = State();
    if (!state.IsCapturing) {
        state.IsCapturing = true;
        Engine::Console::OnMessage().Add(&state, &LoggerState::OnEngineMessage);
    }
    ApplySettings(state, settings);
    state.Handler->Init();
}

void LogUtility::TryInit() {
    LoggerState& state = State();
    if (state.Handler || state.IsInitializing) {
        return;
    }
    state.IsInitializing = true;
    // Kept beyond the catch block, so that the first failure can be logged once a sink from the
    // default settings works.
    std::exception_ptr failure;
    try {
        Init(LoadSettings());
    } catch (...) {
        failure = std::current_exception();
        // The failure may have come from the sink's own Init, after it was already assigned.
        // Dropping it keeps a partly started sink out of use.
        state.Handler = nullptr;
    }
    if (failure) {
        try {
            Init(LogSettings::CreateDefaultSettings());
        } catch (...) {
            // Cleared before rethrowing, since a flag left set would make later TryInit calls
            // return without doing anything.
            state.IsInitializing = false;
            throw;
        }
    }
    // Must come before the failure is traced, because Handler gives null as long as the flag is
    // set.
    state.IsInitializing = false;
    if (failure && state.Handler) {
        Log::TraceException(failure, true);
    }
}

// The logger keeps ownership, so the pointer holds only until the sink is replaced.
ITraceHandler* LogUtility::Handler() {
    LoggerState& state = ReadyState();
    return state.IsInitializing ? nullptr : state.Handler.get();
}

const LogSettings& LogUtility::GetSettings() {
    return ReadyState().Settings;
}

std::shared_ptr<ITraceHandler> LogUtility::CreateHandler(HandlerType type) {
    switch (type) {
        case HandlerType::ConsoleHandler:
            return std::make_shared<ConsoleTraceHandler>(TagUtility(), ProjectContextResolver::Logger(),
                                                         Game::GamePlatformHelper::IsDesktopPlatform());
        case HandlerType::FileHandler:
            return CreateFileHandler();
        case HandlerType::None:
            break;
    }
    return std::make_shared<EmptyTraceHandler>();
}

// The result is never null, and the caller still has to call Init on it. A single type gets its
// sink directly, without a composite around it.
std::shared_ptr<ITraceHandler> LogUtility::CreateHandler(const std::vector<HandlerType>& types) {
    if (types.size() == 1) {
        return CreateHandler(types.front());
    }
    if (types.empty()) {
        return std::make_shared<EmptyTraceHandler>();
    }
    std::vector<std::shared_ptr<ITraceHandler>> handlers;
    for (const HandlerType type : types) {
        handlers.push_back(CreateHandler(type));
    }
    return std::make_shared<CompositeTraceHandler>(std::move(handlers));
}

}  // namespace Tvn
