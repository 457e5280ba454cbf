#include "view/chamber/CommerceApplicationInfo.h"

#include "components/Button.h"
#include "lang/Texts.h"
#include "net/message/c2s/CommerceCGMessage.h"
#include "net/message/s2c/CommerceGCMessage.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "view/chamber/AppliteItem.h"
#include "view/chamber/ChamberPages.h"
#include "view/common/Labels.h"

namespace {

struct Look {
    ChamberPages::Look pages;
    Point place, heads;
    int headSize;
    Color headInk;
    const char* frame;
    Rect frameBox;
};

const Look phoneLook{{.view = {530, 670}, .slipWidth = 177, .rowStep = 74, .swiped = true},
                     {58, 216},
                     {58, 176},
                     24,
                     0xCC3300,
                     nullptr,
                     {}};
const Look tabletLook{{.rowStep = 30, .rows = {15, 120}, .nav = {220, 423}},
                      {},
                      {15, 96},
                      16,
                      0xFFF3D6,
                      "webBlackRectBg",
                      {10, 90, 545, 328}};
const Look& look() { return GameConfig::isPhone() ? phoneLook : tabletLook; }

constexpr Point phoneClearAll{257, 800};
constexpr Rect tabletClearAll{420, 96, 130, 22};

}  // namespace

void CommerceApplicationInfo::build() {
    const Look& own = look();
    if (own.frame) addFrame(this, own.frame, own.frameBox);
    addColumnHeads(
        this, own.heads, AppliteItem::cells(),
        {tr("apply_list"), tr(444), tr("jing_ji_chang_rank"), tr("apply_time")},  // Application, Lv, Arena Rank, Time
        own.headSize, own.headInk);
    pages_ = add(make<ChamberPages>(own.pages, StaleReply::DropUnlessNoPages,
                                    Callback<void(int)>{forever, &CommerceCGMessage::CG_SELF_COMMERCE_APPLY_LIST}),
                 own.place);
    if (GameConfig::isPhone()) {
        add(Button::create(tr("reject_all"), {forever, &CommerceCGMessage::CG_CLEAN_COMMERCE_APPLY_LIST},  // Ignor All
                           {.skin = "huhangstartbtn", .size = 24, .color = 0xFFFFFF}),
            phoneClearAll);
        return;
    }
    const auto link = addLabel(
        this, "<u><a href='event:rejectAll'>" + tr("elide_all_application") + "</a></u>",  // Ignor all app
        tabletClearAll, {.size = 14, .color = 0xCC3300, .align = Align::Right, .touchable = true, .markup = true});
    link->linkActivated.connect(forever, [](const std::string&) { CommerceCGMessage::CG_CLEAN_COMMERCE_APPLY_LIST(); });
}

void CommerceApplicationInfo::setData(const gc::GC_COMMERCE_APPLICANT_LIST& reply) {
    if (!pages_->accept(reply.page, reply.pageCount)) return;
    if (!GameConfig::isPhone()) clear();
    rows_.resize(std::max(rows_.size(), reply.applicants.size()));
    std::vector<Ref<Node>> shown;
    for (std::size_t i = 0; i < reply.applicants.size(); ++i) {
        if (!rows_[i]) rows_[i] = make<AppliteItem>();
        rows_[i]->setData(reply.applicants[i]);
        shown.push_back(rows_[i]);
    }
    if (GameConfig::isPhone()) rows_.resize(reply.applicants.size());
    pages_->place(shown);
}

void CommerceApplicationInfo::clear() {
    pages_->clear();
    if (GameConfig::isPhone()) return;
    for (AppliteItem* row : rows_) row->clear();
}

void CommerceApplicationInfo::applyMsg() {
    CommerceCGMessage::CG_SELF_COMMERCE_APPLY_LIST(std::max(0, pages_->pageIndex()));
}
