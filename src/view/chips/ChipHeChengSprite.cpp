/*
 * Lays out the chip synthesis tab from a Look, one for the phone and one for the web, and runs its
 * exchange with the server. A tap in the list or a newly shown page leads to select, which empties
 * the tab, marks the chip and sends a request for its terms. The answer comes back as an event to
 * showChipCompositInfo, which fills the cells, the cost and the count. synth then sends the chosen
 * chip with the typed count. selected_, uuid_ and maxCount_ carry the choice between these steps,
 * and clear resets the first and the last of them but not uuid_.
 */
#include "view/chips/ChipHeChengSprite.h"

#include "view/chips/ChipBagLooks.h"

#include "components/Button.h"
#include "components/InputText.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "net/message/c2s/ChipCGMessage.h"
#include "net/message/s2c/ChipGCMessage.h"
#include "platform/Numbers.h"
#include "platform/text/Markup.h"
#include "shell/LogManager.h"
#include "shell/events/ChipEvents.h"
#include "utils/ColorUtil.h"
#include "view/chips/ChipItem.h"
#include "view/chips/ChipItemGrid.h"
#include "view/chips/ChipTexts.h"
#include "view/common/Labels.h"

namespace {

constexpr Color learnedColor = 0x33FF00, unlearnedColor = 0xFE0000, costColor = 0xFF6500;
// materialCells must equal the length of Look::materials, because build and showChipCompositInfo
// index by it without a check of their own.
constexpr int maxCountChars = 4, materialCells = 4;
constexpr double quarterTurn = 90;

// A Look holds its list's look by reference, and the tab holds the Look by reference too, so all
// of them must outlive every tab. Named constants do; the deleted constructors that take a Look&&
// refuse a temporary.
const ChipList::Look& phoneChips = phoneBagChips;
const ChipList::Look& webChips = webBagChips;

// The phone's captions keep the white: the frames and the dark panel that they stand on are the screen's own, and
// on them the text field's own black reads at 1.3 to 1.6 : 1.
const ChipHeChengBase::Look phoneLook{.chips = phoneChips,
                                      .chipList = {59, 600},
                                      .frames = {{40, 140, 560, 140}, {40, 590, 560, 258}},
                                      .frame = "blueRect",
                                      .makeCell = &newChipCell<ChipItem>,
                                      .cellGround = "itemBlackBg",
                                      .materials = {{{100, 180}, {220, 180}, {340, 180}, {460, 180}}},
                                      .product = {280, 330},
                                      .arrow = {340, 280},
                                      .bookSkin = "chipSkillBooks",
                                      .book = {480, 290},
                                      .state = {50, 290, 220, 60},
                                      .stateSize = 24,
                                      .stateLineSize = 24,
                                      .productName = Rect{200, 414, 240, 30},
                                      .productNameSize = 22,
                                      .synth = {120, 458},
                                      .count = {380, 486, 110, 28},
                                      .countSkin = "minggeItemName",
                                      .qty = {380, 452},
                                      .cost = {40, 520, 560, 30},
                                      .costSize = 24,
                                      .materialsTitle = {50, 146},
                                      .hint = {200, 146, 390, 30},
                                      .headsAlign = Align::Left,
                                      .hintText = 20154,  // Synth 1 high-lv by 4 low-lv
                                      .prompt = Point{50, 556},
                                      .chosenName = Rect{50, 596, 250, 30},
                                      .chosenAttributes = Rect{300, 596, 290, 30},
                                      .textSize = 32,
                                      .countSize = 28,
                                      .textColor = 0xFFFFFF,
                                      .chosenSize = 22,
                                      .divider = Point{60, 552},
                                      .dividerWidth = 520,
                                      .dividerPicture = "line"};

// The web tab has no product name, prompt, chosen name or chosen attributes. For these build makes
// no field, so productName_, chosenName_ and chosenAttributes_ stay null here, and each use of
// them has to test for that.
const ChipHeChengBase::Look webLook{.chips = webChips,
                                    .chipList = {20, 80},
                                    // Dark plates of ours under the recipe's state and the cost, whose
                                    // green and orange do not read on the panel's cream.
                                    .frames = {{261, 168, 94, 48}, {228, 366, 324, 28}},
                                    .frame = "webChipInkPlate",
                                    .makeCell = &newChipCell<WebChipItem>,
                                    .cellGround = "webItemIconBg",
                                    .materials = {{{260, 110}, {330, 110}, {400, 110}, {470, 110}}},
                                    .product = {365, 230},
                                    .arrow = {370, 178},
                                    .bookSkin = "webChipSkillBooks",
                                    .book = {440, 178},
                                    .state = {265, 172, 86, 40},
                                    .stateSize = 14,
                                    .stateLineSize = 13,
                                    .productName = std::nullopt,
                                    .productNameSize = 13,
                                    .synth = {352, 400},
                                    .count = {460, 250, 85, 20},
                                    .countSkin = "webSecretaryNameBg",
                                    .qty = {430, 250},
                                    .cost = {230, 370, 320, 20},
                                    .costSize = 13,
                                    .materialsTitle = {230, 84, 320, 19},  // across the right half, as the cost
                                    .hint = {230, 330, 320, 30},
                                    .headsAlign = Align::Center,
                                    .hintText = 20160,  // Intro:Can synth 1 high-lv chip by 4 low-lv ones
                                    .prompt = std::nullopt,
                                    .chosenName = std::nullopt,
                                    .chosenAttributes = std::nullopt,
                                    // In the text field's own size the title is cut, Qty runs over the count
                                    // and the hint out of its line.
                                    .textSize = 13,
                                    .countSize = 13,
                                    .textColor = 0,
                                    .chosenSize = 13,
                                    .divider = Point{240, 316},
                                    .dividerWidth = 310,
                                    .dividerPicture = "webLine"};

/// A label of only a place, which fits its text.
Rect placeOf(Point place) { return {place.x, place.y}; }

}  // namespace

