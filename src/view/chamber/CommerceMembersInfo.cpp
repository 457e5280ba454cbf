#include "view/chamber/CommerceMembersInfo.h"

#include "lang/Texts.h"
#include "net/message/c2s/CommerceCGMessage.h"
#include "net/message/s2c/CommerceGCMessage.h"
#include "shell/GameConfig.h"
#include "view/chamber/ChamberPages.h"
#include "view/chamber/MemberItem.h"
#include "view/common/Labels.h"

namespace {

struct Look {
    ChamberPages::Look pages;
    Point place;
    const char* frame;
    Rect frameBox;
};

const Look phoneLook{{.view = {530, 680}, .slipWidth = 70, .rowStep = 78, .swiped = true}, {58, 180}, nullptr, {}};
const Look tabletLook{{.rowStep = 27, .rows = {15, 127}, .nav = {220, 423}}, {}, "webBlackRectBg", {10, 96, 545, 322}};
const Look& look() { return GameConfig::isPhone() ? phoneLook : tabletLook; }

constexpr int headSize = 16;
constexpr Color headInk = 0xFFF3D6;

}  // namespace

void CommerceMembersInfo::build() {
    const Look& own = look();
    if (own.frame) {
        addFrame(this, own.frame, own.frameBox);
        addColumnHeads(this, {15, 102}, MemberItem::cells(),
                       {tr("member_list"), tr(444), tr("position"), tr("jing_ji_chang_rank"),
                        tr("today_total_contribute"), tr("total_contribution"), tr("login_in")},
                       headSize, headInk);  // Member, Lv, Position, Arena Rank, Daily, Total, Login
    }
    pages_ =
        add(make<ChamberPages>(own.pages, StaleReply::DropUnlessNoPages,
                               Callback<void(int)>{forever, &CommerceCGMessage::CG_SHOW_SELF_COMMERCE_MEMBER_PANEL}),
            own.place);
}

void CommerceMembersInfo::setData(const gc::GC_SHOW_SELF_COMMERCE_MEMBER_PANEL& reply) {
    if (!pages_->accept(reply.page, reply.pageCount)) return;
    if (!GameConfig::isPhone()) clear();
    rows_.resize(std::max(rows_.size(), reply.members.size()));
    std::vector<Ref<Node>> shown;
    for (std::size_t i = 0; i < reply.members.size(); ++i) {
        if (!rows_[i]) rows_[i] = make<MemberItem>();
        rows_[i]->setData(reply.members[i]);
        shown.push_back(rows_[i]);
    }
    if (GameConfig::isPhone()) rows_.resize(reply.members.size());
    pages_->place(shown);
}

void CommerceMembersInfo::clear() {
    pages_->clear();
    if (GameConfig::isPhone()) return;
    for (MemberItem* row : rows_) row->clear();
}

void CommerceMembersInfo::applyMsg() {
    CommerceCGMessage::CG_SHOW_SELF_COMMERCE_MEMBER_PANEL(std::max(0, pages_->pageIndex()));
}
