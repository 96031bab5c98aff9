// Shows the engine's picture on one screen: scenery, figures, particles, every material and a window with text in
// three scripts. It takes the game's options, and does not ship.

#include "engine/animation/figure_player.h"
#include "engine/application/application.h"
#include "engine/assets/files.h"
#include "engine/assets/templates/scene_loading.h"
#include "engine/base/console.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/textures/render_target.h"
#include "engine/input/input.h"
#include "engine/particles/particle_emitter.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace {

using namespace Engine;

// Searches the active scene anew on every call. The name must exist in the loaded scene, because
// the object found is used straight away.
template <class T>
T& FindInShowcase(std::string_view name) {
    return Scenes::GetActive().LoadedRoot->FindDescendant(name)->RequireComponent<T>();
}

/// Sets the scene moving, and logs what the tests listen for.
class Showcase final : public Subsystem {
public:
    Showcase() {
        // The scene is loaded first, since the lookups below search its tree.
        Scenes::Load("showcase");
        Camera& fogCamera = FindInShowcase<Camera>("FogCamera");
        // The fog camera draws into a 320 by 180 texture instead of the screen, and the Fog
        // graphic reads that same texture as its mask. Both share ownership of it.
        fogCamera.Target = std::make_shared<RenderTarget>(320, 180);
        FindInShowcase<Graphic>("Fog").Material.SetTexture("_MaskTex", fogCamera.Target);
        FindInShowcase<Button>("Celebrate").OnClick.Add(this, &Showcase::Celebrate);

        Runtime::On(FramePhase::Update).Add(this, &Showcase::Update);
        Runtime::OnQuitting().Add(this,
                                  [] { Console::Info("Quitting at " + std::to_string(Time::UnixMilliseconds())); });
        // Logged last, so whoever waits for this line can count on the scene, the button and the
        // update handler being in place.
        Console::Info("Started at " + std::to_string(Time::UnixMilliseconds()));
    }

private:
    void Celebrate() {
        FindInShowcase<ParticleEmitter>("Confetti").Play();
        Console::Info("Celebrating");
    }

    void Update() {
        // Positions and materials are worked out from the running time alone, with nothing carried
        // over between frames, so two runs at the same time show the same pose.
        const auto seconds = static_cast<float>(Time::Scaled());
        Walk(FindInShowcase<FigurePlayer>("Walker"), seconds);
        // The pulse starts at 0, reaches 1 after about 1.57 s and is back at 0 after about 3.14 s.
        // The material ranges are scaled from it.
        AnimateMaterials(0.5f - 0.5f * std::cos(seconds * 2));
        if (Input::WasPressed(Key::Escape)) {
            Runtime::RequestQuit();
        }
    }

    static void Walk(FigurePlayer& walker, float seconds) {
        // A lap runs from 0 to 2 in 14 seconds. Up to 1 the walker goes from -8.5 to 1.5 with its
        // picture flipped, and after that it walks back. At 3.5 s the lap is 0.5, which puts it at
        // x = -3.5.
        const float lap = Repeat(seconds / 7, 2);
        walker.FlipX = lap < 1;
        walker.Object().SetPosition({Lerp(1.5f, -8.5f, std::abs(lap - 1)), -1.05f, -1.05f});
    }

    static void AnimateMaterials(float pulse) {
        FindInShowcase<Graphic>("Flash").Material.SetFloat("_Flash", pulse * 0.8f);
        // Runs from -0.5 to 0.3 as the pulse goes from 0 to 1.
        FindInShowcase<Graphic>("Highlight").Material.SetFloat("_HighlightV", pulse * 0.8f - 0.5f);
        FindInShowcase<Graphic>("Sway").Material.SetFloat("_Skew", Lerp(-14.0f, 14.0f, pulse));
        FindInShowcase<Graphic>("Swirl").Material.SetFloat("_Power", pulse * 0.5f);

        Graphic& wipe = FindInShowcase<Graphic>("Wipe");
        const Rect iris = GetViewportRect(wipe);
        // The radius stays below half of the rectangle, at most 0.48 of its size, so the opening
        // never reaches the edges.
        const Vector2 radius = iris.Size() * Lerp(0.15f, 0.48f, pulse);
        wipe.Material.SetVector("_Position", {iris.Center().X, iris.Center().Y, radius.X, radius.Y});

        Graphic& holes = FindInShowcase<Graphic>("Holes");
        const Rect cover = GetViewportRect(holes);
        const Vector2 first = cover.At({0.34f, 0.68f});
        const Vector2 second = cover.At({0.62f, 0.27f});
        // Both x values come first and then both y values, unlike _Position above, which holds a
        // centre followed by a radius.
        holes.Material.SetVector("_Hole1", {first.X, second.X, first.Y, second.Y});
        holes.Material.SetFloat("_Width", cover.Width() * 0.27f);
        holes.Material.SetFloat("_Height", cover.Height() * 0.27f);
    }

    static Rect GetViewportRect(const Graphic& graphic) {
        // Turns pixels into shares of the screen, so on a screen 1280 wide, pixel 320 becomes
        // 0.25. It is worked out anew every frame, so the effects follow a resized window.
        const Vector2 perPixel{1 / Screen::Size().X, 1 / Screen::Size().Y};
        const Rect pixels = graphic.GetRectTransform().GetScreenRect();
        return {pixels.Min * perPixel, pixels.Max * perPixel};
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Start brings the showcase to life by asking the runtime for it. The assets are found
    // relative to the program itself, so the working directory does not matter.
    const Application showcase{
        .Name = "brassvale-showcase",
        .Title = "Brassvale showcase",
        .Version = "1",
        .Start = [](const CommandLine&) { Runtime::Get<Showcase>(); },
        .AssetDirectory = GetProgramPath().parent_path() / "baked" / "game_tests" / "assets",
    };
    return showcase.Run(argc, argv);
}
