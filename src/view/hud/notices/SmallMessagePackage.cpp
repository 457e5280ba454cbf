/*
 * Shows server messages as a row of icons and lets waiting ones in as places come free. A new
 * message always passes through waiting_, and admitNext moves the front one into the row. Tapping
 * an icon opens its prompt and fades the icon; its removal then starts refresh, which closes the
 * gap and, after the same time, calls admitNext. As admitNext calls refresh again while messages
 * wait, the queue drains one by one until the row is full. A whole list bypasses these steps
 * through setData.
 */
#include "view/hud/notices/SmallMessagePackage.h"

#include "components/GameImage.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "platform/Tween.h"
#include "resource/PathProxy.h"
#include "shell/StageManager.h"
#include "shell/events/HudEvents.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/tips/TipsContent.h"
#include "view/common/tips/TipsPanel.h"
#include "view/contracts/ISmallMessagePanel.h"

namespace {

constexpr double moveTime = 1;  // seconds
constexpr double fadedAlpha = 0.1, iconShare = 0.9;
constexpr std::size_t linkFromCount = 5;
constexpr double linkGap = 8, linkPadding = 10;
constexpr int tipWidth = 200;

constexpr SmallMessagePackageBase::Look smallMessagePackageLook{
    .maxShowNum = 5, .pitch = 80, .width = 640, .linkSize = 22};
constexpr SmallMessagePackageBase::Look webSmallMessagePackageLook{
    .maxShowNum = 10, .pitch = 50, .width = 0, .linkSize = 14};

SmallMessagePackageBase::Look stageWide(SmallMessagePackageBase::Look look) {
    if (look.width == 0) look.width = StageManager::stageWidth();
    return look;
}

}  // namespace

class SmallMessage final : public Sprite, public IComponentTouch, public ITips {
public:
    SmallMessage(const NoticeTipsInfoData* notice, double size, Callback<void(SmallMessage*)> onTap)
        : notice(notice), onTap_(std::move(onTap)), size_(size) {
        setName("smallMessage");
    }

    void build() override {
        const double size = size_;
        // An invisible fill over the whole square lets the icon take touches beside the picture
        // too, and before it has loaded.
        graphics().beginFill(0, 0).drawRect(0, 0, size, size);
        const auto picture = add(make<GameImage>());
        picture->setSize(size, size);
        picture->setImagePath(PathProxy::getSmallMessageIcon(notice->icon));
    }

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override { onTap_(this); }
    void showTips(Event& event) override {
        TipsPanel::getInstance()->show(TipsContent::getSmallMessageHtmlString(notice), event.stagePoint,
                                       {.width = tipWidth});
    }

    const Ref<const NoticeTipsInfoData> notice;

private:
    const Callback<void(SmallMessage*)> onTap_;
    const double size_;
};

SmallMessagePackage::SmallMessagePackage() : SmallMessagePackageBase(smallMessagePackageLook) {}

WebSmallMessagePackage::WebSmallMessagePackage() : SmallMessagePackageBase(webSmallMessagePackageLook) {}

SmallMessagePackageBase::SmallMessagePackageBase(const Look& look) : look_(stageWide(look)) {}

void SmallMessagePackageBase::build() {
    row_ = add(make<Sprite>());
    addLink();
    NResponder::add(ApplicationCMD::SMALL_MESSAGE_RECEIVE, this,
                    [this](SmallMessages how, const std::vector<Ref<NoticeTipsInfoData>>& notices) {
                        // A list replaces the row; any other kind adds its messages to those
                        // already shown or waiting.
                        if (how == SmallMessages::List) return setData({notices.begin(), notices.end()});
                        for (const auto& notice : notices) addOneMessage(notice);
                    });
    // Messages may have arrived before the tray was built, so it starts from those held in the
    // player's data.
    const auto& held = PlayerDataLocator::getInstance()->smallMessageArr;
    setData({held.begin(), held.end()});
}

SmallMessagePackageBase::~SmallMessagePackageBase() = default;

void SmallMessagePackageBase::addLink() {
    link_ = add(make<Sprite>());
    const auto text =
        addLabel(link_.get(), linked("clear", tr(5821)),  // Ignore current Info
                 {}, {.size = look_.linkSize, .color = 0xFFFFFF, .touchable = true, .bold = true, .markup = true});
    text->linkActivated.connect(this, &SmallMessagePackageBase::clearAll);
    link_->graphics().beginFill(0, 0.6).drawRoundRect(-linkPadding, 0, text->width() + 2 * linkPadding, text->height(),
                                                      2 * linkPadding);
    link_->setPosition((look_.width - text->width()) / 2, -text->height() - linkGap);
}

