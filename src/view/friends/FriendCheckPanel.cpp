/*
 * Shows another player's secretaries as a list and, for the one chosen, what it wears and its
 * certificate. A server message enters through setData, which replaces the secretaries and the
 * worn items and then calls listed(), where phone and tablet part: the phone goes back to its
 * list, the tablet shows the first secretary. A tapped row leads to showSecretary, which fills the
 * detail and asks for the certificate; the answer comes back later through certificateArrived. The
 * index in shown_ ties the marked row, the detail and that answer together.
 */
#include "view/friends/FriendCheckPanel.h"

#include "components/Button.h"
#include "components/TapBar.h"
#include "lang/Texts.h"
#include "net/message/c2s/SecretaryCGMessage.h"
#include "net/message/s2c/SecretaryGCMessage.h"
#include "shell/NResponder.h"
#include "shell/events/SecretaryEvents.h"
#include "view/common/Labels.h"
#include "view/friends/WebCheckInfoBar.h"
#include "view/friends/WebFriendCheckInfo.h"

namespace {

// A titleId of 0 leaves the window without a title. The list ends at 134 + 389 = 523, just above
// the Back button at 530.
const FriendCheckBase::Look phoneCheckLook{
    .background = "panel520_600Bg",
    .ground = "blackRectBg",
    .groundBox = {16, 120, 488, 466},
    .titleId = 0,
    .tabId = 196,  // Info
    .tab = {.width = 120, .height = 44},
    .tabPlace = {30, 76},
    .selectedTab = "jingjichangSelected",
    .unselectedTab = "jingjichangUnselected",
    .rows = {.step = {0, 130}, .view = {460, 389}, .first = {}},
    .rowsPlace = {30, 134},
    .infoPlace = {20, 124},
    .textSize = 22,
};
// List and detail stand side by side here: the rows end at 14 + 246 = 260 and the detail starts at
// 270. The view holds 320 / 80 = 4 rows.
const FriendCheckBase::Look tabletCheckLook{
    .background = "web569_417PanelBg",
    .ground = "webBlackRectBg",
    .groundBox = {8, 78, 553, 331},
    .titleId = 191,  // Secretary
    .tabId = 334,    // My Secretary
    .tab = {.width = 130, .height = 34, .gap = -5, .textSize = 18},
    .tabPlace = {12, 44},
    .selectedTab = "webTapBarSelected",
    .unselectedTab = "webTapbarUnselected",
    .rows = {.step = {0, 80}, .view = {246, 320}, .first = {}},
    .rowsPlace = {14, 84},
    .infoPlace = {270, 82},
    .textSize = 14,
};

}  // namespace

void FriendCheckBase::initPanel() {
    initBackground(look_.background);
    if (look_.titleId != 0) setTitle(tr(look_.titleId));
    addFrame(this, look_.ground, look_.groundBox);
    tab_ = add(TapBar::create({}, look_.tab), look_.tabPlace);
    tab_->setTapItemSkin(look_.selectedTab, look_.unselectedTab);
    tab_->setBarData({tr(look_.tabId)});
    rows_ = add(RowList<WebCheckInfoBar>::create(
                    look_.rows, {.make = {this,
                                          [this] {
                                              return make<WebCheckInfoBar>(Callback<void(WebCheckInfoBar&)>{
                                                  this, [this](WebCheckInfoBar& row) { showSecretary(row.index); }});
                                          }},
                                 .fill = {this,
                                          [this](WebCheckInfoBar& row, int index) {
                                              // The tap callback reads the index from the row when
                                              // it is tapped, so each fill has to store the
                                              // position that the row now stands for.
                                              row.index = index;
                                              if (index < int(secretaries_.size()))
                                                  row.setData(secretaries_[std::size_t(index)], shown_ == index);
                                          }}}),
                look_.rowsPlace);
    // Comes after rows_ is made and before any data is handled: the tablet creates its info_ here
    // and relies on it from the first showSecretary.
    addParts();
    NResponder::add(ApplicationCMD::VISITED_CERTIFICATE, this, &FriendCheckBase::certificateArrived);
}

void FriendCheckBase::setData(const gc::GC_QUERY_FRIEND_INFO& message) {
    std::vector<VisitedSecretary> secretaries;
    for (const auto& secretary : message.secretaries) secretaries.push_back(VisitedSecretary::of(*secretary));
    fill(message.roleId, std::move(secretaries));
    // Items are grouped by wearer: three items worn by 7, 7 and 9 give two entries under 7 and one
    // under 9. This must be done before listed(), because the tablet shows secretary 0 from there
    // and would otherwise read the items of the player before.
    worn_.clear();
    for (const auto& item : message.items) worn_[item->wearerId].push_back(WornItem::of(item));
    listed();
}

