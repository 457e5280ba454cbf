/*
 * Lists chambers by page, with a filter box, a search by chamber or leader name and buttons for
 * the list's own functions. The pager, the box and the search send the same kind of request, and
 * the reply comes in through setData, which keeps the chambers and has the pager fill the rows
 * from them. fillRow and updateOneCommerce rely on a row's index being its index in chambers_. The
 * box is read at the moment of sending, and a tap on a row's function unticks it for the requests
 * that follow.
 */
#include "view/chamber/CommerceList.h"

#include "components/CheckBox.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/c2s/CommerceCGMessage.h"
#include "platform/text/InputField.h"
#include "shell/GameConfig.h"
#include "utils/ColorUtil.h"
#include "utils/StringUtil.h"
#include "view/chamber/CommerceItem.h"
#include "view/common/Labels.h"
#include "view/common/lists/RowList.h"
#include "view/common/lists/RowPager.h"
#include "view/common/prompts/PromptInfo.h"

namespace {

constexpr int widthLimit = 20;  // a Chinese character counts twice

struct Look {
    ServedRowPager::Look pages;
    // The heads' x equals the left of the rows, so that heads and cells share their columns: 60
    // for both on the phone, and 15 on the tablet, where the pager's rows carry the offset.
    Point heads, pagesPlace, appliedOnly;
    const char* appliedLabel;
    int textSize, headSize;
    Rect nameCaption, nameField, leaderCaption, leaderField;
    Color captionInk;
    const char* fieldBox;
    int fieldChars;  // the most that a search field takes, or 0 for its width alone
    const char* searchLabel;
    Point search;
    const char* searchSkin;
    Point listFunction;
};

const Look phoneLook{
    .pages = {.pager = {.page = {520, 590},
                        .slipWidth = 170,
                        .rowStep = 69,
                        .barRise = -80,
                        .swiped = true,
                        .barHeight = 20,
                        .window = {0, 0, 530, 590}},
              .stale = StaleReply::DropUnlessPageZero},
    .heads = {60, 112},
    .pagesPlace = {60, 150},
    .appliedOnly = {64, 676},
    .appliedLabel = "has_applied",  // Applied
    .textSize = 24,
    // The heads at the rows' size: at 32 "Rank" fills its 70 and runs into "Chamber".
    .headSize = 24,
    .nameCaption = {44, 748, 96, 36},
    .nameField = {144, 746, 122, 38},
    .leaderCaption = {268, 748, 88, 36},
    .leaderField = {360, 746, 130, 38},
    .captionInk = 0xFFFFFF,
    .fieldBox = "blackRectBg",
    .fieldChars = widthLimit,
    .searchLabel = "commerce_search",  // Search
    .search = {500, 743},
    .searchSkin = "buttonshortRed",
    .listFunction = {465, 810},
};
// Ten rows of 25 from 85 end at 335, just above the page controls at 336.
const Look tabletLook{
    .pages = {.pager = {.rowStep = 25, .rows = {15, 85}, .nav = {220, 336}}, .stale = StaleReply::DropUnlessPageZero},
    .heads = {15, 60},
    .pagesPlace = {},
    .appliedOnly = {400, 58},
    .appliedLabel = "commerce_has_applied",  // Chamber Applied
    .textSize = 14,
    .headSize = 14,
    .nameCaption = {16, 374, 66, 22},
    .nameField = {82, 372, 100, 24},
    .leaderCaption = {190, 374, 56, 22},
    .leaderField = {246, 372, 100, 24},
    .captionInk = ColorUtil::TitleLableColor,
    .fieldBox = "webSecretaryNameBg",
    .fieldChars = 0,
    .searchLabel = "search",  // Search
    .search = {356, 369},
    .searchSkin = "webButtonRed",
    .listFunction = {450, 375},
};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr Color headInk = 0xFFF3D6;

}  // namespace

