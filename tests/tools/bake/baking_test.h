#pragma once

#include <string>
#include <vector>

#include "engine/data/files.h"
#include "tests/support/engine_test.h"
#include "tools/bake/bake.h"

namespace Testing {

/// An engine that runs on sources which the test writes and bakes itself, so they may name the test's own components.
///
///     Write("templates/lamp.yaml", "Lamp: {Watts: 40}");
///     ASSERT_EQ(Bake(), "");
class BakingTest : public EngineTest {
protected:
    void Write(const std::string& name, std::string_view text) { Engine::WriteCacheFile(Sources / name, text); }

    /// Bakes and starts a new run on the result. Answers the errors, a line each, without the sources' folder.
    std::string Bake() {
        Quit();
        LastBake = Bake::Run({.Layers = {{Sources}, {Overlay}}, .Output = Output, .Cache = _folder.Path() / "cache"});
        Options.AssetDirectory = Output / "assets";
        Restart();
        std::string errors;
        for (const std::string& error : LastBake.Errors) {
            errors += error.substr(error.starts_with(Sources.string()) ? Sources.string().size() + 1 : 0) + "\n";
        }
        return errors;
    }

private:
    TemporaryFolder _folder;

protected:
    const std::filesystem::path Sources = _folder.Path() / "sources";
    const std::filesystem::path Overlay = _folder.Path() / "overlay";
    const std::filesystem::path Output = _folder.Path() / "output";
    Bake::Result LastBake;
};

}  // namespace Testing
