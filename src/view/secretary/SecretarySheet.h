#pragma once

#include <map>
#include <optional>

#include "components/DeviceLook.h"
#include "net/message/data/HeritageData.h"
#include "utils/TextStyle.h"
#include "view/secretary/SecretaryEquipItem.h"
#include "view/secretary/SecretaryItemGrid.h"

class Button;
class ButtonWithTips;
class CheckBox;
class PoliInfoBase;
class ProgressBar;
class TextField;
class TipsTextField;
struct SecretaryData;
namespace gc {
struct GC_SECRETARY_CAN_DEVELOP;
struct GC_SECRETARY_CERTIFICATE;
}  // namespace gc

/// What the server says of a secretary's next certificate.
namespace CertificateState {
inline constexpr int STATE_NOT_OPEN = 1, STATE_NOT_LEVEL = 2, STATE_NOT_CAIYUNDIAN = 3, STATE_OPEN = 4,
                     STATE_NOT_MAX = 5;
}

/// What the phone's face and the tablet's detail page share: one secretary's figures, equipment and buttons. Every
/// request names the secretary who is shown, wherever the model has sorted her meanwhile.
class SecretarySheet : public Sprite {
public:
    static constexpr int itemBag = 1, wornBag = 3;

    ~SecretarySheet() override;

    /// Shows the model's record of her; does nothing when there is none.
    void setData(const SecretaryData& secretary);
    /// Null while nobody is shown.
    const SecretaryData* shown() const { return shown_; }
    void showNobody();
    void refreshEquipItems();
    /// Wears a piece from the bag, or takes a worn one off.
    void useItem(int bagId, int cell);

    std::vector<Ref<EquipGridBase>> equipItemGrids;
    Ref<Button> trainBtn;

    struct Look {
        Rect name, expLabel, exp;
        Rect level, skill, negotiation, refute, confidence, firstStrike;
        Point chief, firstSlot, slotStep;
        TextStyle::TextSize nameSize, textSize;
        Color chiefColor, buttonColor;
        const char* buttonSkin;
        std::optional<Color> nameGlow;
        TextStyle::TextSize chiefSize = 0;  // of the chief box's label; 0 is the box's own
    };

protected:
    SecretarySheet();
    /// Adds the shared parts to `content_`.
    void addParts(const Look& look);
    virtual Ref<EquipGridBase> makeSlot(int slot) = 0;
    virtual void showWornTips(SecretaryEquipItem* view, Event& event) = 0;
    /// Fills the rows whose wording differs between the trees.
    virtual void showFigures(const SecretaryData& secretary) = 0;
    virtual void layOutButtons() = 0;
    /// Overriders call this, and then show the certificate.
    virtual void setCertificate(const gc::GC_SECRETARY_CERTIFICATE& certificate);
    /// True when Fire and Cultivate must do nothing for now.
    virtual bool heldBack() const { return false; }

    void openExam();

    Ref<Sprite> content_;  // hidden while nobody is shown
    Ref<PoliInfoBase> morale_;
    Ref<TipsTextField> level_, skill_, negotiation_, refute_, confidence_;
    Ref<CheckBox> chief_;
    Ref<Button> fire_, exam_;
    Ref<ButtonWithTips> inherit_, pill_;
    bool examDue_ = false;  // the next step to a certificate is an exam rather than study

private:
    void addButtons(const Look& look);
    void addSlots(const Look& look);
    void listen();
    void showFirstStrike();
    void applyButtonStates();
    void cultivate();
    void offerCultivation(const gc::GC_SECRETARY_CAN_DEVELOP& offer);

    Ref<const SecretaryData> shown_;
    Ref<TextField> name_, firstStrike_;
    Ref<ProgressBar> exp_;
    std::vector<Ref<SecretaryEquipItem>> worn_;
    std::map<Long, Heritage> buttonStates_;
};
