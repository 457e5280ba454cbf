/*
 * Builds the list of past arena fights in a phone and a web layout, which share one base class and
 * differ in a constant Look. setData hands the RowList a count and no reports; the list gets its
 * rows from makeRow and their contents from fillRow, which looks the report up in the model by
 * index. A row keeps the id of its report, and its button or link sends that id to have the fight
 * replayed.
 */
#include "view/arena/ZhanBaoList.h"

#include "components/Button.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "model/JingJiChangModelLocator.h"
#include "net/message/c2s/BattleCGMessage.h"
#include "platform/text/TextField.h"
#include "shell/events/ArenaEvents.h"
#include "view/common/Labels.h"
#include "view/contracts/ScreenKeys.h"

namespace {

constexpr int checkText = 31;  // Check
constexpr const char* replayLink = "click_to_check_battle_result";

}  // namespace

/// One past fight: its line, and the way to watch it again.
class ZhanBaoBar final : public Sprite {
public:
    // The row keeps only a reference to its look, so a temporary one is refused at compile time.
    ZhanBaoBar(ZhanBaoListBase::Look&&) = delete;
    explicit ZhanBaoBar(const ZhanBaoListBase::Look& look) : look_(look) {}

    void setData(int index, const ReportHistoryData& report) {
        index_ = index;
        // Kept because replay runs later, on a tap, when the report is no longer at hand.
        reportId_ = report.reportId;
        desc_->setMarkup(report.desc);
    }
    int index() const { return index_; }

private:
    void build() override {
        if (look_.ground) addPicture(this, look_.ground);
        // Two units above the next row: with the web step of 45 the line lies at y 43 and is 475 -
        // 10 = 465 wide.
        if (look_.divider) addPicture(this, look_.divider, {0, look_.step.y - 2})->setWidth(look_.view.width - 10);
        desc_ = addLabel(this, "", look_.desc, {.size = look_.textSize, .multiline = true, .markup = true});
        if (look_.replaySkin) {
            add(Button::create(tr(checkText), {this, &ZhanBaoBar::replay}, {.skin = look_.replaySkin}), look_.replay);
            return;
        }
        // Report
        const auto link = addLabel(this, tr(replayLink), {look_.replay.x, look_.replay.y, 160, 30},
                                   {.size = look_.textSize, .touchable = true, .markup = true});
        link->linkActivated.connect(this, [this](const std::string&) { replay(); });
    }

    void replay() { BattleCGMessage::CG_PLAY_BATTLE_REPORT(reportId_, int(FaceType::FACE_JINGJICHANG)); }

    const ZhanBaoListBase::Look& look_;
    int index_ = 0;
    Long reportId_;
    Ref<TextField> desc_;
};

namespace {

// Static storage lets the list and its rows refer to this for as long as they live. The text ends
// at 4 + 66 = 70, just where the link begins.
constexpr ZhanBaoListBase::Look phoneLook{
    .step = {0, 105},
    .view = {405, 520},
    .ground = "duiShouBarBg",
    .divider = nullptr,
    .desc = {8, 4, 375, 66},
    .textSize = 20,
    .replaySkin = nullptr,
    .replay = {250, 70},
};
// The text ends at 4 + 385 = 389, which keeps it clear of the button at 396.
constexpr ZhanBaoListBase::Look webLook{
    .step = {0, 45},
    .view = {475, 224},
    .ground = nullptr,
    .divider = "webListDivider",
    .desc = {4, 4, 385, 38},
    .textSize = 13,
    .replaySkin = "webButtonGreen",
    .replay = {396, 6},
};

}  // namespace

void ZhanBaoListBase::build() {
    rows_ = add(RowList<ZhanBaoBar>::create(
        {.step = look_.step, .view = look_.view, .paced = true, .mask = MaskLoadingType::ZHANBAO_LIST},
        {.make = {this, &ZhanBaoListBase::makeRow}, .fill = {this, &ZhanBaoListBase::fillRow}}));
}

// Uses rows_ without a test, so the list must have been built before.
void ZhanBaoListBase::setData() {
    rows_->setCount(int(JingJiChangModelLocator::getInstance()->getZhanBaoList().size()));
}

Ref<ZhanBaoBar> ZhanBaoListBase::makeRow() { return make<ZhanBaoBar>(look_); }

void ZhanBaoListBase::fillRow(ZhanBaoBar& row, int index) {
    const auto& reports = JingJiChangModelLocator::getInstance()->getZhanBaoList();
    // The size is read again here, so an index that the model's list no longer reaches leaves the
    // row as it was.
    if (index < std::ssize(reports)) row.setData(index, reports[std::size_t(index)]);
}

ZhanBaoList::ZhanBaoList() : ZhanBaoListBase(phoneLook) {}

WebZhanBaoList::WebZhanBaoList() : ZhanBaoListBase(webLook) {}
