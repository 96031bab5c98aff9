/*
 * Writes YAML sources for parts, machines and levels to a folder under the temporary directory,
 * bakes them, and times two things: loading one level from the baked output, and baking unchanged
 * sources again. The content object owns the folder and deletes it in its destructor, so each
 * benchmark creates it first and keeps it until its last load or bake is done.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/assets/templates/scene_loading.h"
#include "engine/data/fields.h"
#include "engine/data/files.h"
#include "engine/data/format.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/component_type.h"
#include "tools/bake/bake.h"

namespace Bench {

using namespace Engine;

struct Cog final : Component {
    std::vector<std::string> Cost;
    float Seconds = 0;
    Cog* Next = nullptr;

    void Describe(Fields& fields) override {
        fields("Cost", Cost);
        fields("Seconds", Seconds);
        fields("Next", Next);
    }
};

namespace {

const ComponentType<Cog> cogType;

/// Sources of the game's proportions: a level has 100 machines, each of 11 objects and 16 components.
class GeneratedContent {
public:
    GeneratedContent(int templateCount, int levelCount) {
        Write("templates/part", "params: {seconds: 1}\nCog: {Seconds: $seconds, Cost: [2 Food, 1 Wood]}");
        // One machine makes 1 + 5 parts + 5 icons = 11 objects, and 1 + 5 + 5 * 2 = 16 cogs. The
        // doubled braces come out of Format as single ones, and Repeat(5) numbers the parts 0 to
        // 4, which is why Next can name Part4.
        Write("templates/machine", "params: {cost: []}\nCog: {Cost: $cost, Next: Part4}\nchildren:" + Repeat(5, R"(
  Part{0}: {{use: part, seconds: 2, at: [0, 1], children: {{Icon: {{Cog: {{Next: ..}}, Cog#2: }}}}}})"));
        for (int index = 0; index < templateCount; ++index) {
            Write(Format("templates/machine{0}", index), "base: machine\nset: {Part1.seconds: 3, Part2/Icon.scale: 2}");
        }
        for (int index = 0; index < levelCount; ++index) {
            // Every level uses machine0 to machine99, so templateCount has to be at least 100 for
            // each name to have a source.
            Write(Format("scenes/level{0}", index),
                  "children:" + Repeat(100, "\n  - {{use: machine{0}, at: [{0}, 1], cost: [3 Wood]}}"));
        }
    }
    ~GeneratedContent() { remove_all(_folder); }

    /// Answers the folder of the shipped assets.
    std::filesystem::path Bake() const {
        const Bake::Result result = Bake::Run({{{_folder / "sources"}}, _folder / "output", _folder / "cache"});
        if (!result.Errors.empty()) {
            throw std::runtime_error(result.Errors.front());
        }
        return _folder / "output/assets";
    }

    void ForgetLastBake() const { remove(_folder / "output/bake.stamp"); }

private:
    static std::string Repeat(int count, std::string_view format) {
        std::string text;
        for (int index = 0; index < count; ++index) {
            text += Format(format, index);
        }
        return text;
    }

    void Write(const std::string& key, const std::string& text) const {
        WriteCacheFile(_folder / "sources" / (key + ".yaml"), text);
    }

    // The process id keeps benchmarks that run at the same time in folders of their own.
    std::filesystem::path _folder = std::filesystem::temp_directory_path() / Format("brassvale-bench-{0}", getpid());
};

void LoadLevelFromItsBundle(benchmark::State& state) {
    const GeneratedContent content(100, 1);
    Runtime runtime({.AssetDirectory = content.Bake()});
    for ([[maybe_unused]] auto iteration : state) {
        Scenes::Load("level0");
        Assets::ReleaseUnused();
        runtime.Step(0);
    }
}
BENCHMARK(LoadLevelFromItsBundle)->Unit(benchmark::kMillisecond);

void Bake500TemplatesAnd50Levels(benchmark::State& state) {
    const GeneratedContent content(500, 50);
    // Fills the output and the cache before the clock starts, so that the loop measures repeated
    // bakes and not the first one.
    content.Bake();
    for ([[maybe_unused]] auto iteration : state) {
        if (state.range() != 0) {
            content.ForgetLastBake();
        }
        content.Bake();
    }
}
BENCHMARK(Bake500TemplatesAnd50Levels)
    ->ArgName("relinked")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
