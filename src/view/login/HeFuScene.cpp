/*
 * Lets a player choose which of several roles to enter the game with. Two inputs feed it, in
 * either order: showMsg brings the list of roles and opens the view, setData brings their details,
 * and the two are joined by role id. The selection is kept as an id and not as a row, because rows
 * are reused while scrolling; highlight moves the ring and fillRow restores it. The details
 * outlive closeView but the nodes of the view do not, and rowOf answers null once the list is
 * gone, which stops late details before they touch a closed view.
 */
#include "view/login/HeFuScene.h"

#include <algorithm>

#include "components/Button.h"
#include "components/GameImage.h"
#include "lang/Texts.h"
#include "model/CompanyModelLocator.h"
#include "resource/EmbedResource.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "shell/events/LoginEvents.h"
#include "utils/FilterUtil.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/login/LoginPage.h"

struct HeFuSceneBase::Look {
    const char *background, *rowPicture;
    Rect list;
    Size row;
    Point rowStep;
    Rect rowName, rowLevel;
    int textSize;
    bool boldName;
    Rect secretary;
    Size body;  // 0 is the picture's own
    Point startMiddle;
    Rect notice;
    int noticeSize;
    Rect secretaryCaption, listCaption;  // the tablet's, and the phone's line of the secretary's name
    Point plateMiddle;                   // the tablet's
    const Sheet* sheet;                  // none on the phone

    static const Sheet tabletSheet, uprightSheet;
    static const Look phone, tablet, upright;
    /// The tablet's look that shows larger in this window: side by side, or one over the other.
    static const Look& tabletLook();
};

const RoleScene::Sheet HeFuSceneBase::Look::tabletSheet{
    .canvas = tabletCanvas, .room = {840, 760}, .title = {262, 14, 500, 48}, .panel = {102, 9, 820, 657}};
const RoleScene::Sheet HeFuSceneBase::Look::uprightSheet{
    .canvas = {560, 960}, .room = {560, 960}, .title = {30, 14, 500, 48}, .panel = {16, 8, 528, 832}};

// Rows run sideways in steps of 203 through a list 588 wide: before any scrolling two show whole,
// and the third shows 182 of its 202.
const HeFuSceneBase::Look HeFuSceneBase::Look::phone{.background = "createRoleSceneBg",
                                                     .rowPicture = "blueRect",
                                                     .list = {26, 116, 588, 87},
                                                     .row = {202, 85},
                                                     .rowStep = {203, 0},
                                                     .rowName = {10, 7, 182, 36},
                                                     .rowLevel = {10, 41, 182, 36},
                                                     .textSize = 24,
                                                     .boldName = true,
                                                     .secretary = {180, 310, 280, 402},
                                                     .body = {280, 402},
                                                     .startMiddle = {320, 772},
                                                     .notice = {20, 836, 600, 110},
                                                     .noticeSize = 20,
                                                     .secretaryCaption = {40, 226, 560, 40},
                                                     .sheet = nullptr};
// Rows run downwards here: two of them take 162 of the list's 192, and the third shows its top 30.
const HeFuSceneBase::Look HeFuSceneBase::Look::tablet{.background = "webHeFuBg",
                                                      .rowPicture = "webBlueRect",
                                                      .list = {540, 230, 352, 192},
                                                      .row = {350, 81},
                                                      .rowStep = {0, 81},
                                                      .rowName = {20, 28, 210, 26},
                                                      .rowLevel = {230, 28, 100, 26},
                                                      .textSize = 16,
                                                      .boldName = false,
                                                      .secretary = {130, 185, 300, 400},
                                                      .startMiddle = {716, 530},
                                                      .notice = {132, 680, 760, 66},
                                                      .noticeSize = 16,
                                                      .secretaryCaption = {130, 130, 300, 34},
                                                      .listCaption = {540, 178, 352, 34},
                                                      .plateMiddle = {280, 606},
                                                      .sheet = &tabletSheet};
// One over the other: the tablet's rows and texts, placed down an upright window.
const HeFuSceneBase::Look HeFuSceneBase::Look::upright = [] {
    // The copy needs tablet to be initialised already, and statics of one file are initialised
    // from top to bottom, so this stays below it. The new boxes are centred on the 560 wide
    // canvas, as in 104 + 352 / 2 = 280.
    Look look = tablet;
    look.list = {104, 544, 352, 192};
    look.secretary = {160, 104, 240, 320};
    look.body = {240, 320};
    look.startMiddle = {280, 796};
    look.notice = {20, 852, 520, 96};
    look.secretaryCaption = {40, 66, 480, 34};
    look.listCaption = {40, 494, 480, 34};
    look.plateMiddle = {280, 456};
    look.sheet = &uprightSheet;
    return look;
}();

const HeFuSceneBase::Look& HeFuSceneBase::Look::tabletLook() {
    // Compares the scales at which the two sheets would be shown; a tie keeps the side-by-side
    // look. The tablet scene asks once, in its constructor.
    const auto scale = [](const Sheet& sheet) { return LoginPage::fit(sheet.canvas, sheet.room).scale; };
    return scale(uprightSheet) > scale(tabletSheet) ? upright : tablet;
}