// On the phone, three icons give (640 - 3 * 80) / 2 = 200 and five give 120. The result is a whole
// number, which keeps the icons on full pixels.
double SmallMessagePackageBase::rowX() const { return toInt((look_.width - double(icons_.size()) * look_.pitch) / 2); }
// Five icons are a full row on the phone and half a row on the web.
void SmallMessagePackageBase::showLink() { link_->setVisible(icons_.size() >= linkFromCount); }

void SmallMessagePackageBase::addIcon(const NoticeTipsInfoData* notice) {
    const Callback<void(SmallMessage*)> onTap{this, &SmallMessagePackageBase::delOneMessage};
    // Read before the icon is added, so the count of icons is the index of the next free place.
    const Point place{double(icons_.size()) * look_.pitch, 0};
    icons_.push_back(row_->add(make<SmallMessage>(notice, look_.pitch * iconShare, onTap), place));
}

void SmallMessagePackageBase::setData(const std::vector<Ref<const NoticeTipsInfoData>>& notices) {
    // Stops fades under way first; one that finished later would run its removal against the new
    // row.
    Tween::killTweensBelow(row_);
    row_->removeChildren();
    icons_.clear();
    auto next = notices.begin();
    while (next != notices.end() && !full()) addIcon(*next++);
    // Given seven notices, the phone shows five and keeps two waiting.
    if (next != notices.end()) waiting_.assign(next, notices.end());
    row_->setX(rowX());
    showLink();
}

void SmallMessagePackageBase::clearAll() {
    // Must be done here, because setData leaves waiting_ alone when its list fits; a waiting
    // message would otherwise enter the emptied row later.
    waiting_.clear();
    setData({});
}

void SmallMessagePackageBase::addOneMessage(const NoticeTipsInfoData* notice) {
    waiting_.push_back(notice);
    // The running delay ends in admitNext, which will take this message in its turn.
    if (closingUp_ && closingUp_->active()) return;
    // An empty row has no gap to close, so the message enters at once.
    icons_.empty() ? admitNext() : refresh();
}

/// Closes the row up and centres it.
void SmallMessagePackageBase::refresh() {
    // Nothing can enter a full row; the removal of an icon calls here again.
    if (full()) return;
    Tween::to(row_, moveTime).x(rowX());
    for (std::size_t i = 0; i < icons_.size(); ++i) Tween::to(icons_[i], moveTime).x(double(i) * look_.pitch);
    // Another removal during the delay starts it anew, so no icon enters before the row has
    // finished closing up.
    if (closingUp_) closingUp_->kill();
    closingUp_ = &Tween::delayedCall(moveTime, {this, &SmallMessagePackageBase::admitNext});
}

void SmallMessagePackageBase::admitNext() {
    // Checked again at the end of the delay, since setData may have filled the row or clearAll
    // emptied the queue meanwhile.
    if (full() || waiting_.empty()) return;
    addIcon(waiting_.front());
    waiting_.pop_front();
    showLink();
    // The row shifts by half a pitch for the new icon: from three to four on the phone, x goes
    // from 200 to 160.
    Tween::to(row_, moveTime).x(rowX());
    if (!waiting_.empty()) refresh();
}

void SmallMessagePackageBase::delOneMessage(SmallMessage* icon) {
    const auto prompt =
        PanelManager::getInstance()->showPromptPanel<ISmallMessagePanel>(PanelType::PANEL_SMALL_MESSAGE_SHOW);
    // Without a prompt the message cannot be answered, so its icon stays and can be tapped again.
    if (!prompt) return;
    prompt->setData(*icon->notice);

    icon->setTouchable(false);  // a message is answered once
    // Until the fade ends the icon still counts in icons_, so its place is not given away. That
    // reference also keeps it alive after it leaves the row; the erase may drop the last one, so
    // the icon is not used after it.
    const auto remove = [this, icon] {
        icon->removeFromParent();
        std::erase_if(icons_, [=](const auto& one) { return one.get() == icon; });
        showLink();
        refresh();
    };
    Tween::to(icon, moveTime).alpha(fadedAlpha).onComplete({this, remove});
}
