/*
 * Lets the player pick a source chip and a target chip and sends a request to convert one into the
 * other. Two layout tables drive one shared base, so the phone and tablet differ in data and not
 * in code. A selection in the list goes through select, which asks the server for terms; the
 * answer fills the target cells, the unit cost and the greatest count. A tap on a target then sets
 * toTemplate_, and convert sends both choices and resets the panel. In from_ and toTemplate_, -1
 * means nothing is chosen, and build must have run before the other methods touch the widgets.
 */
#include "view/chips/ChipZhuanHuanSprite.h"

#include "view/chips/ChipBagLooks.h"

#include "components/Button.h"
#include "components/InputText.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "net/message/c2s/ChipCGMessage.h"
#include "net/message/s2c/ChipGCMessage.h"
#include "platform/Numbers.h"
#include "platform/text/Markup.h"
#include "shell/events/ChipEvents.h"
#include "utils/ColorUtil.h"
#include "view/chips/ChipItem.h"
#include "view/chips/ChipItemGrid.h"
#include "view/chips/ChipTexts.h"
#include "view/common/Labels.h"
#include "view/common/prompts/PromptInfo.h"

namespace {

constexpr Color costColor = 0xFF6500;
// Eight digits give at most 99,999,999, which still fits a 32-bit int. Four columns lay the eight
// target cells out in two rows.
constexpr int maxCountChars = 8, targetColumns = 4;
constexpr int promptHold = 0;  // seconds

constexpr ChipList::Look phoneChips = relabelled(phoneBagChips, {330, -46}, 20165, 20166);  // All, Lv{0}
constexpr ChipList::Look webChips = relabelled(webBagChips, {0, 0}, 20165, 20166);

// The phone's captions keep the white: the frames and the dark panel that they stand on are the screen's own, and
// on them the text field's own black reads at 1.3 to 1.6 : 1.
const ChipZhuanHuanBase::Look phoneLook{.chips = phoneChips,
                                        .chipList = {59, 586},
                                        .frames = {{40, 140, 560, 36}, {40, 180, 560, 196}, {40, 586, 560, 262}},
                                        .frame = "blueRect",
                                        .makeCell = &newChipCell<ChipItem>,
                                        .cellGround = "itemBlackBg",
                                        .firstTarget = {236, 190},
                                        .targetPitch = {90, 92},
                                        .source = {100, 390},
                                        .target = Point{260, 390},
                                        .arrow = Point{196, 412},
                                        .targetName = Rect{50, 144, 250, 30},
                                        .targetAttributes = Rect{300, 144, 290, 30},
                                        .sourceName = Rect{50, 594, 250, 30},
                                        .sourceAttributes = Rect{300, 594, 290, 30},
                                        .convertTo = Point{50, 190},
                                        .prompt = Point{50, 544},
                                        .hint = {50, 226, 170, 140},
                                        .qty = {60, 486},
                                        .count = {130, 480, 120, 36},
                                        .countSkin = "minggeItemName",
                                        .countInset = 4,
                                        .cost = {260, 486, 330, 30},
                                        .convert = {430, 404},
                                        .textSize = 32,
                                        .countSize = 28,
                                        // In the text field's own size the prompt would run under the level filter.
                                        .promptSize = 22,
                                        .textColor = 0xFFFFFF,
                                        .hintSize = 32,
                                        .costSize = 32,
                                        .bandSize = 22,
                                        .divider = Point{60, 530},
                                        .dividerPicture = "line",
                                        .firstTerms = 0,
                                        .countAtLevelChange = "0",
                                        .emptyAnswerKeepsTerms = false};

// An entry that is nullopt here creates no widget, so the matching member stays null and every
// later use of it is guarded. This layout has no cell for the chosen target: the ring around the
// tapped target is what shows the choice.
const ChipZhuanHuanBase::Look webLook{.chips = webChips,
                                      .chipList = {20, 80},
                                      // Dark plates of ours under the hint and the cost, whose orange does
                                      // not read on the panel's cream.
                                      .frames = {{244, 315, 312, 40}, {250, 366, 180, 28}},
                                      .frame = "webChipInkPlate",
                                      .makeCell = &newChipCell<WebChipItem>,
                                      .cellGround = "webItemIconBg",
                                      .firstTarget = {280, 180},
                                      .targetPitch = {64, 64},
                                      .source = {370, 86},
                                      .target = std::nullopt,
                                      .arrow = std::nullopt,
                                      .targetName = std::nullopt,
                                      .targetAttributes = std::nullopt,
                                      .sourceName = std::nullopt,
                                      .sourceAttributes = std::nullopt,
                                      .convertTo = std::nullopt,
                                      .prompt = std::nullopt,
                                      .hint = {250, 320, 300, 30},
                                      .qty = {330, 150},
                                      .count = {380, 148, 60, 20},
                                      .countSkin = "webSecretaryNameBg",
                                      .countInset = 0,
                                      .cost = {250, 370, 180, 20},
                                      .convert = {450, 362},
                                      // In the text field's own size Qty would run over the count and the hint
                                      // be cut off.
                                      .textSize = 13,
                                      .countSize = 13,
                                      .promptSize = 13,
                                      .textColor = 0,
                                      .hintSize = 13,
                                      .costSize = 13,
                                      .bandSize = 13,
                                      .divider = std::nullopt,
                                      .dividerPicture = nullptr,
                                      .firstTerms = 1,
                                      .countAtLevelChange = "",
                                      .emptyAnswerKeepsTerms = true};

// Shared by the source, the offered targets and the chosen target. Selecting and dragging are
// switched off because these cells mirror choices kept by the panel, which marks the chosen target
// with a ring of its own.
Ref<ChipItemBase> plainCell(const ChipZhuanHuanBase::Look& look, Sprite* parent, Point place, int gridIndex) {
    addPicture(parent, look.cellGround, place);
    const auto cell = parent->add(look.makeCell(gridIndex), place);
    cell->setShowLabel(false);
    cell->canSelected = false;
    cell->canDrag = false;
    return cell;
}

/// A label of only a place, which fits its text.
Rect placeOf(Point place) { return {place.x, place.y}; }

}  // namespace

