/*
 * Joins the friend list and the chat in one window and feeds the list from the model. Building the
 * window makes the list and connects the model's notices to it; the chat is made at its first
 * request and then kept. The partner does not travel as an argument: it lies in the shared
 * OperateManager, written before the chat opens. The base class decides when a chat is made,
 * opened or left, while the phone and tablet classes decide how the list and the chat share the
 * space.
 */
#include "view/friends/FriendPanel.h"

#include "model/FriendModelLocator.h"
#include "net/message/data/CompanyData.h"
#include "platform/Tween.h"
#include "shell/NResponder.h"
#include "shell/events/CompanyEvents.h"
#include "view/common/menus/OperateManager.h"
#include "view/friends/FriendChatPanel.h"
#include "view/friends/FriendChoices.h"
#include "view/friends/FriendListPanel.h"

namespace {

// The base keeps a reference to its look, so both looks live at namespace scope; its deleted
// rvalue constructor refuses a temporary.
const FriendPanelBase::Look phoneFriendLook{.background = "friendWindowArea"};
const FriendPanelBase::Look tabletFriendLook{.background = "webFriendWindowArea"};

// The x equals WebFriendPanel::slide, so the opened chat leaves the list at 170 - 170 = 0.
constexpr Point tabletListHome{170, 0};

}  // namespace

void FriendPanelBase::initPanel() {
    initBackground(look_.background);
    // The list is made before the connections below, whose handlers use it without a null check.
    list_ = add(makeList());
    NResponder::add(ApplicationCMD::COMPANY_INFO_CHANGE, this, &FriendPanelBase::companyChanged);
    const FriendModelLocator* model = FriendModelLocator::getInstance();
    model->relationsListed.connect(this, [this](const std::vector<Ref<const RelationInfoData>>& records) {
        for (const auto& record : records) list_->addOneFriend(record);
    });
    model->relationAdded.connect(this, [this](const RelationInfoData* record) { list_->addOneFriend(record); });
    model->relationRemoved.connect(this, [this](int type, Long id) { list_->deleteOneFriend(type, id); });
    model->relationOnline.connect(this, [this](const RelationInfoData* record) { list_->friendOnLine(record); });
    // This notice carries the id before the type, while relationRemoved carries the type first.
    model->relationOffline.connect(this, [this](Long id, int type) { list_->friendOutLine(id, type); });
    model->forgotten.connect(this, &FriendPanelBase::forgetRole);
    // On view, the window shows every line that comes, whoever sends it.
    model->lineComing.connect(this, [this](Long) {
        if (inShow()) FriendModelLocator::Choices().readOnView();
    });
}

void FriendPanelBase::companyChanged(const CompanyModel&) { list_->resetCompanyImg(); }

/// A friend's own record names the partner; anyone else, the record saved with the last line.
void FriendPanelBase::showCertainChatMsg(Long friendId) {
    OperateManager* menu = OperateManager::getInstance();
    const FriendModelLocator* model = FriendModelLocator::getInstance();
    if (const auto record = model->getOneFriendMsgById(friendId)) {
        menu->friendMsg = record;
        menu->friendChaterMsg = {record->charId, record->charName, record->level};
    } else if (const auto partner = model->getFriendMsgById(friendId)) {
        menu->friendChaterMsg = *partner;
    } else {
        return;  // nobody to chat with: the list stays
    }
    showFriendChatPanel();
}

void FriendPanelBase::showFriendChatPanel() {
    // Read before the chat is made, so that openChat knows whether it still has to add the chat as
    // a child. setData comes last, on every request, and so also refreshes a chat that is already
    // open.
    const bool made = chat_;
    if (!made) {
        chat_ = makeChat();
        chat_->setVisible(false);
    }
    openChat(made);
    chat_->setData();
}

/// The lists, the selection and the chat of the role before go; its partner too.
void FriendPanelBase::forgetRole() {
    list_->clear();
    OperateManager::getInstance()->friendChaterMsg = {};
    // leaveChat uses the chat without a null check, so it runs only once a chat has been made.
    if (chat_) leaveChat();
}

FriendListBase::Host FriendPanelBase::listHost() {
    return {.close = {this, [this] { close(); }}, .openChat = {this, &FriendPanelBase::showFriendChatPanel}};
}

FriendPanel::FriendPanel() : FriendPanelBase(phoneFriendLook) {}

Ref<FriendListBase> FriendPanel::makeList() { return make<FriendListPanel>(listHost()); }

Ref<FriendChatBase> FriendPanel::makeChat() { return make<FriendChatPanel>(Callback<>{this, &FriendPanel::closeChat}); }

void FriendPanel::openChat(bool made) {
    if (!made) addChild(chat_);
    list_->setVisible(false);
    chat_->setVisible(true);
}

void FriendPanel::closeChat() {
    chat_->setVisible(false);
    list_->setVisible(true);
}

void FriendPanel::leaveChat() { closeChat(); }

WebFriendPanel::WebFriendPanel() : FriendPanelBase(tabletFriendLook) {}

Ref<FriendListBase> WebFriendPanel::makeList() {
    const auto list = make<WebFriendListPanel>(listHost());
    list->setPosition(tabletListHome);
    return list;
}

Ref<FriendChatBase> WebFriendPanel::makeChat() {
    return make<WebFriendChatPanel>(Callback<>{this, &WebFriendPanel::closeChat});
}

/// The list slides to fixed places, so that a request during a slide only refreshes the chat.
void WebFriendPanel::openChat(bool made) {
    // Taking the list's own index puts the chat just beneath the list.
    if (!made) addChildAt(chat_, childIndex(list_));
    if (chatOpen_) return;
    chatOpen_ = true;
    chat_->setY(list_->y());
    slideTo(tabletListHome.x - slide);
}

void WebFriendPanel::closeChat() {
    // The flag falls before the list slides back, so the end of that slide finds it false and
    // leaves the chat hidden.
    chat_->setVisible(false);
    chatOpen_ = false;
    slideTo(tabletListHome.x);
}

void WebFriendPanel::leaveChat() {
    // A slide still running would go on moving the list after it is put back at its home.
    Tween::killTweensOf(list_);
    chat_->setVisible(false);
    chatOpen_ = false;
    list_->setPosition(tabletListHome);
}

void WebFriendPanel::slideTo(double x) {
    // Opening and closing share this slide. Only at its end is the list's x final, so the chat is
    // placed at the list's right edge and shown there, provided it is still wanted.
    Tween::to(list_, slideTime).x(x).onComplete({this, [this] {
                                                     if (!chatOpen_) return;
                                                     chat_->setX(list_->x() + list_->width());
                                                     chat_->setVisible(true);
                                                 }});
}