ChipHeChengSprite::ChipHeChengSprite() : ChipHeChengBase(phoneLook) {}
WebChipHeChengSprite::WebChipHeChengSprite() : ChipHeChengBase(webLook) {}

// Children that come later are drawn over earlier ones, so the frames go in first and each cell's
// ground before its cell. The list comes last: its callbacks reach clear and select, which write
// to the cells, the state, the cost and the count without testing that they exist.
void ChipHeChengBase::build() {
    const Look& look = look_;
    for (const Rect& box : look.frames) addFrame(this, look.frame, box);
    const Label plain{.size = look.textSize, .color = look.textColor};
    const Label head{.size = look.textSize, .color = look.textColor, .align = look.headsAlign};
    addLabel(this, tr(20152), look.materialsTitle, head);  // Materials
    // Synth 1 high-lv by 4 low-lv, or Intro:Can synth 1 high-lv chip by 4 low-lv ones
    addLabel(this, tr(look.hintText), look.hint,
             {.size = look.textSize, .color = look.textColor, .align = look.headsAlign, .multiline = true});
    // The four material cells only display. They show no count, take no ring when tapped and
    // cannot be dragged; how many of them are filled tells the player how much material there is.
    for (int i = 0; i < materialCells; ++i) {
        addPicture(this, look.cellGround, look.materials[std::size_t(i)]);
        const auto cell = materials_.emplace_back(add(look.makeCell(i), look.materials[std::size_t(i)]));
        cell->setShowLabel(false);
        cell->canSelected = false;
        cell->canDrag = false;
    }
    const auto arrow = addPicture(this, "webHeritageArrows", look.arrow);
    arrow->setRotation(quarterTurn);
    addPicture(this, look.cellGround, look.product);
    product_ = add(look.makeCell(0), look.product);
    product_->setShowLabel(false);
    product_->canSelected = false;
    product_->canDrag = false;
    // The press only sends the request for the recipe book; nothing in the tab changes or waits
    // for the reply.
    add(Button::create("", {this, [] { ChipCGMessage::CG_CHIP_ITEM_BOOK(); }}, {.skin = look.bookSkin, .index = 1}),
        look.book)
        ->setName("recipeBook");
    state_ = addLabel(this, "", look.state,
                      {.size = look.stateSize, .color = learnedColor, .align = Align::Center, .multiline = true});
    if (look.productName) {
        productName_ = addLabel(this, "", *look.productName, {.size = look.productNameSize, .align = Align::Center});
    }
    add(Button::create(tr(20155), {this, &ChipHeChengBase::synth}), look.synth);  // Synth
    addLabel(this, tr(20156), placeOf(look.qty),
             {.size = look.textSize, .color = look.textColor, .bold = true});  // Qty
    // The skin is stretched to the box of the count and added before the input field, so that the
    // digits stand on it.
    const auto skin = addPicture(this, look.countSkin, look.count.topLeft());
    skin->setSize(look.count.width, look.count.height);
    // Only digits can be typed, at most four of them, so a typed count runs from 0 to 9999.
    // normaliseCount then narrows it to what the server allows.
    count_ = add(make<InputText>(look.count.width, look.count.height, "0-9"), look.count.topLeft());
    count_->setDefaultFormat({.size = double(look.countSize), .color = 0xFFFFFF, .align = Align::Center});
    count_->maxChars = maxCountChars;
    count_->edited.connect(this, &ChipHeChengBase::normaliseCount);
    cost_ = addLabel(this, "", look.cost, {.size = look.costSize, .color = costColor, .align = Align::Center});
    if (look.divider) addPicture(this, look.dividerPicture, *look.divider)->setWidth(look.dividerWidth);
    if (look.prompt) addLabel(this, tr(20153), placeOf(*look.prompt), plain);  // Choose targets
    if (look.chosenName) chosenName_ = addLabel(this, "", *look.chosenName, {.size = look.chosenSize});
    if (look.chosenAttributes) {
        chosenAttributes_ =
            addLabel(this, "", *look.chosenAttributes, {.size = look.chosenSize, .align = Align::Right});
    }

    list_ = add(make<ChipList>(look.chips), look.chipList);
    list_->tapped = {this, &ChipHeChengBase::select};
    list_->pageShown = {this, &ChipHeChengBase::pageShown};
    // The list calls this before it loads the new level, so the ring comes off while the old cells
    // are still in place. The page shown right afterwards makes the new selection through
    // pageShown.
    list_->levelChosen = {this, [this](int) {
                              clear();
                              blankChosen();
                          }};
    // The terms that select asks for arrive through this event and not as a result of the request,
    // so the tab stays empty until then.
    NResponder::add(ApplicationCMD::CHIP_SYNTHESIS_TERMS, this, &ChipHeChengBase::showChipCompositInfo);
}

