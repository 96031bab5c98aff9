/*
 * Writes what is on the screen to files, as a JSON list of the visible objects or as a screenshot.
 * Both commands first turn their argument into an absolute path and create its folders. A dump
 * that cannot be written throws, which fails the script line.
 */
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/data/json.h"
#include "engine/graphics/rendering.h"
#include "engine/graphics/screen.h"
#include "engine/script/script_command.h"
#include "engine/script/visible_objects.h"

namespace Engine {

namespace {

std::filesystem::path PrepareReportPath(const ScriptLine& line) {
    // Made absolute first, since a bare `a.json` has an empty parent, which is no folder to
    // create.
    const std::filesystem::path path = std::filesystem::absolute(line.Rest());
    std::filesystem::create_directories(path.parent_path());
    return path;
}

Json DescribeVisibleObject(const VisibleObject& object) {
    const Rect& area = object.Area;
    // Y is flipped to count from the top, so the upper edge is `Max.Y`: 700 on a screen 720 high
    // gives 20.
    const Json rect = Json::Object({
        {"x", std::lround(area.Min.X)},
        {"y", std::lround(Screen::Size().Y - area.Max.Y)},
        {"width", std::lround(area.Width())},
        {"height", std::lround(area.Height())},
    });
    return Json::Object(
        {{"path", object.Path}, {"rect", rect}, {"text", object.Text}, {"tappable", object.TapPoint.has_value()}});
}

/// One object a line, so that the file reads well in `grep` and `diff`.
void RunDump(const ScriptLine& line) {
    std::ofstream file(PrepareReportPath(line));
    std::string_view separator = "\n";
    file << '[';
    for (const VisibleObject& object : VisibleObjects::List()) {
        file << separator << DescribeVisibleObject(object).ToString();
        separator = ",\n";
    }
    // The flush brings out write errors before the check; a file that never opened fails here too.
    if (!(file << "\n]" << std::endl)) {
        throw ScriptError("cannot write the file");
    }
}

void RunShot(const ScriptLine& line) {
    Rendering::SaveScreenshot(PrepareReportPath(line));
}

const ScriptCommand dumpCommand("dump", "FILE.json", &RunDump);
const ScriptCommand shotCommand("shot", "FILE.png", &RunShot);

}  // namespace

}  // namespace Engine
