/*
 * Lets the player pick a piece of equipment and sends the requests that enhance it. refresh
 * rebuilds the menu of wearers and calls clickMenu, which loads the keys of one wearer or of the
 * bag; changeScene puts the keys of one page into reused cells and keeps or moves the selection;
 * selectItem then asks for the terms, which showInfo displays. enhance acts on the selected uuid
 * and the two check boxes. The keys mean something only together with the wearer they were read
 * for. build must have run before the rest, since it creates the controls the others use.
 */
#include "view/bag/EquipUpgradeInfo.h"

#include "components/CheckBox.h"
#include "components/DropDownMenu.h"
#include "lang/Texts.h"
#include "model/BagModelLocator.h"
#include "model/CoolDownModel.h"
#include "model/PlayerDataLocator.h"
#include "model/SecretaryModelLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/HumanCGMessage.h"
#include "net/message/c2s/ItemCGMessage.h"
#include "net/message/data/ForgeData.h"
#include "platform/text/Markup.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/EmbedResource.h"
#include "resource/SoundConfig.h"
#include "resource/SoundManager.h"
#include "shell/CDManager.h"
#include "shell/events/BagEvents.h"
#include "shell/events/TutorialEvents.h"
#include "utils/StringUtil.h"
#include "view/bag/EquipUpgradeItem.h"
#include "view/bag/IEnchanceForSure.h"
#include "view/common/Labels.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/items/CDButton.h"
#include "view/common/items/ItemPage.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/common/tutorial/GuideManager.h"
#include "view/contracts/ICDQueueModule.h"

// Parts that only one layout has are optional: without a value, build and addTerms leave out the
// frame or the level line, and clickMenu leaves the page navigation where it is.
struct EquipUpgradeBase::Look {
    int textSize, menuTextSize, menuLimit;
    Point menu;
    Rect strip;
    double pageWidth;      // from a page to the next; a page is as high as the strip
    Point effectFromCell;  // the effect's layer, from the selected cell's place on its page
    Point firstCell;
    double cellStep, slipWidth;
    Rect terms;  // its first line is the name, its last the cost
    double lineHeight, labelWidth, costLabelWidth;
    double attributeLeading;  // between the attribute text's lines
    Color attributeInk;
    Point clearCD, strengthOnce;
    int optionSize;
    Color optionInk;
    Point button;
    const char* buttonSkin = nullptr;  // the button's own without one
    std::optional<Rect> stripFrame, termsFrame;
    std::optional<Rect> levelLabel, level;  // the level on a line of its own, else it heads the attributes
    std::optional<Point> pageNav;
    bool otherWearerResets = false;  // another wearer's piece shows the first entry of the menu
    bool guided = false;             // the tutorial steps through this page

    static const Look phone, tablet;
};

const EquipUpgradeBase::Look EquipUpgradeBase::Look::phone{.textSize = 20,
                                                           .menuTextSize = 22,
                                                           .menuLimit = 0,
                                                           .menu = {36, 96},
                                                           .strip = {49, 148, 370, 120},
                                                           .pageWidth = 370,
                                                           .effectFromCell = {57, 150},
                                                           .firstCell = {7, 8},
                                                           .cellStep = 92,
                                                           .slipWidth = 123,
                                                           .terms = {36, 270, 404, 146},
                                                           .lineHeight = 30,
                                                           .labelWidth = 76,
                                                           .costLabelWidth = 112,
                                                           .attributeLeading = 4,
                                                           .attributeInk = 0x2AFF01,
                                                           .clearCD = {38, 420},
                                                           .strengthOnce = {38, 460},
                                                           .optionSize = 20,
                                                           .optionInk = 0xFFFFFF,
                                                           .button = {171, 520},
                                                           .levelLabel = Rect{258, 270, 46, 30},
                                                           .level = Rect{308, 270, 136, 30},
                                                           .guided = true};

