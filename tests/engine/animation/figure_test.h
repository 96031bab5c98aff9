/*
 * Gives animation tests a figure built from YAML text, and one list that records its events and
 * completions in the order they happen. Player is null until Show has been called, so a test or
 * its SetUp must do that first.
 */
#pragma once

#include "engine/animation/figure_renderer.h"
#include "engine/animation/format/figure_reader.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace Testing {

/// One figure on an object, and a list of what it has reported.
class FigureTest : public EngineTest {
protected:
    void Show(std::string_view yaml) {
        Player = &Engine::SceneObject::Create("figure").AddComponent<Engine::FigureRenderer>();
        Player->StartFigure = Read(yaml);
        Player->OnEvent.Add(this, [this](const std::string& name) { Heard.push_back(name); });
        // The suffix tells a completed clip from an event of the same name, since both go into one
        // list.
        Player->OnComplete.Add(this, [this](const auto& entry) { Heard.push_back(entry->GetName() + " done"); });
    }

    static Engine::Asset<Engine::Figure> Read(std::string_view yaml) {
        const Engine::YamlNode root = Engine::YamlNode::Parse(yaml, "figure.yaml");
        return Engine::Asset<Engine::Figure>(std::make_shared<const Engine::Figure>(Engine::ReadFigure(root)));
    }

    Engine::FigureRenderer* Player = nullptr;
    std::vector<std::string> Heard;
};

}  // namespace Testing
