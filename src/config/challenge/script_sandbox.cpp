#include "config/challenge/script_sandbox.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include <lua.hpp>

namespace Game {
namespace {

constexpr int HookInterval = 1000;

/// Names of the standard libraries that only compute. The string library loses the functions whose work in C is not
/// bounded by the instruction count (repetition and pattern matching) and the one that exposes bytecode.
constexpr const char* RemovedGlobals[] = {"dofile", "loadfile", "load", "require", "collectgarbage", "print"};
constexpr const char* RemovedStringFunctions[] = {"dump", "rep",  "find",   "match",   "gmatch",
                                                  "gsub", "pack", "unpack", "packsize"};

}  // namespace

struct ScriptSandbox::State {
    lua_State* Lua = nullptr;
    size_t Memory = 0;
    int64_t Instructions = 0;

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
        if (state->Instructions > InstructionLimit) {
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
        lua_getglobal(lua, LUA_STRLIBNAME);
        for (const char* name : RemovedStringFunctions) {
            lua_pushnil(lua);
            lua_setfield(lua, -2, name);
        }
        return 0;
    }

    /// Calls the global named by the first argument with the others. It runs in protected mode, since even looking a
    /// global up may run the script's own code.
    static int CallGlobal(lua_State* lua) {
        const char* name = lua_tostring(lua, 1);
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
            const char* message = lua_tostring(Lua, -1);
            std::string text = message ? message : "the script failed";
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
    lua_pushstring(lua, function);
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
