#pragma once

#include <functional>

#include "backend/records/save_data_description.h"
#include "ui/framework/windows/base_window.h"

namespace Engine {
class Image;

class Text;
}  // namespace Engine

namespace Game {

class ISaveStorage;

/// One column of the save conflict window: a save's player name, level, coins and date, on a background that shows
/// whether it is chosen.
class SaveResolveWindowItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetName(std::string text);
    void SetLevel(std::string text);
    void SetCoins(std::string text);
    void SetDate(std::string text);
    const std::string& GetName() const;
    const std::string& GetLevel() const;
    const std::string& GetCoins() const;
    const std::string& GetDate() const;

    bool IsSelected() const { return _isSelected; }
    void SetSelected(bool isSelected);

private:
    Engine::Text* _name = nullptr;
    Engine::Text* _level = nullptr;
    Engine::Text* _coins = nullptr;
    Engine::Text* _date = nullptr;
    Engine::Image* _backgroundImage = nullptr;
    Asset<Sprite> _notSelectedBgSprite;
    Asset<Sprite> _selectedBgSprite;
    bool _isSelected = false;
};

/// Sets the save on the device beside the one in the cloud, when a social account that the player links already has
/// a save of its own, and reports which the player keeps. A tap chooses a column; the close button confirms it. The
/// cloud column is chosen at every show. Only the close button may close it, since the caller waits for the choice.
class SaveResolveWindow final : public BaseWindow {
public:
    struct WindowParams {
        /// Read while the window shows.
        ISaveStorage* LocalSave = nullptr;
        SaveDataDescription CloudSave;
        std::function<void()> LocalChosen;
        std::function<void()> CloudChosen;
    };

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    void OnCloseClick() override;

    const SaveResolveWindowItem& LocalItem() const { return *_localItem; }
    const SaveResolveWindowItem& CloudItem() const { return *_cloudItem; }

protected:
    void OnShowBegin(const WindowArgs& args) override;

private:
    void SubConstruct();
    void Select(bool isCloud);
    void Fill(SaveResolveWindowItem& item, const ISaveStorage& save, const Engine::DateTime& date) const;
    std::string DateText(const Engine::DateTime& date) const;

    SaveResolveWindowItem* _localItem = nullptr;
    SaveResolveWindowItem* _cloudItem = nullptr;
    UIButton2022* _localButton = nullptr;
    UIButton2022* _cloudButton = nullptr;
    WindowParams _windowParams;

    InjectStep _subConstruct{this, &SaveResolveWindow::SubConstruct};
};

}  // namespace Game