// A page's cells start at x 6, 74, 142 and 210. Pages are 380 apart though the strip is 270 wide,
// so the next page stays out of sight beside a page at rest.
const EquipUpgradeBase::Look EquipUpgradeBase::Look::tablet{.textSize = 14,
                                                            .menuTextSize = 14,
                                                            .menuLimit = 11,
                                                            .menu = {13, 100},
                                                            // 90 high, so that the dots stay within the frame.
                                                            .strip = {29, 136, 270, 90},
                                                            .pageWidth = 380,
                                                            .effectFromCell = {62, 205},
                                                            .firstCell = {6, 7},
                                                            .cellStep = 68,
                                                            .slipWidth = 200,
                                                            .terms = {22, 235, 286, 118},
                                                            .lineHeight = 22,
                                                            .labelWidth = 56,
                                                            .costLabelWidth = 80,
                                                            // Lines of the natural pitch: 10 apart, a piece's fourth
                                                            // line would run into the cost.
                                                            .attributeLeading = 0,
                                                            .attributeInk = 0xFFFFFF,
                                                            .clearCD = {18, 362},
                                                            .strengthOnce = {18, 386},
                                                            .optionSize = 13,
                                                            .optionInk = ColorUtil::TitleLableColor,  // the box's own
                                                            .button = {232, 370},
                                                            .buttonSkin = "webButtonYellow",
                                                            .stripFrame = Rect{12, 134, 304, 92},
                                                            .termsFrame = Rect{12, 230, 304, 127},
                                                            .pageNav = Point{70, 63},
                                                            .otherWearerResets = true};

namespace {

constexpr int cellsPerPage = 4;
constexpr int clearingMode = 1, topLevelMode = 2;  // of the one-tap request
constexpr Color affordable = 0x71FF5A, tooDear = 0xFF0000;
constexpr const char* successEffect = "secretaryPropReplaceEffect";

}  // namespace

EquipUpgradeBase::EquipUpgradeBase(const Look& look) : look_(look) {}
EquipUpgradeBase::~EquipUpgradeBase() = default;

// Later children lie above earlier ones, so the frames come first and the menu, whose list opens
// over the page, comes last.
void EquipUpgradeBase::build() {
    for (const auto& frame : {look_.stripFrame, look_.termsFrame}) {
        if (frame) addFrame(this, "webBlackRectBg", *frame);
    }
    strip_ = add(ViewScrollHolder::create({.pageWidth = look_.pageWidth,
                                           .dots = true,
                                           .onPage = {this, &EquipUpgradeBase::changeScene},
                                           .slipWidth = look_.slipWidth,
                                           .window = {0, 0, look_.strip.width, look_.strip.height}}),
                 look_.strip.topLeft());
    addTerms();
    clearCD = addOption(10238, look_.clearCD, {this, &EquipUpgradeBase::clickClearCDHandler});  // Auto-clear CD
    strengthOnce = addOption(10239, look_.strengthOnce,
                             {this, &EquipUpgradeBase::clickStrengthOnceHandler});  // Fast enhance to max Lv

    // Reads cdIndex when it runs, not now, because refreshUpgradeCDButton sets it later and may
    // change it.
    const auto endCoolDown = [this] { HumanCGMessage::CG_KILL_CD_TIME(CDType::EQUIP_UPGRADE, enhanceButton->cdIndex); };
    enhanceButton =
        add(make<CDButton>(tr(228), Callback<>(this, &EquipUpgradeBase::enhance), Callback<>(this, endCoolDown)),
            look_.button);  // Enhance
    if (look_.buttonSkin) enhanceButton->setSkinClass(EmbedResource::getEmbedResource(look_.buttonSkin));

    effectHolder_ = add(make<Sprite>());
    // The layer lies over the cells and must not take their taps.
    effectHolder_->setTouchable(false);
    effect_ = make<Effect>(effectHolder_);
    CommonEffectPngResource::loadEffectResource(successEffect);

    downList_ = add(DropDownMenu::create({this, &EquipUpgradeBase::clickMenu}, {.limit = look_.menuLimit}), look_.menu);
    downList_->setTextsize(look_.menuTextSize);
}