// The list ends its refresh by reporting a shown page, so this also selects a chip again and asks
// the server for fresh terms.
void ChipHeChengBase::refresh() { list_->refresh(); }

// Keeps the chosen chip if it is on this page, else takes the first one. As select then overwrites
// uuid_, the older choice is forgotten: with A chosen on page one, a turn to page two chooses its
// first chip B, and turning back does not return to A as such. An empty page selects nothing and
// leaves uuid_ alone.
void ChipHeChengBase::pageShown() {
    blankChosen();
    select(list_->cellToSelect(uuid_));
}

// Separate from clear, which leaves the chosen chip's name and attributes standing. pageShown
// needs it because select returns early on an empty page and would otherwise leave the former
// chip's text there.
void ChipHeChengBase::blankChosen() {
    if (chosenName_) chosenName_->setText("");
    if (chosenAttributes_) chosenAttributes_->setText("");
}

// Clearing comes first so that the former chip's recipe is not seen beside the new one while the
// answer is under way. It also sets selected_ to -1, so the new cell may be stored only after it.
// A negative cell means that the page has no chip to choose.
void ChipHeChengBase::select(int cell) {
    clear();
    if (cell < 0) return;
    const CommonItem* chip = list_->chipAt(cell);
    if (!chip) return logDebug("选择的下标不对啊", cell);
    selected_ = cell;
    list_->ring(cell);
    uuid_ = chip->uuid;
    // The server is given the chip's own index; the cell number counts only within the page shown
    // and would mean nothing to it.
    ChipCGMessage::CG_CHIP_ITEM_COMPOSIT_SELECT(chip->index);
    if (chosenName_) chosenName_->setMarkup(ChipTexts::name(*chip, look_.chosenSize));
    if (chosenAttributes_) chosenAttributes_->setMarkup(ChipTexts::attributes(*chip, look_.chosenSize));
}