namespace {

constexpr Color selectionColor = 0xFF2400;
constexpr int startGlowStrength = 4;
constexpr double noticePadding = 12, noticeShade = 0.6, noticeCorner = 24;

constexpr int tabletCaptionSize = 22;
constexpr double tabletListMargin = 12;

}  // namespace

/// The row of one role.
class HeFuSceneBase::ServerItem final : public Sprite, public IComponentTouch {
public:
    ServerItem(Look&&, Callback<void(const RoleDetailInfoData&)>) = delete;
    ServerItem(const Look& look, Callback<void(const RoleDetailInfoData&)> onTap)
        : onTap_(std::move(onTap)), look_(look) {}

    void build() override {
        const Look& look = look_;
        addFrame(this, look.rowPicture, {0, 0, look.row.width, look.row.height});
        name_ = addLine(look.rowName, look.textSize);
        level_ = addLine(look.rowLevel, look.textSize);
        frame_ = add(make<Shape>());
        constexpr double inset = 4;  // leaves room for the ring
        // On the phone the ring starts at 4, 4 and is 194 by 77 within a row of 202 by 85.
        frame_->graphics()
            .lineStyle(1, selectionColor)
            .drawRect(inset, inset, look.row.width - 2 * inset, look.row.height - 2 * inset);
        frame_->setFilters(FilterUtil::getTargetSelectedFilterArray());
        setSelected(false);
    }

    void setDetails(const RoleDetailInfoData& role) {
        details = role;
        name_->setText(role.name);
        level_->setText(StringUtil::format(tr(8), role.level));  // Lv{0}
    }
    void setSelected(bool selected) { frame_->setVisible(selected); }

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override {
        // Until its details have come, a row has nothing to hand over and a tap does nothing.
        if (details) onTap_(*details);
    }

    Long roleId;
    std::optional<RoleDetailInfoData> details;

private:
    Ref<TextField> addLine(const Rect& box, int size) {
        return addLabel(this, "", box, {.size = size, .color = ink, .align = Align::Center});
    }

    const Callback<void(const RoleDetailInfoData&)> onTap_;
    const Look& look_;
    Ref<TextField> name_, level_;
    Ref<Shape> frame_;
};

HeFuScene::HeFuScene() : HeFuSceneBase(Look::phone) {
    GameConfig::resetRect(this);
    // Stretches the height alone to fill the stage, and comes after resetRect, which works on the
    // same scene.
    setScaleY(StageManager::stageHeight() / phoneCanvas.height);
}

void HeFuScene::build() {
    HeFuSceneBase::build();
    NResponder::add(ApplicationCMD::LOGIN_SUCCESS, this, &HeFuScene::closeView);
}

// The phone has a single line for caption and name: the field returned here starts with the
// caption and is overwritten by secretaryLine's text once a role is selected. The tablet keeps its
// captions and returns a name plate for the name.
Ref<TextField> HeFuScene::addCaptions() {
    return addText(tr("current_fist_sec"), Look::phone.secretaryCaption, Look::phone.textSize);  // Chief Secretary
}

std::string HeFuScene::secretaryLine(const std::string& nameMarkup) const {
    return StringUtil::format(tr("ios_current_roles_first_role"), nameMarkup);  // Chief Secretary:{0}
}

IpadHeFuScene::IpadHeFuScene() : HeFuSceneBase(Look::tabletLook()) {}

Ref<TextField> IpadHeFuScene::addCaptions() {
    addText(tr("current_roles_first_sec"), look().secretaryCaption, tabletCaptionSize);  // Chief Secretary
    addText(tr("all_roles"), look().listCaption, tabletCaptionSize);                     // All
    // This ground goes in before openView adds the rows, so it lies behind them.
    const Rect ground = look().list.inflated(tabletListMargin, tabletListMargin);
    addFrame(canvas.get(), "webEmergencyBg", ground);
    return addNamePlate(look().plateMiddle, look().textSize);
}

HeFuSceneBase::HeFuSceneBase(const Look& look) : look_(look) {}

// closeView does not remove this handler, so details that come while the view is closed are still
// kept for the next showMsg.
void HeFuSceneBase::build() { NResponder::add(ApplicationCMD::ROLE_DETAILS, this, &HeFuSceneBase::setData); }
HeFuSceneBase::~HeFuSceneBase() = default;

// Makes the nodes that select writes to, so it has to run before details are shown. The list fills
// its rows through fillRow, which reads roles_, so that must be set by then.
void HeFuSceneBase::openView() {
    openCanvas(look_.background, tr("select_role"), look_.sheet);  // Choose a character
    secretaryName_ = addCaptions();
    secretaryName_->setFilters({});  // the name stands in its colour, size and weight alone
    secretary_ = addSecretary(canvas, look_.secretary, look_.body);
    rows_ = canvas->add(
        RowList<ServerItem>::create({.step = look_.rowStep, .view = look_.list.size()},
                                    {.make = {this, &HeFuSceneBase::makeRow}, .fill = {this, &HeFuSceneBase::fillRow}}),
        look_.list.topLeft());
    startButton_ = addStartButton(look_.startMiddle, {this, &HeFuSceneBase::start});

    const Rect &ground = look_.notice, box = ground.inflated(-noticePadding, -noticePadding / 2);
    canvas->graphics()
        .beginFill(0, noticeShade)
        .drawRoundRect(ground.x, ground.y, ground.width, ground.height, noticeCorner);
    // Notice: After servers merge...
    addLabel(canvas, tr("he_fu_tong_zhi"), box, {.size = look_.noticeSize, .multiline = true, .markup = true})
        ->setWordWrap(true);
}