void EquipUpgradeBase::addTerms() {
    const Rect box = look_.terms;
    const double line = look_.lineHeight, valueX = box.x + look_.labelWidth, costY = box.bottom() - line;
    const Label plain{.size = look_.textSize, .color = 0xFFFFFF};
    Label lines = plain;
    lines.multiline = true;
    lines.leading = look_.attributeLeading;
    terms_ = add(make<Sprite>());
    terms_->setTouchable(false);

    double y = box.y;
    for (const std::string& label : StringUtil::split(tr(468), '\n')) {  // Name: Effect:
        addLabel(terms_, StringUtil::strip(label), {box.x, y, look_.labelWidth, line}, plain);
        y += line;
    }
    // The name ends where the level's label starts, or else at the box's edge: 258 - 112 = 146
    // wide on the phone, 308 - 78 = 230 on the tablet.
    const double nameEnd = look_.levelLabel ? look_.levelLabel->x : box.right();
    name_ = addLabel(terms_, "", {valueX, box.y, nameEnd - valueX, line}, plain);
    attributes_ = addLabel(terms_, "", {valueX, box.y + line, box.right() - valueX, box.height - 2 * line}, lines);
    // Without these places level_ stays null, and showInfo takes that as the sign to put the level
    // above the attributes.
    if (look_.levelLabel && look_.level) {
        addLabel(terms_, tr(53), *look_.levelLabel, plain);  // Lv:
        level_ = addLabel(terms_, "", *look_.level, plain);
    }
    cost_ = addLabelRow(terms_, tr(350), {box.x, costY, box.width, line}, plain,
                        {.column = look_.costLabelWidth});  // Cost Gold:

    // attributes_ is made already, so centring affects only the message below. That message hangs
    // on the page and not on terms_, since showTerms hides terms_ exactly when it shows the
    // message.
    lines.align = Align::Center;
    nothing_ =
        addLabel(this, tr(339), {box.x, box.y + line, box.width, 2 * line}, lines);  // Unable to enhance without equip
    nothing_->setVisible(false);
}

Ref<CheckBox> EquipUpgradeBase::addOption(int textId, Point place, Callback<> onTap) {
    const auto box = add(CheckBox::create({.radio = false}, std::move(onTap)), place);
    box->setLabel(tr(textId), look_.optionSize, look_.optionInk);
    box->setVisible(false);
    return box;
}

// Makes a page at its first use and returns the same one afterwards. made refers to the entry in
// pages_, so assigning it stores the page. Each page has four cells, whatever the list's length;
// changeScene empties those left over.
Ref<ItemPage> EquipUpgradeBase::pageAt(int page) {
    Ref<ItemPage>& made = pages_[page];
    if (made) return made;
    std::vector<Ref<EquipUpgradeItem>> cells;
    for (int i = 0; i < cellsPerPage; ++i)
        cells.push_back(make<EquipUpgradeItem>(Callback<void(EquipUpgradeItem*)>(this, &EquipUpgradeBase::selectItem)));
    DisplayUtils::horizontalLayout(cells, look_.cellStep, look_.firstCell.x, look_.firstCell.y);
    made = make<ItemPage>(look_.pageWidth, look_.strip.height);
    made->setListData(cells);
    return made;
}

void EquipUpgradeBase::refresh() {
    refreshUpgradeCDButton();
    const SecretaryModelLocator* secretaries = SecretaryModelLocator::getInstance();
    wearers_ = secretaries->secretaryIdList();
    std::vector<std::string> entries;
    for (const Long id : wearers_) {
        const auto secretary = secretaries->getSecretary(id);
        // A wearer that isn't found still gets an entry, an empty one, because clickMenu uses the
        // menu position as an index into wearers_.
        entries.push_back(secretary ? secretary->name : "");
    }
    entries.push_back(tr(333));  // Unused

    const int bagPosition = int(wearers_.size());
    // A shorter list can leave the position past its end. With the bag chosen at 3 and only two
    // wearers left, it becomes 2, the bag's new place; a former wearer's position falls back to 0.
    if (position_ > bagPosition) position_ = wearer_ ? 0 : bagPosition;
    // The position may be in range and yet belong to someone else now. wearer_ still holds the
    // former choice here, as clickMenu updates it only below.
    const bool otherWearer = wearer_ && position_ < bagPosition && wearers_[std::size_t(position_)] != *wearer_;
    if (otherWearer && look_.otherWearerResets) position_ = 0;
    downList_->setData(std::move(entries), position_);
    clickMenu(position_);
}

// The position after the last wearer stands for the bag and leaves wearer_ empty. wearer_ and
// keys_ change together, for equipmentAt looks a key up in the place that wearer_ names.
void EquipUpgradeBase::clickMenu(int position) {
    position_ = position;
    wearer_ = position < std::ssize(wearers_) ? std::optional(wearers_[std::size_t(position)]) : std::nullopt;
    const BagModelLocator* bag = BagModelLocator::getInstance();
    keys_ = wearer_ ? bag->getSecretaryEquipIndexArr(*wearer_) : bag->getBagItemIndexArr();
    // Lets the next changeScene select the first piece if the selected one is not on its page;
    // that call uses the mark up.
    listIsNew_ = true;

    const int pageCount = pagesFor(keys_.size(), cellsPerPage);
    // The strip is set up again only when the number of pages differs, so an equally long list
    // stays on its page.
    if (pageCount != strip_->pageCount()) {
        strip_->initList({pageCount, {this, [this](int page) -> Ref<Node> { return pageAt(page); }}});
        if (look_.pageNav) strip_->resetWebPageNavPosition(look_.pageNav->x, look_.pageNav->y);
    }
    // Needed even without a new setup, since the reused cells still hold the former list.
    changeScene(strip_->currentIndex());
}

