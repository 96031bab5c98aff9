#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "config/remote/remote_settings_manager.h"
#include "content/levels/level_settings_lookup.h"
#include "core/context/configs.h"
#include "engine/assets/assets.h"
#include "engine/container/signal_bus.h"
#include "engine/input/input_queue.h"
#include "engine/math/rect.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"
#include "level/settings/level_settings.h"
#include "level/settings/level_settings_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/game_test.h"
#include "tests/content/downloads/content_server.h"
#include "tests/level/settings/fake_level_settings_provider.h"
#include "ui/menu/home/home_screen.h"

namespace Game {

/// The real game from its start to the home screen of the menu scene.
class HomeScreenTest : public Testing::GameTest {
protected:
    void SetUp() override {
        LoadProject();
        SettleInTheMenu();
        WaitForTheCover();
        Step();
    }

    static SceneObject& Home() { return Get<HomeScreen>().Object(); }

    /// By its path under the home screen or under one of its two bars.
    static SceneObject& Named(std::string_view path) {
        SceneObject* found = Home().Find(path);
        for (const std::string_view bar : {"Top/", "Bottom/"}) {
            if (found == nullptr) {
                found = Home().Find(std::string(bar) + std::string(path));
            }
        }
        if (found == nullptr) {
            throw std::logic_error("The home screen has no " + std::string(path));
        }
        return *found;
    }

    static std::string Shown(std::string_view path) { return Named(path).RequireComponent<Engine::Text>().GetText(); }
    static bool IsOn(std::string_view path) { return Named(path).IsActiveInHierarchy(); }

    /// Moves the pointer over the middle of the object and clicks, as a player does.
    void Click(std::string_view path) { Press(Named(path)); }
    void Press(SceneObject& object) {
        const Vector2 middle = Engine::RectTransform::Of(object).GetScreenRect().Center();
        Engine::InputQueue::MoveMouse(middle);
        Step();
        Engine::InputQueue::Click(middle);
        Step(2);
    }

    /// The record of the first level, which the game tests' packs hand out only when asked.
    void OfferTheFirstLevel() {
        const std::string key = LevelSettingsLookup::GetKey("", 0, GameLevelGroup::A);
        Get<Fakes::FakeLevelSettings>().Records[0] = *Engine::Assets::Load<LevelSettings>(key);
    }

    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }
    static void ReadProgressAgain() { Bus().Fire(LevelSettingsUpdatedSignal{}); }
};

/// The home screen with the no-ads offer of the content network, whose settings have come by the start.
class NoAdsHomeScreenTest : public HomeScreenTest {
protected:
    void SetUp() override {
        Server.Put("/content/global/check.txt", "ok");
        const std::string folder = "/content/" + Configs::Get().Version.Version + "/common/";
        Server.Put(folder + "available_configs.json", R"({"available_configs": ["noads.json"]})");
        Server.Put(folder + "noads.json", R"({"noads": {"product_id": "bv_no_ads", "price": 599, "price_usd": 5.99,
            "price_title": "$5.99", "hard": 1500, "energy": 24}})");
        Configs::Edit().Urls.UrlGcdnPackServer = Server.Url + "/content/";
        HomeScreenTest::SetUp();
        ASSERT_TRUE(StepUntil([] { return Get<RemoteSettingsManager>().GetRemoteNoAdsSettings().has_value(); }, 20));
    }

    Testing::ContentServer Server;
};

}  // namespace Game
