/*
 * Checks which messages the log lets through, what it remembers between starts, which sinks it
 * builds, and how its helpers report missing values. Tags and types act as filters on plain
 * traces, while warnings and exceptions sent by their own methods pass regardless. Tests that need
 * other filters than the shipped ones set them through LogUtility first.
 */
#include "core/logging/log.h"

#include "core/logging/log_state.h"
#include "core/logging/log_tag_utility.h"
#include "core/logging/log_utility.h"
#include "core/logging/sinks/trace_handler.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "tests/support/engine_test.h"

namespace Tvn {
namespace {

using namespace testing;
using Game::GameLogTag;

class LogTest : public Testing::EngineTest {
protected:
    // Replaces the current settings by the defaults with just these types active, so nothing set
    // earlier in a test survives the call.
    static void Use(std::vector<LogType> types) {
        LogSettings settings = LogSettings::CreateDefaultSettings();
        settings.SetTypes(false, std::move(types));
        LogUtility::Init(settings);
    }
};

TEST_F(LogTest, PlainMessagesPassOnlyWithTheirTagAndTypeButGraverOnesAlways) {
    LogUtility::Init(LogSettings::CreateDefaultSettings());

    Log::Trace(GameLogTag::UI, "plain");
    Log::TraceFormat(GameLogTag::UI, "formatted {0}", 1);
    Log::TraceWarning(GameLogTag::UI, "warned");
    Log::Trace(GameLogTag::UI, LogType::Error, "typed error");

    EXPECT_FALSE(HasLogged("plain"));
    EXPECT_FALSE(HasLogged("formatted"));
    EXPECT_TRUE(HasLogged("warned"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("typed error")));

    // The type given to Trace is filtered like any other, even Exception, whereas TraceException
    // isn't held back by the same filter.
    Use({LogType::Error});
    Log::Trace(GameLogTag::UI, LogType::Exception, "filtered exception");
    Log::TraceException(std::runtime_error("thrown"));
    EXPECT_FALSE(HasLogged("filtered exception"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("thrown")));
}

TEST_F(LogTest, AFilteredFormatIsNeverFormatted) {
    Use({LogType::Error});

    // There is no argument 5, so formatting would throw. That it doesn't shows that the filter is
    // asked first, and also that a wrong template stays unnoticed until its tag and type are
    // active.
    EXPECT_NO_THROW(Log::TraceFormat(GameLogTag::UI, "{5} is not given"));
    // Warnings aren't filtered, so here the template is formatted and its error reaches the
    // caller.
    EXPECT_THROW(Log::TraceWarningFormat(GameLogTag::UI, "{5} is not given"), FormatError);
}

TEST_F(LogTest, TheShippedSettingsLetPlainTracesThrough) {
    Log::TraceFormat(GameLogTag::Save, "Save loaded with progress: {0}", 7);

    EXPECT_TRUE(HasLogged("Save: Save loaded with progress: 7"));
    EXPECT_TRUE(LogUtility::ActiveTags().contains(LogTag::Web));
}

TEST_F(LogTest, TheDeviceKeepsItsOwnTagsAndTypes) {
    // Tags are stored as numbers and types as names in any case, both separated by a bar: 105 is
    // Save and 116 is UI.
    Engine::Preferences::SetString(LogState::TagsKey, "105|116");
    Engine::Preferences::SetString(LogState::TypesKey, "warning|Log");
    // The stored choice is read at the start, so it takes effect only after this.
    Restart();

    EXPECT_THAT(LogUtility::ActiveTags(), ElementsAre(GameLogTag::Save, GameLogTag::UI));
    EXPECT_THAT(LogUtility::ActiveTypes(), ElementsAre(LogType::Warning, LogType::Log));

    LogUtility::SetActiveTags({});
    // "unset" would come back if the key were gone, so clearing the tags still stores a value.
    EXPECT_EQ(Engine::Preferences::GetString(LogState::TagsKey, "unset"), "");
    Restart();

    // An emptied choice of tags doesn't last: the usual ones are active again, while the types,
    // which weren't cleared, are kept.
    EXPECT_TRUE(LogUtility::ActiveTags().contains(LogTag::Common));
    EXPECT_THAT(LogUtility::ActiveTypes(), ElementsAre(LogType::Warning, LogType::Log));
}

TEST_F(LogTest, TheListedSinksAreBuiltInTheirOrder) {
    using enum HandlerType;
    // No type gives the empty sink, one gives that sink itself, and several give a list in the
    // order named, where None keeps its place as an empty sink.
    const struct {
        std::vector<HandlerType> Types;
        const char* Name;
    } cases[] = {
        {{}, "Empty"},
        {{ConsoleHandler}, "Console"},
        {{ConsoleHandler, None, FileHandler}, "[Console, Empty, FileLogger]"},
    };
    for (const auto& [types, name] : cases) {
        EXPECT_EQ(LogUtility::CreateHandler(types)->ToString(), name);
    }
    // CreateHandler only builds: the handler in use is still the same.
    EXPECT_EQ(Log::Handler()->ToString(), "Console");
}

TEST_F(LogTest, TheTagTableNamesBothLibrariesTags) {
    const LogTagUtility& tags = LogUtility::TagUtility();

    EXPECT_EQ(tags.GetName(105), "Save");
    EXPECT_EQ(tags.GetName(LogTag::Web), "Web");
    EXPECT_EQ(tags.GetName(42), "");
    // The sum covers the tags of both libraries, so a tag added to either changes it.
    EXPECT_EQ(tags.Values().size(), 16 + 34);
    EXPECT_EQ(tags.Names().back(), "Balancy");
}

TEST_F(LogTest, NullChecksNameWhatIsMissing) {
    Engine::SceneObject& alive = Engine::SceneObject::Create("alive");
    Engine::SceneObject& gone = Engine::SceneObject::Create("gone");
    gone.DestroyNow();
    const std::vector<int> empty;
    const std::vector<int> full{1};

    // An empty exception pointer is answered with false and logs nothing, as the four errors
    // expected below show.
    EXPECT_FALSE(Log::TraceException(std::exception_ptr(), true));
    // The values are counted from 0 after the second argument: the live object is 0, the null
    // pointer 1, and the destroyed object 2, which counts as missing though its address isn't
    // null.
    Log::TraceErrorsIfNull(GameLogTag::UI, nullptr, &alive, static_cast<int*>(nullptr), &gone);
    // Only collections can be empty, so the live object at position 2 passes.
    Log::TraceErrorsIfNullOrEmpty(GameLogTag::UI, nullptr, &full, &empty, &alive);
    Log::TraceErrorIfNullOrEmpty(GameLogTag::UI, nullptr, "rewards", static_cast<const std::vector<int>*>(nullptr));

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Missing 1"), HasSubstr("Missing 2"),
                                          HasSubstr("Collection 1 is empty"), HasSubstr("Collection rewards is null")));
}

TEST_F(LogTest, ADefaultSwitchIsWarnedAbout) {
    Log::TraceWarningDefaultSwitch(GameLogTag::UI, "Purple");

    EXPECT_TRUE(HasLogged("Switch has no case for 'Purple', used default instead."));
}

}  // namespace
}  // namespace Tvn
