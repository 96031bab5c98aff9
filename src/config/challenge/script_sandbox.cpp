#include "config/challenge/script_sandbox.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <span>
#include <string>

#include <lua.hpp>

namespace Game {
namespace {

constexpr int HookInterval = 1000;

/// Names of the standard libraries that only compute. Metatables go, since the interpreter runs finalizers with the
/// hook switched off. The string and table libraries lose the functions whose work in C is not bounded by the
/// instruction count (repetition, pattern matching, and shifting or moving up to a length that a sparse table can
/// claim far beyond its size) and the one that exposes bytecode.
constexpr const char* RemovedGlobals[] = {"dofile", "loadfile",       "load",         "require",     "print",
                                          "warn",   "collectgarbage", "setmetatable", "getmetatable"};
constexpr const char* RemovedStringFunctions[] = {"dump", "rep",  "find",   "match",   "gmatch",
                                                  "gsub", "pack", "unpack", "packsize"};
constexpr const char* RemovedTableFunctions[] = {"insert", "remove", "move"};

void RemoveFields(lua_State* lua, const char* library, std::span<const char* const> names) {
    lua_getglobal(lua, library);
    for (const char* name : names) {
        lua_pushnil(lua);
        lua_setfield(lua, -2, name);
    }
    lua_pop(lua, 1);
}

}  // namespace

struct ScriptSandbox::State {
    using Clock = std::chrono::steady_clock;

    lua_State* Lua = nullptr;
    size_t Memory = 0;
    int64_t Instructions = 0;
    /// Some single instructions do work in proportion to the data (comparing long texts), so time is capped too.
    Clock::time_point Deadline = Clock::now() + TimeLimit;

    static void* Allocate(void* user, void* block, size_t oldSize, size_t newSize) {
        auto& state = *static_cast<State*>(user);
        const size_t previous = block ? oldSize : 0;
        if (newSize == 0) {
            std::free(block);
            state.Memory -= previous;
            return nullptr;
        }
        if (newSize > previous && state.Memory - previous + newSize > MemoryLimit) {
            return nullptr;  // the interpreter raises a memory error inside its protected call
        }
        void* grown = std::realloc(block, newSize);
        if (grown != nullptr) {
            state.Memory = state.Memory - previous + newSize;
        }
        return grown;
    }

    static void CountInstructions(lua_State* lua, lua_Debug*) {
        State* state = nullptr;
        lua_getallocf(lua, reinterpret_cast<void**>(&state));
        state->Instructions += HookInterval;
        if (state->Instructions > InstructionLimit || Clock::now() > state->Deadline) {
            // From here on every instruction fails, so that a script that catches the error cannot go on.
            lua_sethook(lua, &CountInstructions, LUA_MASKCOUNT, 1);
            luaL_error(lua, "the script ran for too long");
        }
    }

    static int OpenLibraries(lua_State* lua) {
        luaL_requiref(lua, LUA_GNAME, luaopen_base, 1);
        luaL_requiref(lua, LUA_STRLIBNAME, luaopen_string, 1);
        luaL_requiref(lua, LUA_TABLIBNAME, luaopen_table, 1);
        luaL_requiref(lua, LUA_MATHLIBNAME, luaopen_math, 1);
        for (const char* name : RemovedGlobals) {
            lua_pushnil(lua);
            lua_setglobal(lua, name);
        }
        RemoveFields(lua, LUA_STRLIBNAME, RemovedStringFunctions);
        RemoveFields(lua, LUA_TABLIBNAME, RemovedTableFunctions);
        return 0;
    }

    /// Calls the global named by the first argument, a plain pointer, with the others. It runs in protected mode, since
    /// even making the name a Lua text needs memory, which the script may have used up.
    static int CallGlobal(lua_State* lua) {
        const auto* name = static_cast<const char*>(lua_touserdata(lua, 1));
        if (lua_getglobal(lua, name) != LUA_TFUNCTION) {
            return luaL_error(lua, "the script has no function %s", name);
        }
        lua_replace(lua, 1);
        lua_call(lua, lua_gettop(lua) - 1, 1);
        return 1;
    }

    /// Runs what is on the stack in protected mode and turns a failure into an exception out here.
    void Protect(int status, int arguments, int results) {
        if (status == LUA_OK) {
            status = lua_pcall(Lua, arguments, results, 0);
        }
        if (status != LUA_OK) {
            // Only a text is read as it is: turning another value into one would need memory outside protection.
            std::string text = lua_type(Lua, -1) == LUA_TSTRING ? lua_tostring(Lua, -1) : "the script failed";
            lua_settop(Lua, 0);
            throw ScriptError(status == LUA_ERRMEM ? "the script used too much memory" : text);
        }
    }
};

ScriptSandbox::ScriptSandbox() : _state(std::make_unique<State>()) {
    _state->Lua = lua_newstate(&State::Allocate, _state.get());
    if (_state->Lua == nullptr) {
        throw ScriptError("no memory for a script");
    }
    lua_sethook(_state->Lua, &State::CountInstructions, LUA_MASKCOUNT, HookInterval);
    lua_pushcfunction(_state->Lua, &State::OpenLibraries);
    _state->Protect(LUA_OK, 0, 0);
}

ScriptSandbox::~ScriptSandbox() {
    lua_close(_state->Lua);
}

void ScriptSandbox::Run(std::string_view source, const char* chunkName) {
    // Text mode only: precompiled chunks can break the interpreter's own checks.
    const int status = luaL_loadbufferx(_state->Lua, source.data(), source.size(), chunkName, "t");
    _state->Protect(status, 0, 0);
}

double ScriptSandbox::Call(const char* function, std::initializer_list<double> arguments) {
    lua_State* lua = _state->Lua;
    lua_pushcfunction(lua, &State::CallGlobal);
    lua_pushlightuserdata(lua, const_cast<char*>(function));
    for (const double argument : arguments) {
        lua_pushnumber(lua, argument);
    }
    _state->Protect(LUA_OK, static_cast<int>(arguments.size()) + 1, 1);
    const bool isNumber = lua_type(lua, -1) == LUA_TNUMBER;
    const double result = lua_tonumber(lua, -1);
    lua_settop(lua, 0);
    if (!isNumber || !std::isfinite(result)) {
        throw ScriptError(std::string(function) + " answered no finite number");
    }
    return result;
}

}  // namespace Game
