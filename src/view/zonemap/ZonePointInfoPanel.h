#pragma once

#include <array>
#include <string>

#include "net/message/data/MapPointData.h"
#include "view/common/frame/BasePanel.h"
#include "view/zonemap/IZonePointInfoPanel.h"

class Button;
class GameImage;
class InputField;
class WindowCountDown;
namespace gc {
struct GC_SHOW_CITY_DLG;
}  // namespace gc

/// The window of one lot of a district: its holder or its vacancy, the bonus, the protection that is left, the leave
/// word, which the holder edits here, and the functions that the server offers. A tap on a lot opens it at once, and
/// the lot's data fills it; until then its buttons stay disabled, since they would act on the lot shown before.
class ZonePointInfoPanelBase : public BasePanel, public IZonePointInfoPanel {
public:
    struct Look {
        const char *background, *headFrame, *plate, *buttonSkin;
        Rect head, logo, name, bonus, protection, message, field;
        double buttonsY, buttonsApart, buttonWidth;
        int textSize, fieldSize;
        int firstWord;      // the text id that the field shows until the first lot
        bool bonusAtFirst;  // the bonus line reads "000" until the first lot
        bool logoSits;      // the logo stands on the head frame's lower edge, whatever its height
        bool hint;          // states what seizing a lot costs
        double hintY;
    };
    static constexpr int saveLeaveWord = 301;

    /// Forgets the protection of the last player's lot.
    void clear() override;
    void setData(const gc::GC_SHOW_CITY_DLG& lot, int sceneId, int page) override;

    InputField* leaveWord() const { return field_; }
    TextField* nameLine() const { return name_; }
    TextField* bonusLine() const { return bonus_; }
    TextField* protectionLine() const { return protection_; }
    Button* button(int place) const { return buttons_.at(place); }
    int lot() const { return lot_; }

protected:
    void willShow() override;
    explicit ZonePointInfoPanelBase(const Look& look) : BasePanel(PanelType::PANEL_ZONE_POINT, false), look_(look) {}
    ZonePointInfoPanelBase(Look&&) = delete;
    void initPanel() override;

private:
    void tapped(int place);
    void tick(int left);
    void protectionOver();
    void showProtection(int seconds);
    void placeLogo();

    const Look& look_;
    Ref<GameImage> logo_;
    Ref<TextField> name_, bonus_, protection_;
    Ref<InputField> field_;
    std::array<Ref<Button>, 2> buttons_;
    std::array<FuncInfoData, 2> functions_;
    std::array<bool, 2> available_{};
    Ref<WindowCountDown> countDown_;  // ticks only while the window shows, of itself
    std::string storedWord_;
    int sceneId_ = 0, page_ = 0, lot_ = 0;
    bool awaiting_ = false;  // shown for a lot whose data has not come
};

class ZonePointInfoPanel final : public ZonePointInfoPanelBase {
public:
    ZonePointInfoPanel();
};

class WebZonePointInfoPanel final : public ZonePointInfoPanelBase {
public:
    WebZonePointInfoPanel();
};