Ref<const CommonItem> EquipUpgradeBase::equipmentAt(int key) const {
    const BagModelLocator* bag = BagModelLocator::getInstance();
    return wearer_ ? bag->getSecretaryEquip(*wearer_, key) : bag->bagDictionary().at(key);
}

// Page 1 of a list of 6 keys starts at place 4: two cells get keys_[4] and keys_[5], the other two
// get no data. Null data, not index 0, marks a cell as empty.
void EquipUpgradeBase::changeScene(int page) {
    Ref<EquipUpgradeItem> first, stillSelected;
    std::size_t place = std::size_t(page) * cellsPerPage;
    for (const auto& node : pageAt(page)->itemArr) {
        const auto cell = cast<EquipUpgradeItem>(node);
        const bool listed = place < keys_.size();
        cell->bagIndex = listed ? keys_[place] : 0;
        cell->setData(listed ? equipmentAt(cell->bagIndex) : nullptr);
        ColorUtil::removeColorRing(cell);
        ++place;
        if (!cell->data()) continue;
        if (!first) first = cell;
        // Compared by uuid and not by key, so a piece that has moved to another key is still
        // found; an unset selectedUuid_ matches nothing.
        if (!stillSelected && cell->data()->uuid == selectedUuid_) stillSelected = cell;
    }
    showTerms(first != nullptr);
    // Turning a page leaves the selection alone; only a new list moves it.
    const bool pickFirst = std::exchange(listIsNew_, false) && first;
    if (stillSelected || pickFirst) selectItem(stillSelected ? stillSelected : first);
}

// Hiding the terms also clears cell and uuid, so that enhance cannot send a request for a piece
// that is no longer shown.
void EquipUpgradeBase::showTerms(bool shown) {
    strip_->setVisible(shown);
    terms_->setVisible(shown);
    nothing_->setVisible(!shown);
    if (shown) return;
    selected_ = nullptr;
    selectedUuid_.reset();
}

// Runs for a tap and for changeScene alike. The old ring goes before the new one is drawn, so
// selecting the same cell twice leaves it ringed.
void EquipUpgradeBase::selectItem(EquipUpgradeItem* cell) {
    if (selected_) ColorUtil::removeColorRing(selected_);
    ColorUtil::addColorRing(cell);
    selected_ = cell;
    effectHolder_->setPosition(cell->position() + look_.effectFromCell);
    // Our burst is drawn round its own centre: within the layer it stands on the selected cell's middle.
    const Point burst = look_.strip.topLeft() + Point{cell->width() / 2, cell->height() / 2} - look_.effectFromCell;
    // On the phone the layer for the first cell stands at x 7 + 57 = 64, and the offset is 49 - 57
    // plus half the cell's width. Together that is 56 plus the half, the cell's middle.
    effect_->setOffsetPostion(burst.x, burst.y);
    const auto equipment = equipmentAt(cell->bagIndex);
    if (!equipment) return;
    selectedUuid_ = equipment->uuid;
    ItemCGMessage::CG_EQUIP_ENHANCE_INFO(equipment->uuid);
    MaskLoading::awaitReply(MaskLoadingType::EQUIP_UPGRADE_INFO, {MessageType::GC_EQUIP_ENHANCE_INFO});
}

void EquipUpgradeBase::showInfo(const EnhanceItem& info) {
    refreshUpgradeCDButton();
    // The name is put into markup, so it is escaped first; otherwise characters in it could be
    // read as tags.
    name_->setMarkup(StringUtil::getMingGeQualityName(info.rarity, escapeMarkup(info.name), look_.textSize));

    const std::string level = StringUtil::getEquipLevelName(info.enhanceLevel);
    if (level_) level_->setText(level);
    // With a level line of its own the text starts empty and the first attribute gets no break
    // before it; otherwise the level is the first line.
    std::string lines = level_ ? "" : level;
    for (const auto& attribute : info.baseAttrs) {
        if (!lines.empty()) lines += StringUtil::html::BR;
        lines += colored(StringUtil::getAttrNameByKey(attribute.key) + attribute.mainValue, look_.attributeInk);
    }
    attributes_->setMarkup(lines);

    const Ref<const HumanInfoData> player = PlayerDataLocator::getInstance()->humanInfo;
    // Gold equal to the cost is enough, and without player data the cost counts as too dear. This
    // decides only the colour; enhance does not look at it.
    const bool canPay = player && player->gold.get() >= info.levelUpCost;
    cost_->setMarkup(colored(StringUtil::format(tr(7), info.levelUpCost), canPay ? affordable : tooDear));  // {0} Gold

    if (selected_) selected_->setData(equipmentAt(selected_->bagIndex));
    if (look_.guided) NResponder::dispatch(ApplicationCMD::DATA_GOT);
}