// The base stores a reference to the look and reads it long after construction, so the look must
// be an object that outlives the sprite. The deleted rvalue constructor rejects a temporary.
ChipZhuanHuanSprite::ChipZhuanHuanSprite() : ChipZhuanHuanBase(phoneLook) {}
WebChipZhuanHuanSprite::WebChipZhuanHuanSprite() : ChipZhuanHuanBase(webLook) {}

void ChipZhuanHuanBase::build() {
    const Look& look = look_;
    // These values hold until the first answer. If 5 is typed before then, the phone, starting
    // from 0, corrects it to 0 at a cost of 0; the tablet, starting from 1, corrects it to 1 at a
    // cost of 1.
    unitCost_ = moneyType_ = maxCount_ = look.firstTerms;
    for (const Rect& box : look.frames) addFrame(this, look.frame, box);
    const Label plain{.size = look.textSize, .color = look.textColor};
    const Label band{.size = look.bandSize};
    if (look.targetName) targetName_ = addLabel(this, "", *look.targetName, band);
    if (look.targetAttributes) {
        targetAttributes_ = addLabel(this, "", *look.targetAttributes, {.size = look.bandSize, .align = Align::Right});
    }
    if (look.convertTo) addLabel(this, tr(20171), placeOf(*look.convertTo), plain);  // Convert to
    addLabel(this, tr(20172), look.hint,
             {.size = look.hintSize, .color = costColor, .multiline = true});  // Convert to chips of same Lv but ...
    for (int i = 0; i < targetCells; ++i) {
        // Cells run left to right, then down. On the phone, i = 5 is column 1 of row 1, which
        // gives x = 236 + 90 = 326 and y = 190 + 92 = 282.
        const Point place = look.firstTarget + Point{look.targetPitch.width * (i % targetColumns),
                                                     look.targetPitch.height * (i / targetColumns)};
        const auto cell = targets_.emplace_back(plainCell(look, this, place, i));
        // Only the target cells get a handler here; the source and chosen-target cells just
        // display.
        cell->touchHandler = {this, &ChipZhuanHuanBase::pickTarget};
    }
    source_ = plainCell(look, this, look.source, 0);
    if (look.arrow) addPicture(this, "webHeritageArrows", *look.arrow);
    if (look.target) target_ = plainCell(look, this, *look.target, 0);
    add(Button::create(tr(20173), {this, &ChipZhuanHuanBase::convert}), look.convert)->setName("convert");  // Convert
    addLabel(this, tr(20170), placeOf(look.qty), plain);                                                    // Qty
    const auto skin = addPicture(this, look.countSkin, look.count.topLeft());
    skin->setSize(look.count.width, look.count.height);
    // The inset is taken off both sides. The phone's field is 120 - 2 * 4 = 112 wide and starts at
    // x = 134, while the tablet's covers its whole skin.
    count_ = add(make<InputText>(look.count.width - 2 * look.countInset, look.count.height, "0-9"),
                 look.count.topLeft() + Point{look.countInset, 0});
    count_->setDefaultFormat({.size = double(look.countSize), .color = 0xFFFFFF});
    count_->maxChars = maxCountChars;
    count_->edited.connect(this, &ChipZhuanHuanBase::normaliseCount);
    cost_ = addLabel(this, "", look.cost, {.size = look.costSize, .color = costColor, .align = Align::Center});
    if (look.divider) addPicture(this, look.dividerPicture, *look.divider);
    if (look.prompt) {
        addLabel(this, tr(20169), placeOf(*look.prompt),
                 {.size = look.promptSize, .color = look.textColor});  // Choose the ones to be converted
    }
    if (look.sourceName) sourceName_ = addLabel(this, "", *look.sourceName, band);
    if (look.sourceAttributes) {
        sourceAttributes_ = addLabel(this, "", *look.sourceAttributes, {.size = look.bandSize, .align = Align::Right});
    }

    // The list is made after the other widgets because its callbacks reach them: select and clear
    // write to the source cell, the labels, the cost and the count without checking the mandatory
    // ones for null.
    list_ = add(make<ChipList>(look.chips), look.chipList);
    list_->tapped = {this, &ChipZhuanHuanBase::select};
    // The chip is looked up again by uuid_, since its cell may differ once a page is redrawn.
    // Finding it runs the whole of select, so this also sends a new request for terms and drops
    // the chosen target.
    list_->pageShown = {this, [this] { select(list_->cellToSelect(uuid_)); }};
    // clear blanks the count field, so the text for this case has to be set after it.
    list_->levelChosen = {this, [this](int) {
                              clear();
                              count_->setText(look_.countAtLevelChange);
                          }};
    NResponder::add(ApplicationCMD::CHIP_CONVERSION_TERMS, this, &ChipZhuanHuanBase::showChipZhuanHuanInfo);
    // The level is set last, when all the callbacks are connected, so that whatever the list
    // reports while it fills reaches this panel.
    list_->setLevel(0);
}