// With maxCount_ back at 1, a count typed before the next answer comes out as 1. uuid_ is left
// alone so that pageShown can find the chip again.
void ChipHeChengBase::clear() {
    maxCount_ = 1;
    list_->ring(-1);
    selected_ = -1;
    for (const auto& cell : materials_) cell->clearItem();
    product_->clearItem();
    state_->setText("");
    if (productName_) productName_->setText("");
    cost_->setText("");
    count_->setText("");
}

void ChipHeChengBase::showChipCompositInfo(const gc::GC_CHIP_ITEM_COMPOSIT_SELECT& terms) {
    const Color colour = terms.learned == 1 ? learnedColor : unlearnedColor;
    // The recipe's name is escaped because it goes into markup, where a "<" in it would be read as
    // a tag; the line break is added after the escaping. Without a name the field is not touched
    // and keeps what clear left.
    if (!terms.recipeName.empty()) {
        const std::string learned = terms.learned == 1 ? tr(20157) : tr(20158);  // (Learned) / (Not learned)
        state_->setMarkup(
            colored(escapeMarkup(terms.recipeName) + "<br>" + learned, colour, {.size = look_.stateLineSize}));
    }
    // What the answer lacks stays empty.
    const CommonItem* material = terms.chips.empty() ? nullptr : terms.chips[0].get();
    // The answer lists the material first and the product second; either may be absent, so the
    // length is tested before each access.
    const CommonItem* made = terms.chips.size() < 2 ? nullptr : terms.chips[1].get();
    // If at least one synthesis is possible, all four cells are filled; otherwise as many as the
    // material's count. With maxCount 2 that gives four; with maxCount 0 and three chips it gives
    // three, and the last cell is emptied. Without a material it is zero, which also keeps the
    // loop from reading chips[0] of an empty answer.
    const int filled = !material ? 0 : terms.maxCount >= 1 ? materialCells : std::clamp<int>(material->count, 0, 4);
    for (int i = 0; i < materialCells; ++i) {
        const auto cell = materials_[std::size_t(i)];
        i < filled ? cell->setData(terms.chips[0], ItemGridType::SHANGHUN_BAG) : cell->clearItem();
    }
    made ? product_->setData(terms.chips[1], ItemGridType::SHANGHUN_BAG) : product_->clearItem();
    if (productName_) {
        productName_->setMarkup(made ? inQualityColor(made->name, made->rarity, {.size = look_.productNameSize}) : "");
    }
    cost_->setMarkup(
        colored(escapeMarkup(ChipTexts::cost(terms.cost, terms.moneyType)), costColor, {.size = look_.costSize}));
    // The limit has to be stored before the count is normalised against it. The field starts at
    // the greatest count: 12 stays "12", while 0 is written and at once corrected to "1".
    maxCount_ = terms.maxCount;
    count_->setText(std::to_string(terms.maxCount));
    normaliseCount();
}

/// From 1 to the greatest count; 1 while that is below 1.
void ChipHeChengBase::normaliseCount() {
    // The cap comes before the floor. With maxCount_ 0 a typed 5 becomes 0 and then 1; the other
    // way round it would end at 0.
    int count = toInt(count_->text());
    if (count > maxCount_) count = maxCount_;
    if (count <= 0) count = 1;
    const std::string text = std::to_string(count);
    // A text that is already right is left alone, so the caret stays where the player put it. One
    // such as "007" differs from "7" and is rewritten, with the caret moved to its end.
    if (text == count_->text()) return;
    count_->setText(text);
    count_->setSelection(count_->length(), count_->length());
}

// The chip is looked up at the moment of the press, so what is sent is the chip that the selected
// cell holds now. With selected_ at -1 no chip is found and nothing is sent.
void ChipHeChengBase::synth() {
    const CommonItem* chip = list_->chipAt(selected_);
    if (chip) ChipCGMessage::CG_CHIP_ITEM_COMPOSIT(chip->index, toInt(count_->text()));
}
