/*
 * Checks what a challenge script may do inside the sandbox and how it is stopped. Evaluate runs a
 * source as a chunk and then calls its function with fixed numbers, so an error may come from
 * either step. Valid scripts must return a number, while the others must end in a ScriptError
 * whose text names the cause.
 */
#include "config/challenge/script_sandbox.h"

#include <chrono>

#include <gmock/gmock.h>

namespace Game {
namespace {

using namespace testing;

// Builds a fresh sandbox per source, so no global or used-up limit carries over to the next case.
// The function receives 120 as the time and 7 as the level.
double Evaluate(const std::string& source) {
    ScriptSandbox sandbox;
    sandbox.Run(source, "chunk");
    return sandbox.Call("getchallengetime", {120, 7});
}

TEST(ScriptSandboxTest, CallsTheScriptsFunctionWithNumbers) {
    EXPECT_EQ(Evaluate("function getchallengetime(time, level) return time + 10 end"), 130);
    // Shows that local tables, math and string work. The table holds ten steps, so the result is
    // max(30, 120 - 10 * 7 + 2) = 52.
    EXPECT_DOUBLE_EQ(Evaluate(R"(
        local steps = {}
        for i = 1, 10 do steps[#steps + 1] = i end
        function getchallengetime(time, level)
            return math.max(30, time - #steps * level + string.len("ab"))
        end)"),
                     52);
}

TEST(ScriptSandboxTest, AScriptThatLoopsHoardsOrReachesOutFails) {
    // Pairs each source with a part of the expected message. Several cases fail while the chunk
    // runs, others only when the function is called. The move and insert cases aim at library
    // calls that could loop for very long within one instruction: the move spans nearly the whole
    // integer range, and the sparse table has keys up to 2^40, so its length may come out huge.
    // The doubled text would reach 2^40 characters. A text such as '130' is not converted to a
    // number.
    const std::pair<const char*, const char*> cases[] = {
        {"function getchallengetime() while true do end end", "too long"},
        {"local t = {} for i = 1, 1e9 do t[i] = i end", ""},
        {"local s = 'x' for i = 1, 40 do s = s .. s end", "too much memory"},
        {"function getchallengetime() return io.open('save.json'):read('a') end", "io"},
        {"function getchallengetime() return os.time() end", "os"},
        {"local f = require('os')", "require"},
        {"function getchallengetime() return load('return 1')() end", "load"},
        {"dofile('/etc/passwd')", "dofile"},
        {"loadfile('x')", "loadfile"},
        {"function getchallengetime() return debug.getinfo(1).currentline end", "debug"},
        {"function getchallengetime() return #string.rep('', 1e12) end", "rep"},
        {"function getchallengetime() return package.loaded end", "package"},
        {"\x1bLua\x54\x00", "binary"},
        {"function getchallengetime( return 1 end", "expected"},
        {"error('no rule today')", "no rule today"},
        {"getchallengetime = 3", "no function getchallengetime"},
        // A script that catches the error of a cap cannot go on, and nothing runs beyond the count.
        {"function getchallengetime() while true do pcall(function() while true do end end) end end", "too long"},
        {"setmetatable({}, {__gc = function() while true do end end})", "setmetatable"},
        {"function getchallengetime() table.move({}, 1, math.maxinteger - 1, 1, {}) end", "move"},
        {"local t = {} for k = 40, 0, -1 do t[2 ^ k // 1] = 1 end t[3] = 1 function getchallengetime()"
         " table.insert(t, 1, 0) end",
         "insert"},
        {"function getchallengetime() return '130' end", "no finite number"},
        {"function getchallengetime() return 1 / 0 end", "no finite number"},
        {"function getchallengetime() return 0 / 0 end", "no finite number"},
        {"function getchallengetime() end", "no finite number"},
    };
    for (const auto& [source, message] : cases) {
        // The call sits in a lambda because the matcher has to run it itself to catch the
        // exception; the source is printed to tell which case failed.
        EXPECT_THAT([&] { Evaluate(source); }, ThrowsMessage<ScriptError>(HasSubstr(message))) << source;
    }
}

TEST(ScriptSandboxTest, InstructionsThatWorkOnLongTextsAreCutOffInTime) {
    // Each comparison of two long equal texts is one instruction, so the count alone would allow seconds of work.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT(
        [] {
            // Eighteen doublings make a text of 2^18 = 262144 characters. The copy is cut from a
            // longer text, so it is equal but a separate object, and each comparison has to go
            // through the characters.
            Evaluate(R"(
        local s = 'x'
        for i = 1, 18 do s = s .. s end
        local copy = (s .. 'y'):sub(1, #s)
        function getchallengetime() while true do local same = s == copy end end)");
        },
        ThrowsMessage<ScriptError>(HasSubstr("too long")));
    // The bound is on real time, since a limit on the instruction count alone would also end in
    // "too long", only much later. A steady clock is not moved by changes of the system time.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

}  // namespace
}  // namespace Game
