#pragma once

#include <array>
#include <string>
#include <vector>

#include "view/common/frame/BasePanel.h"
#include "view/zonemap/IWorldMapPointInfoPanel.h"

class Button;
class GameImage;
class TextField;
namespace gc {
struct GC_SHOW_CITY_SCENE_DLG;
}  // namespace gc

/// The window of a city of the world map: its logo, name, message and the condition of moving there, and the functions
/// that the server offers, each of which sends the city and the function's type back and closes the window.
class WorldMapPointInfoPanelBase : public BasePanel, public IWorldMapPointInfoPanel {
public:
    struct Look {
        const char *background, *logoFrame, *buttonSkin;
        std::string (*logoPath)(int);
        const char* indent;  // before the message and the condition
        Rect logo, name, condition, message;
        double buttonsY, buttonsApart, buttonWidth;
        int textSize;
    };

    void setData(const gc::GC_SHOW_CITY_SCENE_DLG& city) override;

    /// The point of the world map that was tapped, 1 to 18; the logo's number, 1 to 6, once the city has come.
    int showIndex = 1;
    void setShowIndex(int index) override { showIndex = index; }

    TextField* nameLine() const { return name_; }
    TextField* messageText() const { return message_; }
    TextField* conditionText() const { return condition_; }
    GameImage* logo() const { return logo_; }
    std::vector<Ref<Button>> buttons() const { return {buttons_.begin(), buttons_.end()}; }

protected:
    WorldMapPointInfoPanelBase(const Look& look) : BasePanel(PanelType::PANEL_WORLD_POINT, false), look_(look) {}
    WorldMapPointInfoPanelBase(Look&&) = delete;
    void initPanel() override;

private:
    void tapped(int place);

    const Look& look_;
    Ref<GameImage> logo_;
    Ref<TextField> name_, condition_, message_;
    std::array<Ref<Button>, 2> buttons_;
    std::array<int, 2> types_{};
    int sceneId_ = 0;
};

class WorldMapPointInfoPanel final : public WorldMapPointInfoPanelBase {
public:
    static inline Weak<WorldMapPointInfoPanel> ins;
    WorldMapPointInfoPanel();
    /// The function buttons, for the tutorial.
    std::vector<Ref<Button>> _btnArray() const { return buttons(); }
};

class WebWorldMapPointInfoPanel final : public WorldMapPointInfoPanelBase {
public:
    static inline Weak<WebWorldMapPointInfoPanel> ins;
    WebWorldMapPointInfoPanel();
    std::vector<Ref<Button>> btnArray() const { return buttons(); }
};