// Takes the same steps in the same order as the other overload; only the access differs, since
// this message holds its records directly and not through pointers.
void FriendCheckBase::setData(const gc::GC_QUERY_FRIEND_INFO_SINGLE_SECRETARY& message) {
    std::vector<VisitedSecretary> secretaries;
    for (const auto& secretary : message.secretaries) secretaries.push_back(VisitedSecretary::of(secretary));
    fill(message.roleId, std::move(secretaries));
    worn_.clear();
    for (const auto& item : message.items) worn_[item.wearerId].push_back(WornItem::of(item));
    listed();
}

/// A new player's list; no secretary of the player before stays chosen.
void FriendCheckBase::fill(Long playerId, std::vector<VisitedSecretary> secretaries) {
    playerId_ = playerId;
    secretaries_ = std::move(secretaries);
    // Cleared before the rows are set, because their fill compares shown_ with the row's index and
    // would mark a row of the new player. On the phone info_ is still null until a secretary is
    // first shown.
    shown_.reset();
    if (info_) info_->hideDesignation();
    rows_->setCount(int(secretaries_.size()));
}

void FriendCheckBase::showSecretary(int index) {
    if (index < 0 || index >= int(secretaries_.size())) return;
    const std::optional<int> before = std::exchange(shown_, index);
    // shown_ already holds the new index here, which the fill callback needs to mark the right
    // row.
    rows_->setCount(int(secretaries_.size()), false);
    // Must precede the use of info_ below: on the phone the first call creates it.
    showInfo();
    const VisitedSecretary& secretary = secretaries_[std::size_t(index)];
    // A lookup with find adds no entry for a secretary who wears nothing; the detail then gets an
    // empty list.
    const auto worn = worn_.find(secretary.id);
    info_->setData(secretary, worn == worn_.end() ? std::vector<WornItem>{} : worn->second);
    // Choosing the same secretary again keeps the certificate on view, though it is asked for once
    // more. After a new list `before` is empty, which differs from any index, so the certificate
    // is hidden.
    if (before != index) info_->hideDesignation();
    if (playerId_ != Long()) SecretaryCGMessage::CG_SEE_OTHER_CERTIFICATE(playerId_, secretary.id);
}

/// Only the certificate of the secretary shown lands.
void FriendCheckBase::certificateArrived(const gc::GC_SEE_OTHER_CERTIFICATE& certificate) {
    // The answer may come after the choice has changed: if A and then B is tapped, A's certificate
    // fails the id test and is dropped. Indexing with shown_ holds because fill() resets it
    // whenever the list is replaced.
    if (!inShow() || !shown_ || !info_) return;
    if (certificate.secretaryId != secretaries_[std::size_t(*shown_)].id) return;
    info_->setSecKaoZhengInfo(certificate.title, certificate.tip);
}

void FriendCheckBase::reopenAsker() { wayBack.reopen(); }

FriendCheckPanel::FriendCheckPanel() : FriendCheckBase(phoneCheckLook) {}

void FriendCheckPanel::addParts() {
    showCloseBtn({this, [this] {
                      leaveDetail();
                      reopenAsker();
                  }});
    add(Button::create(tr(65), {this, &FriendCheckPanel::back}), {40, 530});  // Back
}

/// A new player starts from the list.
void FriendCheckPanel::listed() { leaveDetail(); }

// The detail is created at the first choice and reused afterwards. detail_ records which of the
// two views is up, and back() decides by it.
void FriendCheckPanel::showInfo() {
    if (!info_) info_ = add(make<WebFriendCheckInfo>(), look_.infoPlace);
    info_->setVisible(true);
    rows_->setVisible(false);
    detail_ = true;
}

// Also works before any detail exists. shown_ is kept, so the row stays the chosen one and a late
// certificate still reaches the hidden detail.
void FriendCheckPanel::leaveDetail() {
    detail_ = false;
    if (info_) info_->setVisible(false);
    rows_->setVisible(true);
}

// From the detail this only returns to the list. From the list it closes the window, and the asker
// reopens only if byBackToo says so, while the close button leads there without that condition.
void FriendCheckPanel::back() {
    if (detail_) return leaveDetail();
    close();
    if (wayBack.byBackToo) wayBack.reopen();
}

WebFriendCheckPanel::WebFriendCheckPanel() : FriendCheckBase(tabletCheckLook) {}

void WebFriendCheckPanel::addParts() {
    showCloseBtn({this, &WebFriendCheckPanel::reopenAsker});
    info_ = add(make<WebFriendCheckInfo>(), look_.infoPlace);
}

// With no secretaries nothing is chosen, shown_ stays empty and certificateArrived ignores what
// comes.
void WebFriendCheckPanel::listed() {
    if (!secretaries().empty()) showSecretary(0);
}