void HeFuSceneBase::closeView() {
    closeCanvas();
    EmbedResource::disposeResource(look_.rowPicture);
    // With rows_ empty, rowOf finds nothing and select returns before it uses the pointers cleared
    // below.
    rows_ = nullptr;
    selectedRole_.reset();
    secretary_ = nullptr;
    secretaryName_ = nullptr;
    startButton_ = nullptr;
}

void HeFuSceneBase::showMsg(const std::vector<RoleInfoData>& roles) {
    // Nothing of an earlier list stays: it may have been another account's, or in another language.
    roles_ = roles;
    // Cleared before the rows are filled, because fillRow would otherwise ring the role of the
    // earlier visit.
    selectedRole_.reset();
    openView();
    rows_->setCount(int(roles.size()));
    // highlight reads the roleId of the first row, so setCount has to come first. This ring is
    // provisional: setData below may move it to the first role of the details.
    if (!roles.empty()) highlight(rows_->row(0));
    // Details that came before the list take precedence over those held by the company model; with
    // neither, the rows wait for the ROLE_DETAILS event.
    if (const auto details = latestDetails_ ? latestDetails_ : CompanyModelLocator::getInstance()->heFuInfo) {
        setData(*details);
    }
}

void HeFuSceneBase::setData(const std::vector<RoleDetailInfoData>& details) {
    latestDetails_ = details;  // at a later login they may come before their list
    for (const RoleDetailInfoData& role : details) {
        // Roles that have no row at the moment are passed over; fillRow gives them their details
        // when they scroll in.
        if (ServerItem* row = rowOf(role.uuid)) row->setDetails(role);
    }
    // Each arrival of details selects their first entry in place of the earlier selection,
    // provided that it has a row.
    if (!details.empty()) select(details.front());
}

Ref<HeFuSceneBase::ServerItem> HeFuSceneBase::makeRow() {
    return make<ServerItem>(look_, Callback<void(const RoleDetailInfoData&)>(this, &HeFuSceneBase::select));
}

void HeFuSceneBase::fillRow(ServerItem& row, int position) {
    // A row that scrolls in may have shown another role.
    row.roleId = roles_[std::size_t(position)].roleUUID;
    if (latestDetails_) {
        const auto role = std::ranges::find(*latestDetails_, row.roleId, &RoleDetailInfoData::uuid);
        if (role != latestDetails_->end()) row.setDetails(*role);
    }
    // An empty optional equals no id, so without a selection no row gets the ring.
    row.setSelected(selectedRole_ == row.roleId);
}

// Searches only the rows that exist now: null can mean an unknown role, one scrolled out of sight
// or a closed view.
HeFuSceneBase::ServerItem* HeFuSceneBase::rowOf(Long roleId) const {
    if (!rows_) return nullptr;
    const auto rows = rows_->rows();
    const auto found = std::ranges::find_if(rows, [&](const ServerItem* row) { return row->roleId == roleId; });
    return found == rows.end() ? nullptr : found->get();
}

void HeFuSceneBase::highlight(ServerItem* row) {
    // The old ring is cleared first, since both rows may be the same one. If the old row has
    // scrolled away there is nothing to clear, and fillRow decides the ring when a row is reused.
    if (ServerItem* before = selectedRole_ ? rowOf(*selectedRole_) : nullptr) before->setSelected(false);
    selectedRole_ = row->roleId;
    row->setSelected(true);
}

void HeFuSceneBase::select(const RoleDetailInfoData& role) {
    ServerItem* row = rowOf(role.uuid);
    if (!row) return;
    highlight(row);
    secretary_->setImagePath(PathProxy::getSecretaryBigBodyPath(role.secretaryPhotoId));
    // A nature below 1 is coloured as 1. The name goes in as markup, which carries its colour,
    // size and weight; the phone's secretaryLine puts the caption before it.
    secretaryName_->setMarkup(secretaryLine(inQualityColor(role.secretaryName, std::max(role.secretaryNature, 1),
                                                           {.size = look_.textSize, .bold = look_.boldName})));
}

void HeFuSceneBase::start() {
    startButton_->setTextFilter(outline, startGlowStrength);
    if (!selectedRole_ || !latestDetails_) return;
    // A highlighted role may still lack details, as the first row does before they arrive; the
    // game is entered only with a role that the details name.
    if (std::ranges::find(*latestDetails_, *selectedRole_, &RoleDetailInfoData::uuid) != latestDetails_->end())
        enterGameAs(*selectedRole_);
}