void ChipZhuanHuanBase::refresh() { list_->refresh(); }

// An empty cell is ignored and the present selection stays. A negative cell without a chip removes
// the ring in the list but leaves from_, uuid_ and the source cell as they were, so Convert still
// refers to that source.
void ChipZhuanHuanBase::select(int cell) {
    const CommonItem* chip = list_->chipAt(cell);
    if (cell >= 0 && !chip) return;
    list_->ring(-1);
    selected_ = -1;
    if (!chip) return;
    selected_ = cell;
    list_->ring(cell);
    // Two identities are kept: uuid_ finds the chip again in the list and survives clear, while
    // from_ is the bag index that the conversion request carries.
    uuid_ = chip->uuid;
    from_ = chip->index;
    ChipCGMessage::CG_CHIP_ITEM_TRANSFORM_SELECT(chip->index);
    source_->setData(list_->cell(cell)->chip(), ItemGridType::SHANGHUN_BAG);
    if (sourceName_) sourceName_->setMarkup(ChipTexts::name(*chip, look_.bandSize));
    if (sourceAttributes_) sourceAttributes_->setMarkup(ChipTexts::attributes(*chip, look_.bandSize));
    // A target chosen for the previous source must not be sent with the new one. The new source
    // needs its own tap on a target.
    dropTarget();
}

// Keeps at most one target ringed. The old ring comes off first, so choosing the same cell twice
// does not stack rings; -1 just removes it.
void ChipZhuanHuanBase::ringTarget(int index) {
    if (ringedTarget_ >= 0) ColorUtil::removeColorRing(targets_[std::size_t(ringedTarget_)]);
    ringedTarget_ = index;
    if (index >= 0) ColorUtil::addColorRing(targets_[std::size_t(index)]);
}

// Forgets the choice but not the offer: offered_ and the filled target cells stay, so another
// target can be tapped without a new request. With toTemplate_ at -1, convert refuses to send.
void ChipZhuanHuanBase::dropTarget() {
    ringTarget(-1);
    toTemplate_ = -1;
    if (targetName_) targetName_->setText("");
    if (targetAttributes_) targetAttributes_->setText("");
    if (target_) target_->clearItem();
}

