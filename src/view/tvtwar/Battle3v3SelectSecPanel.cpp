/*
 * Lets the player choose a main and a minor secretary in two columns, and sends the pair after the
 * close button is pressed. A pick in one column is handed to the other's `resetSecList`, so each
 * list is kept up to date with the other side's choice. `initPanel` has to build both columns
 * before `setPanelData` fills them. The local and the cross-server windows share all this and
 * differ in the request that `send` makes and in the level's text.
 */
#include "view/tvtwar/Battle3v3SelectSecPanel.h"

#include "lang/Texts.h"
#include "net/message/c2s/SummitpkCGMessage.h"
#include "net/message/c2s/TvtwarCGMessage.h"
#include "platform/display/Shape.h"
#include "shell/NResponder.h"
#include "shell/events/TvtwarEvents.h"
#include "view/common/Labels.h"

namespace {

const SelectSecPanelBase::Look phoneLook{
    .background = "panel520_540Bg",
    .groundPicture = "blackRectBg",
    .ground = {20, 76, 480, 440},
    .main = {34, 86},
    .minor = {274, 86},
    .column = {.width = 212,
               .headFrame = "touxiang",
               .menuHead = nullptr,
               .menuEntry = nullptr,
               .head = {46, 86, 120, 114},
               .textSize = 20,
               .menuTextSize = 0,
               .lineHeight = 30,
               .levelText = 20092},  // Lv
};
const SelectSecPanelBase::Look tabletLook{
    .background = "web308_314PanelBg",
    .groundPicture = "webBlackRectBg",
    .ground = {12, 42, 284, 258},
    .main = {18, 48},
    .minor = {158, 48},
    .column = {.width = 132,
               .headFrame = "webEmployeeHeadBg",
               .menuHead = "webMainDownBtn",
               .menuEntry = "webDownBtn",
               .head = {31, 50, 70, 70},
               .textSize = 12,
               .menuTextSize = 12,  // at the drop-down's own 16 "Choose secretary" does not hold the 98-wide head
               .lineHeight = 18,
               .levelText = 20092},  // Lv
};

/// The cross-server windows write the level right after "Lv".
SelectSecPanelBase::Look withJoinedLevel(SelectSecPanelBase::Look look) {
    // `look` is a copy, so the local windows keep their 20092.
    look.column.levelText = 20080;  // Lv
    return look;
}
// Has to stand below `phoneLook`, which it copies at start-up: constants of one source file are
// initialised in the order they are written.
const SelectSecPanelBase::Look kuaFuPhoneLook = withJoinedLevel(phoneLook);
const SelectSecPanelBase::Look kuaFuTabletLook = withJoinedLevel(tabletLook);

}  // namespace

Battle3v3SelectSecPanel::Battle3v3SelectSecPanel()
    : Battle3v3SelectSecPanelBase(PanelType::PANEL_3V3_SELECT_SEC, phoneLook) {}
WebBattle3v3SelectSecPanel::WebBattle3v3SelectSecPanel()
    : Battle3v3SelectSecPanelBase(PanelType::PANEL_3V3_SELECT_SEC, tabletLook) {}

void SelectSecPanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle(tr(20120));  // Choose secretary
    showCloseBtn({this, &SelectSecPanelBase::closeAndSend});
    addFrame(this, look.groundPicture, look.ground);
    const auto divider = add(make<Shape>());
    // On the phone 20 + 480 / 2 = 260, midway between the main column's end at 34 + 212 = 246 and
    // the minor column's start at 274.
    const double middle = look.ground.x + look.ground.width / 2;
    divider->graphics()
        .beginFill(0xAAB4C8, 0.6)
        .drawRect(middle, look.ground.y + 8, 1, look.ground.height - 16)
        .endFill();
    // The minor column first, so that the main column's list opens over it.
    mFuSecItem = add(make<SelectItem>(look.column, false,
                                      Callback<void(Long)>(this, [this](Long id) { mMainSecItem->resetSecList(id); })),
                     look.minor);
    // The minor column's callback above already names `mMainSecItem`, which is set only here. It
    // reads the member when it is called, so no pick may be reported before both columns are made.
    mMainSecItem = add(make<SelectItem>(look.column, true,
                                        Callback<void(Long)>(this, [this](Long id) { mFuSecItem->resetSecList(id); })),
                       look.main);
    // The cross-server windows share this listener; the check of the panel type keeps them open
    // when the player leaves the local war's team.
    NResponder::add(ApplicationCMD::TVT_LEAVE_TEAM, this, [this] {
        if (inShow() && panelType() == PanelType::PANEL_3V3_SELECT_SEC) close();
    });
}

void SelectSecPanelBase::setPanelData(Long mainId, Long minorId) {
    // Each column gets its own pick and then the other's for its list: with ids 7 and 9 the main
    // column holds 7 and resets its list with 9, the minor one the reverse.
    mMainSecItem->setSecData(mainId);
    mMainSecItem->resetSecList(minorId);
    mFuSecItem->setSecData(minorId);
    mFuSecItem->resetSecList(mainId);
}

/// The button's close has happened; the picks go after it.
void SelectSecPanelBase::closeAndSend() { send(mMainSecItem->getSecId(), mFuSecItem->getSecId()); }

// Both ids are of type Long, so the compiler would not notice them swapped: the main one goes
// first, here and in the cross-server request.
void Battle3v3SelectSecPanelBase::send(Long mainId, Long minorId) { TvtwarCGMessage::CG_CHANGE_SEC(mainId, minorId); }

void KuaFu3v3SelectSecPanelBase::send(Long mainId, Long minorId) {
    SummitpkCGMessage::CG_SUMMITPK_CHANGE_SECTERY(mainId, minorId);
}

KuaFu3v3SelectSecPanel::KuaFu3v3SelectSecPanel()
    : KuaFu3v3SelectSecPanelBase(PanelType::PANEL_KUA_FU_3V3_SELECT_SEC, kuaFuPhoneLook) {}
WebKuaFu3v3SecSePanel::WebKuaFu3v3SecSePanel()
    : KuaFu3v3SelectSecPanelBase(PanelType::PANEL_KUA_FU_3V3_SELECT_SEC, kuaFuTabletLook) {}