void EquipUpgradeBase::refreshUpgradeCDButton() {
    const CoolDownSlot* wait =
        CDManager::cdQueneModule ? CDManager::cdQueneModule->getLatestEquipUpgradeCDItem() : nullptr;
    // A former slot that is still alive must be let go, or its changes would go on setting the
    // button's time.
    if (const auto followed = enhanceWait_.lock(); followed && followed.get() != wait)
        followed->changed.disconnect(this);
    enhanceWait_ = wait;
    if (!wait) return tufeiLeftTime(0);
    wait->changed.connect(this, &EquipUpgradeBase::tufeiLeftTime);
    // The button's cool-down action sends this index, so it must belong to the slot that is
    // followed now.
    enhanceButton->cdIndex = wait->index;
    tufeiLeftTime(wait->left());
}

// Whole seconds, rounded down: 1999 gives 1 and 999 gives 0.
void EquipUpgradeBase::tufeiLeftTime(int milliseconds) { enhanceButton->setCDLeftTime(milliseconds / 1000); }

void EquipUpgradeBase::enhance() {
    if (!selectedUuid_) {
        PromptInfo::showContent(tr(239));  // Choose the equip to be enhanced!
        if (look_.guided && GuideManager::getInstance()->currentGuideStep())
            GuideManager::getInstance()->skipCurrentGuide();
    } else if (strengthOnce->selected() || clearCD->selected()) {
        // Fast enhancing wins when both boxes are ticked, as they are once its prompt is
        // confirmed, because clearStrengthOnce ticks the other box too: both give mode 2, clearCD
        // alone gives mode 1.
        const int mode = strengthOnce->selected() ? topLevelMode : clearingMode;
        ItemCGMessage::CG_LEVEL_UP_EQUIP_ONE_KEY(*selectedUuid_, 0, mode, CDType::EQUIP_UPGRADE, 0);
    } else {
        ItemCGMessage::CG_LEVEL_UP_EQUIP(*selectedUuid_, 0);
    }
}

void EquipUpgradeBase::playUpgradeEffect() {
    effect_->setSource(CommonEffectPngResource::getEffect(successEffect));
    effect_->show();
    SoundManager::playAudio(SoundConfig::EQUIP_UPGRADE);
}

void EquipUpgradeBase::showCheckBox() {
    clearCD->setVisible(true);
    strengthOnce->setVisible(true);
}

void EquipUpgradeBase::cancleAutomic() {
    clearCD->setSelected(false);
    strengthOnce->setSelected(false);
}

// While fast enhancing is on, the other box cannot be unticked: a tap that clears it is undone
// here.
void EquipUpgradeBase::clickClearCDHandler() {
    if (strengthOnce->selected()) clearCD->setSelected(true);
}

// Unticking takes clearCD off as well. Ticking takes effect at once, and the prompt's answer then
// confirms or reverts it through clearStrengthOnce.
void EquipUpgradeBase::clickStrengthOnceHandler() {
    if (!strengthOnce->selected()) return clearCD->setSelected(false);
    const auto prompt =
        PanelManager::getInstance()->showPromptPanel<IEnchanceForSure>(PanelType::PANEL_ENCHANCE_FOR_SURE);
    if (prompt) prompt->setCallBackFunc({this, &EquipUpgradeBase::clearStrengthOnce});
}

// A no leaves clearCD as it was; a yes ticks it, since fast enhancing goes together with clearing
// cool-downs.
void EquipUpgradeBase::clearStrengthOnce(bool confirmed) {
    strengthOnce->setSelected(confirmed);
    if (confirmed) clearCD->setSelected(true);
}

void EquipUpgradeBase::foldList() { downList_->hideList(); }

EquipUpgradeInfo::EquipUpgradeInfo() : EquipUpgradeBase(Look::phone) { ins = this; }

WebEquipupgradeInfo::WebEquipupgradeInfo() : EquipUpgradeBase(Look::tablet) {}