/// Only a cell that shows a target of the last answer can be chosen.
void ChipZhuanHuanBase::pickTarget(int index) {
    // The chip test matters besides the range test: clear empties the cells but leaves offered_
    // filled, and without it a tap on an emptied cell would choose a target from the old answer.
    if (index < 0 || index >= std::ssize(offered_) || !targets_[std::size_t(index)]->chip()) return;
    const auto& chosen = offered_[std::size_t(index)];
    toTemplate_ = chosen->templateId;
    ringTarget(index);
    if (targetName_) targetName_->setMarkup(ChipTexts::name(*chosen, look_.bandSize));
    if (targetAttributes_) targetAttributes_->setMarkup(ChipTexts::attributes(*chosen, look_.bandSize));
    if (target_) target_->setData(chosen, ItemGridType::SHANGHUN_BAG);
}

void ChipZhuanHuanBase::showChipZhuanHuanInfo(const gc::GC_CHIP_ITEM_TRANSFORM_SELECT& terms) {
    offered_ = terms.targets;
    // A shorter list empties the cells past its end, so that none of them offers an older target.
    for (int i = 0; i < targetCells; ++i) {
        const auto cell = targets_[std::size_t(i)];
        // A null entry is treated like a missing one. With three targets in the answer, cells 0 to
        // 2 are filled and 3 to 7 emptied; entries past the eighth get no cell.
        i < std::ssize(offered_) && offered_[std::size_t(i)]
            ? cell->setData(offered_[std::size_t(i)], ItemGridType::SHANGHUN_BAG)
            : cell->clearItem();
    }
    // std::ssize is signed, so a ringedTarget_ of -1 stays below even an empty list's size of 0
    // and nothing is dropped. A ring on cell 5 is dropped when only three targets arrive.
    if (ringedTarget_ >= std::ssize(offered_)) dropTarget();
    // On the tablet, an answer without targets leaves the former cost, currency, limit and count
    // text in place. The phone takes the terms of such an answer too.
    if (offered_.empty() && look_.emptyAnswerKeepsTerms) return;
    unitCost_ = terms.cost;
    moneyType_ = terms.moneyType;
    maxCount_ = terms.maxCount;
    // The count starts at the greatest allowed. showCost comes last because it reads the unit
    // cost, the currency and this text.
    count_->setText(std::to_string(terms.maxCount));
    showCost();
}

/// From 1 to the greatest count; the greatest count when that is below 1.
void ChipZhuanHuanBase::normaliseCount() {
    // The lower bound is applied before the upper, so the limit wins when the two conflict. With a
    // limit of 5, "0" becomes 1 and "12" becomes 5; with a limit of 0, both become 0.
    int count = toInt(count_->text());
    if (count < 1) count = 1;
    if (count > maxCount_) count = maxCount_;
    const std::string text = std::to_string(count);
    // Rewriting only when the text differs leaves the caret alone while a valid number is being
    // edited. It also tidies leading zeros: "03" becomes "3", with the caret put at the end.
    if (text != count_->text()) {
        count_->setText(text);
        count_->setSelection(count_->length(), count_->length());
    }
    showCost();
}

void ChipZhuanHuanBase::showCost() {
    // One factor is widened before multiplying, as the product can exceed an int: 1,000 *
    // 99,999,999 is 99,999,999,000.
    const std::int64_t total = std::int64_t(unitCost_) * toInt(count_->text());
    // The cost text is escaped before it is wrapped in colour markup, so that its own characters
    // are shown and not parsed as tags.
    cost_->setMarkup(colored(escapeMarkup(ChipTexts::cost(total, moneyType_)), costColor, {.size = look_.costSize}));
}

void ChipZhuanHuanBase::convert() {
    // Index 0 is a valid bag position, so only negative values count as unset. The source is
    // checked first, and one prompt is shown at a time.
    if (from_ < 0) return PromptInfo::showContent(tr(20174), promptHold);        // Choose the chips to be converted
    if (toTemplate_ < 0) return PromptInfo::showContent(tr(20175), promptHold);  // Choose the chips to convert
    ChipCGMessage::CG_CHIP_ITEM_TRANSFORM(s16(from_), toInt(count_->text()), toTemplate_);
    // The reset follows the request because it blanks the count and both choices that the request
    // reads. It does not wait for the answer, so a second tap on Convert only prompts for a
    // source.
    clear();
}

void ChipZhuanHuanBase::clear() {
    from_ = -1;
    dropTarget();
    list_->ring(-1);
    selected_ = -1;
    source_->clearItem();
    // Emptying the cells is what disables the old offer, as pickTarget refuses a cell without a
    // chip.
    for (const auto& cell : targets_) cell->clearItem();
    cost_->setText("");
    count_->setText("");
    if (sourceName_) sourceName_->setText("");
    if (sourceAttributes_) sourceAttributes_->setText("");
}
