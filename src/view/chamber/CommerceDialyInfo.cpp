#include "view/chamber/CommerceDialyInfo.h"

#include "lang/Texts.h"
#include "net/message/c2s/CommerceCGMessage.h"
#include "net/message/s2c/CommerceGCMessage.h"
#include "shell/GameConfig.h"
#include "view/chamber/ChamberPages.h"
#include "view/chamber/DialyItem.h"
#include "view/common/Labels.h"

namespace {

struct Look {
    ChamberPages::Look pages;
    Point place;
    Rect head, time;  // the time's head is the tablet's only
    int headSize;
    const char* frame;
    Rect frameBox;
};

const Look phoneLook{{.view = {530, 650}, .slipWidth = 177, .rowStep = 76, .swiped = true},
                     {58, 220},
                     {60, 176, 300, 32},
                     {},
                     24,
                     nullptr,
                     {}};
const Look tabletLook{{.rowStep = 28, .rows = {15, 130}, .nav = {220, 423}},
                      {},
                      {25, 102, 200, 22},
                      {475, 102, 70, 22},
                      16,
                      "webBlackRectBg",
                      {10, 96, 545, 322}};
const Look& look() { return GameConfig::isPhone() ? phoneLook : tabletLook; }

constexpr Color headInk = 0xFFF3D6;

}  // namespace

void CommerceDialyInfo::build() {
    const Look& own = look();
    if (own.frame) addFrame(this, own.frame, own.frameBox);
    addLabel(this, tr("member_contribute_record"), own.head, {.size = own.headSize, .color = headInk});  // Donation
    if (!own.time.empty()) addLabel(this, tr(510), own.time, {.size = own.headSize, .color = headInk});  // Time
    pages_ = add(make<ChamberPages>(own.pages, StaleReply::Show,
                                    Callback<void(int)>{forever, &CommerceCGMessage::CG_SHOW_SELF_COMMERCE_LOG_PANEL}),
                 own.place);
}

void CommerceDialyInfo::setData(const gc::GC_SHOW_SELF_COMMERCE_LOG_PANEL& reply) {
    pages_->accept(reply.page, reply.pageCount);
    clear();
    rows_.resize(std::max(rows_.size(), reply.lines.size()));
    std::vector<Ref<Node>> shown;
    for (std::size_t i = 0; i < reply.lines.size(); ++i) {
        if (!rows_[i]) rows_[i] = make<DialyItem>();
        rows_[i]->setData(reply.lines[i]);
        shown.push_back(rows_[i]);
    }
    if (GameConfig::isPhone()) rows_.resize(reply.lines.size());
    pages_->place(shown);
}

void CommerceDialyInfo::clear() {
    pages_->clear();
    if (GameConfig::isPhone()) return;
    for (DialyItem* row : rows_) row->clear();
}

void CommerceDialyInfo::applyMsg() {
    CommerceCGMessage::CG_SHOW_SELF_COMMERCE_LOG_PANEL(std::max(0, pages_->pageIndex()));
}