void CommerceList::build() {
    const Look& own = look();
    // The five texts must keep the order in which CommerceItem::setData fills the cells.
    addColumnHeads(this, own.heads, CommerceItem::cells(),
                   {tr(210), tr("commerce"), tr(5671), tr(444), tr("person_num")},  // Rank, Chamber, Leader, Lv, Mem.
                   own.headSize, headInk);
    rows_ =
        RowList<CommerceItem>::create({.step = {0, own.pages.pager.rowStep}},
                                      {.make = {this, &CommerceList::newRow}, .fill = {this, &CommerceList::fillRow}});
    pages_ = add(ServedRowPager::create(own.pages, rows_, Callback<void(int)>{this, &CommerceList::askPage}),
                 own.pagesPlace);
    // A tick changes which chambers are listed, so it asks for page 0 and not for the page now
    // shown.
    appliedOnly = add(CheckBox::create({.radio = false}, {this, [this] { askPage(0); }}), own.appliedOnly);
    // At the box's own 24 the tablet's label runs out of its window from the right end of the heads.
    appliedOnly->setLabel(tr(own.appliedLabel), own.textSize, 0xFFFFFF);
    appliedOnly->setVisible(false);

    const Label caption{.size = own.textSize, .color = own.captionInk};
    addLabel(this, tr("commerce"), own.nameCaption, caption);  // Chamber
    addLabel(this, tr(5671), own.leaderCaption, caption);      // Leader
    const auto field = [&](const Rect& box) {
        addFrame(this, own.fieldBox, box);
        const auto input = add(TextUtils::getInputTextField(0xFFFFFF, own.textSize), {box.x + 4, box.y + 2});
        input->setWidth(box.width - 8);
        input->setHeight(box.height - 4);
        input->setTouchable(true);
        input->maxChars = own.fieldChars;
        // The handler captures a plain pointer, because a Ref held inside the field's own signal
        // would keep the field alive.
        input->edited.connect(this, [this, input = input.get()] { holdToWidth(input); });
        return input;
    };
    nameField = field(own.nameField);
    leaderField = field(own.leaderField);
    searchButton =
        add(Button::create(tr(own.searchLabel), {this, &CommerceList::search}, {.skin = own.searchSkin}), own.search);
    // Further functions go to the left: on the phone the first stands at x 465, the second at 325
    // and the third at 185.
    listFunctions_ = make<FunctionButtons<CommerceFuncInfoData>>(this, ButtonPlaces{{own.listFunction}, {-140, 0}});
}

void CommerceList::setData(const gc::GC_OPEN_COMMERCE_PANEL& list) {
    // Nothing below runs for a refused reply, so the stored chambers, the box and the buttons stay
    // as the last accepted one left them.
    if (!pages_->accept(list.page, list.pageCount)) return;
    chambers_ = list.chambers;
    pages_->show(int(chambers_.size()));
    appliedOnly->setVisible(list.showAppliedFilter == 1);
    listFunctions_->show(list.buttons);
}

Ref<CommerceItem> CommerceList::newRow() { return make<CommerceItem>(Callback<>{this, &CommerceList::untick}); }

void CommerceList::fillRow(CommerceItem& row, int index) { row.setData(chambers_.at(std::size_t(index))); }

// Replaces a chamber of the page shown both in the data and in its row, since a later fill reads
// chambers_ again. A chamber that isn't on the page is ignored. The loop goes on after a match, so
// entries with the same id are all updated.
void CommerceList::updateOneCommerce(const SimpleCommerceInfoData& chamber) {
    for (std::size_t i = 0; i < chambers_.size(); ++i) {
        if (!chambers_[i].uuid.isEqual(chamber.uuid)) continue;
        chambers_[i] = chamber;
        if (CommerceItem* row = rows_->row(int(i))) row->setData(chamber);
    }
}

void CommerceList::untick() { appliedOnly->setSelected(false); }

// The box's tick and the search texts stay as they are.
void CommerceList::clear() {
    pages_->clear();
    chambers_.clear();
    listFunctions_->clear();
}

int CommerceList::filter() const { return appliedOnly->selected() ? 1 : 0; }

void CommerceList::askPage(int pageIndex) { CommerceCGMessage::CG_OPEN_COMMERCE_PANEL(pageIndex, filter(), "", ""); }

// Needs at least one of the two texts: with both empty it shows the prompt and sends nothing, and
// with one filled the other goes out empty. The fields are blanked after the request, which takes
// its arguments from them.
void CommerceList::search() {
    if (nameField->text().empty() && leaderField->text().empty())
        return PromptInfo::showContent(tr("commerce_search_prompt"));  // Enter chamber name or leader name
    CommerceCGMessage::CG_OPEN_COMMERCE_PANEL(0, filter(), nameField->text(), leaderField->text());
    nameField->setText("");
    leaderField->setText("");
    // The answer is for the first page, and shows only there.
    pages_->toFirstQuietly();
}

void CommerceList::holdToWidth(InputField* field) {
    // Eleven Chinese characters count 22 and are cut to ten, while 20 Latin letters stay. The
    // field is written to only when the cut changed the text, so typing within the limit leaves it
    // alone.
    if (const std::string cut = StringUtil::cutToWidth(field->text(), widthLimit); cut != field->text())
        field->setText(cut);
}
