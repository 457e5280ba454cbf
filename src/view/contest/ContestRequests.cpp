/*
 * Sends the contest's requests and, where an answer must find its asker, first notes where it
 * belongs: the way back for a replay, the pairing for a list of games, the asking node for a
 * tooltip. Links in texts are parsed here and end in the same calls. The ways back run the other
 * course: they release the replayed report, then ask the server for the screen again.
 */
#include "view/contest/ContestRequests.h"

#include "model/CEOBattleModel.h"
#include "model/battle/BattleReportCenter.h"
#include "net/MessageType.h"
#include "net/message/c2s/CeowarCGMessage.h"
#include "platform/Numbers.h"
#include "platform/text/TextField.h"
#include "shell/constants/BattleType.h"
#include "utils/StringUtil.h"
#include "view/common/battle/BattleReturns.h"
#include "view/common/battle/ReplayWayBack.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/tips/AskedTips.h"
#include "view/contest/ContestTexts.h"
#include "view/contest/ICEOBattleReportPanel.h"
#include "view/contest/ReportWayBack.h"

namespace ContestRequests {
namespace {

using CEOBattleModel::mainPanelData;

/// Links read "kind,value,value": a game's "TEXT_LINK_LOOK_GAME_MC,<report id in hex>,<battle type>" and the
/// final's "TEXT_LINK_LOOK_REPROT,<game type>,<index>".
void follow(const std::string& link, const Callback<>& back) {
    const std::vector<std::string> parts = StringUtil::split(link, ',');
    // This check is what makes `parts[1]` and `parts[2]` valid below.
    if (parts.size() < 3) return;
    if (parts[0] == ContestTexts::TEXT_LINK_LOOK_GAME_MC) {
        // The id travels in hex, so "1f" asks for report 31. The battle type in the third part is
        // not read, as `replay` names its own.
        replay(Long::hexToLong(parts[1]), back);
    } else if (parts[0] == ContestTexts::TEXT_LINK_LOOK_REPROT) {
        askFinal(toInt(parts[2]));
    }
}

/// The window that the answer opens keeps the pairing.
void expectPairing(const LookNode& pairing) {
    // If no window comes back, the pairing is dropped and the caller's request still goes out.
    if (const auto window =
            PanelManager::getInstance()->getPanelByType<ICEOBattleReportPanel>(PanelType::PANEL_CEO_BATTLE_REPORT))
        window->expect(pairing);
}

}  // namespace

// Every replay of the contest comes as a report of its preliminary's type, whichever screen asked.
void replay(Long reportId, Callback<> back) {
    ReplayWayBack::expect({.battleType = BattleType::CEO_BATTLE_TAO_TAI, .reopen = std::move(back)});
    CeowarCGMessage::CG_CEOWAR_READ_REPORT(reportId, 0);
}

void followLinks(TextField* field, Callback<> back) {
    // The connection hangs on the owner of `back`, while the lambda keeps its own copy of the
    // callback and so serves repeated taps.
    const Object* asker = back.owner();
    field->linkActivated.connect(asker, [back](const std::string& link) { follow(link, back); });
}

void askPairing(const LookNode& pairing) {
    expectPairing(pairing);
    CeowarCGMessage::CG_CEOWAR_GET_REPORT_LIST(pairing.warType, pairing.gameType, pairing.index);
}

void askFinal(int index) {
    expectPairing({mainPanelData.warType, CEOBattleModel::GAME_TYPE_1, 0});
    CeowarCGMessage::CG_CEOWAR_GET_REPORT_LIST(mainPanelData.warType, mainPanelData.stageStep, index);
}

void askTips(const Node* asker, Long id, Point at) {
    AskedTips::ask(MessageType::GC_CEOWAR_USER_TIPS, asker, at);
    CeowarCGMessage::CG_CEOWAR_USER_TIPS(id);
}

void backToMainScreen() {
    // `WayBack` can be made only here and in `backToPhase`, its two friends, so the other ways
    // back go through this function.
    BattleReportCenter::WayBack().askerTookPlayerBack();
    CeowarCGMessage::CG_OPEN_CEOWAR_PANEL(mainPanelData.warType);
}

void backToPairing(const LookNode& pairing) {
    backToMainScreen();
    askPairing(pairing);
}

void backToRecord() {
    backToMainScreen();
    CeowarCGMessage::CG_CEOWAR_MY_REPORT_STAGE2();
}

void backToPhase() {
    BattleReportCenter::WayBack().askerTookPlayerBack();
    BattleReturns::back(FaceType::FACE_SubCompanyMap);
    CeowarCGMessage::CG_CLICK_CEOWAR_BTN();
}

}  // namespace ContestRequests
