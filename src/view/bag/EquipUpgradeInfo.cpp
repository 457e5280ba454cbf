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
#include "shell/GameConfig.h"
#include "shell/events/BagEvents.h"
#include "shell/events/TutorialEvents.h"
#include "utils/StringUtil.h"
#include "view/bag/EnchanceForSure.h"
#include "view/bag/EquipUpgradeItem.h"
#include "view/common/Labels.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/items/CDButton.h"
#include "view/common/items/ItemPage.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/common/tutorial/GuideManager.h"
#include "view/contracts/ICDQueueModule.h"

namespace {

struct Look {
    int textSize, menuTextSize, menuLimit;
    Point menu;
    Rect strip;
    Point firstCell;
    double cellStep, slipWidth;
    Rect terms;  // its first line is the name, its last the cost
    double lineHeight, labelWidth, costLabelWidth;
    Color attributeInk;
    Point clearCD, strengthOnce;
    int optionSize;
    Color optionInk;
    Point button;
};
constexpr Look phoneLook{.textSize = 20,
                         .menuTextSize = 22,
                         .menuLimit = 0,
                         .menu = {36, 96},
                         .strip = {49, 148, 370, 120},
                         .firstCell = {7, 8},
                         .cellStep = 92,
                         .slipWidth = 123,
                         .terms = {36, 270, 404, 146},
                         .lineHeight = 30,
                         .labelWidth = 76,
                         .costLabelWidth = 112,
                         .attributeInk = 0x2AFF01,
                         .clearCD = {38, 420},
                         .strengthOnce = {38, 460},
                         .optionSize = 20,
                         .optionInk = 0xFFFFFF,
                         .button = {171, 520}};
constexpr Look tabletLook{.textSize = 14,
                          .menuTextSize = 14,
                          .menuLimit = 11,
                          .menu = {13, 100},
                          .strip = {29, 136, 270, 90},
                          .firstCell = {6, 7},
                          .cellStep = 68,
                          .slipWidth = 200,
                          .terms = {22, 235, 286, 118},
                          .lineHeight = 22,
                          .labelWidth = 56,
                          .costLabelWidth = 80,
                          .attributeInk = 0xFFFFFF,
                          .clearCD = {18, 362},
                          .strengthOnce = {18, 386},
                          .optionSize = 13,
                          .optionInk = ColorUtil::RGB_BROWN,
                          .button = {232, 370}};
const Look& look() { return GameConfig::isPhone() ? phoneLook : tabletLook; }

constexpr Rect phoneLevelLabel{258, 270, 46, 30}, phoneLevel{308, 270, 136, 30};
constexpr Rect tabletStripFrame{12, 134, 304, 92}, tabletTermsFrame{12, 230, 304, 127};
constexpr Point tabletPageNav{70, 63};

constexpr int cellsPerPage = 4;
constexpr int clearingMode = 1, topLevelMode = 2;  // of the one-tap request
constexpr Color affordable = 0x71FF5A, tooDear = 0xFF0000;
constexpr const char* successEffect = "secretaryPropReplaceEffect";

}  // namespace

EquipUpgradeBase::EquipUpgradeBase() = default;
EquipUpgradeBase::~EquipUpgradeBase() = default;

void EquipUpgradeBase::build() {
    if (!GameConfig::isPhone()) {
        addFrame(this, "webBlackRectBg", tabletStripFrame);
        addFrame(this, "webBlackRectBg", tabletTermsFrame);
    }
    const auto view = add(make<Sprite>(), look().strip.topLeft());
    view->setClipRect(Rect{0, 0, look().strip.width, look().strip.height});
    strip_ = view->add(ViewScrollHolder::create({.pageWidth = look().strip.width,
                                                 .dots = true,
                                                 .onPage = {this, &EquipUpgradeBase::changeScene},
                                                 .slipWidth = look().slipWidth}));
    addTerms();
    clearCD = addOption(10238, look().clearCD, {this, &EquipUpgradeBase::clickClearCDHandler});  // Auto-clear CD
    strengthOnce = addOption(10239, look().strengthOnce,
                             {this, &EquipUpgradeBase::clickStrengthOnceHandler});  // Fast enhance to max Lv

    const auto endCoolDown = [this] { HumanCGMessage::CG_KILL_CD_TIME(CDType::EQUIP_UPGRADE, enhanceButton->cdIndex); };
    enhanceButton =
        add(make<CDButton>(tr(228), Callback<>(this, &EquipUpgradeBase::enhance), Callback<>(this, endCoolDown)),
            look().button);  // Enhance
    if (!GameConfig::isPhone()) enhanceButton->setSkinClass(EmbedResource::getEmbedResource("webButtonYellow"));

    effectHolder_ = add(make<Sprite>());
    effectHolder_->setTouchable(false);
    effect_ = make<Effect>(effectHolder_);
    CommonEffectPngResource::loadEffectResource(successEffect);

    downList_ =
        add(DropDownMenu::create({this, &EquipUpgradeBase::clickMenu}, {.limit = look().menuLimit}), look().menu);
    downList_->setTextsize(look().menuTextSize);
}

void EquipUpgradeBase::addTerms() {
    const Rect box = look().terms;
    const double line = look().lineHeight, valueX = box.x + look().labelWidth, costY = box.bottom() - line;
    const Label plain{.size = look().textSize, .color = 0xFFFFFF};
    Label lines = plain;
    lines.multiline = true;
    terms_ = add(make<Sprite>());
    terms_->setTouchable(false);

    double y = box.y;
    for (const std::string& label : StringUtil::split(tr(468), '\n')) {  // Name: Effect:
        addLabel(terms_, StringUtil::strip(label), {box.x, y, look().labelWidth, line}, plain);
        y += line;
    }
    const double nameEnd = GameConfig::isPhone() ? phoneLevelLabel.x : box.right();
    name_ = addLabel(terms_, "", {valueX, box.y, nameEnd - valueX, line}, plain);
    attributes_ = addLabel(terms_, "", {valueX, box.y + line, box.right() - valueX, box.height - 2 * line}, lines);
    if (GameConfig::isPhone()) {
        addLabel(terms_, tr(53), phoneLevelLabel,
                 {.size = plain.size, .color = plain.color, .align = Align::Right});  // Lv:
        level_ = addLabel(terms_, "", phoneLevel, plain);
    }
    cost_ = addLabelRow(terms_, tr(350), {box.x, costY, box.width, line}, plain,
                        {.column = look().costLabelWidth});  // Cost Gold:

    lines.align = Align::Center;
    nothing_ =
        addLabel(this, tr(339), {box.x, box.y + line, box.width, 2 * line}, lines);  // Unable to enhance without equip
    nothing_->setVisible(false);
}

Ref<CheckBox> EquipUpgradeBase::addOption(int textId, Point place, Callback<> onTap) {
    const auto box = add(CheckBox::create({.radio = false}, std::move(onTap)), place);
    box->setLabel(tr(textId), look().optionSize, look().optionInk);
    box->setVisible(false);
    return box;
}

Ref<ItemPage> EquipUpgradeBase::pageAt(int page) {
    Ref<ItemPage>& made = pages_[page];
    if (made) return made;
    std::vector<Ref<EquipUpgradeItem>> cells;
    for (int i = 0; i < cellsPerPage; ++i)
        cells.push_back(make<EquipUpgradeItem>(Callback<void(EquipUpgradeItem*)>(this, &EquipUpgradeBase::selectItem)));
    DisplayUtils::horizontalLayout(cells, look().cellStep, look().firstCell.x, look().firstCell.y);
    made = make<ItemPage>(look().strip.width, look().strip.height);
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
        entries.push_back(secretary ? secretary->name : "");
    }
    entries.push_back(tr(333));  // Unused

    const int bagPosition = int(wearers_.size());
    if (position_ > bagPosition) position_ = wearer_ ? 0 : bagPosition;
    const bool otherWearer = wearer_ && position_ < bagPosition && wearers_[std::size_t(position_)] != *wearer_;
    if (otherWearer && !GameConfig::isPhone()) position_ = 0;
    downList_->setData(std::move(entries), position_);
    clickMenu(position_);
}

void EquipUpgradeBase::clickMenu(int position) {
    position_ = position;
    wearer_ = position < std::ssize(wearers_) ? std::optional(wearers_[std::size_t(position)]) : std::nullopt;
    const BagModelLocator* bag = BagModelLocator::getInstance();
    keys_ = wearer_ ? bag->getSecretaryEquipIndexArr(*wearer_) : bag->getBagItemIndexArr();
    listIsNew_ = true;

    const int pageCount = pagesFor(keys_.size(), cellsPerPage);
    if (pageCount != strip_->pageCount()) {
        strip_->initList({pageCount, {this, [this](int page) -> Ref<Node> { return pageAt(page); }}});
        if (!GameConfig::isPhone()) strip_->resetWebPageNavPosition(tabletPageNav.x, tabletPageNav.y);
    }
    changeScene(strip_->currentIndex());
}

Ref<CommonItem> EquipUpgradeBase::equipmentAt(int key) const {
    const BagModelLocator* bag = BagModelLocator::getInstance();
    return wearer_ ? bag->getSecretaryEquip(*wearer_, key) : bag->bagDictionary().at(key);
}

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
        if (!stillSelected && cell->data()->uuid == selectedUuid_) stillSelected = cell;
    }
    showTerms(first != nullptr);
    // Turning a page leaves the selection alone; only a new list moves it.
    const bool pickFirst = std::exchange(listIsNew_, false) && first;
    if (stillSelected || pickFirst) selectItem(stillSelected ? stillSelected : first);
}

void EquipUpgradeBase::showTerms(bool shown) {
    strip_->setVisible(shown);
    terms_->setVisible(shown);
    nothing_->setVisible(!shown);
    if (shown) return;
    selected_ = nullptr;
    selectedUuid_.reset();
}

void EquipUpgradeBase::selectItem(EquipUpgradeItem* cell) {
    if (selected_) ColorUtil::removeColorRing(selected_);
    ColorUtil::addColorRing(cell);
    selected_ = cell;
    effectHolder_->setPosition(look().strip.topLeft() + cell->position() +
                               Point{cell->width() / 2, cell->height() / 2});
    const auto equipment = equipmentAt(cell->bagIndex);
    if (!equipment) return;
    selectedUuid_ = equipment->uuid;
    ItemCGMessage::CG_EQUIP_ENHANCE_INFO(equipment->uuid);
    MaskLoading::awaitReply(MaskLoadingType::EQUIP_UPGRADE_INFO, {MessageType::GC_EQUIP_ENHANCE_INFO});
}

void EquipUpgradeBase::showInfo(const EnhanceItem& info) {
    refreshUpgradeCDButton();
    name_->setMarkup(StringUtil::getMingGeQualityName(info.rarity, escapeMarkup(info.name), look().textSize));

    const std::string level = StringUtil::getEquipLevelName(info.enhanceLevel);
    if (level_) level_->setText(level);
    std::string lines = level_ ? "" : level;
    for (const auto& attribute : info.baseAttrs) {
        if (!lines.empty()) lines += StringUtil::html::BR;
        lines += colored(StringUtil::getAttrNameByKey(attribute.key) + attribute.mainValue, look().attributeInk);
    }
    attributes_->setMarkup(lines);

    const auto player = PlayerDataLocator::getInstance()->humanInfo;
    const bool canPay = player && player->gold.get() >= info.levelUpCost;
    cost_->setMarkup(colored(StringUtil::format(tr(7), info.levelUpCost), canPay ? affordable : tooDear));  // {0} Gold

    if (selected_) selected_->setData(equipmentAt(selected_->bagIndex));
    if (GameConfig::isPhone()) NResponder::dispatch(ApplicationCMD::DATA_GOT);
}

void EquipUpgradeBase::refreshUpgradeCDButton() {
    CoolDownSlot* wait = CDManager::cdQueneModule ? CDManager::cdQueneModule->getLatestEquipUpgradeCDItem() : nullptr;
    if (const auto followed = enhanceWait_.lock(); followed && followed.get() != wait)
        followed->changed.disconnect(this);
    enhanceWait_ = wait;
    if (!wait) return tufeiLeftTime(0);
    wait->changed.connect(this, &EquipUpgradeBase::tufeiLeftTime);
    enhanceButton->cdIndex = wait->index;
    tufeiLeftTime(wait->left());
}

void EquipUpgradeBase::tufeiLeftTime(int milliseconds) { enhanceButton->setCDLeftTime(milliseconds / 1000); }

void EquipUpgradeBase::enhance() {
    if (!selectedUuid_) {
        PromptInfo::showContent(tr(239));  // Choose the equip to be enhanced!
        if (GameConfig::isPhone() && GuideManager::getInstance()->currentGuideStep())
            GuideManager::getInstance()->skipCurrentGuide();
    } else if (strengthOnce->selected() || clearCD->selected()) {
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

void EquipUpgradeBase::clickClearCDHandler() {
    if (strengthOnce->selected()) clearCD->setSelected(true);
}

void EquipUpgradeBase::clickStrengthOnceHandler() {
    if (!strengthOnce->selected()) return clearCD->setSelected(false);
    const auto prompt =
        PanelManager::getInstance()->showPromptPanel<EnchanceForSureBase>(PanelType::PANEL_ENCHANCE_FOR_SURE);
    if (prompt) prompt->setCallBackFunc({this, &EquipUpgradeBase::clearStrengthOnce});
}

void EquipUpgradeBase::clearStrengthOnce(bool confirmed) {
    strengthOnce->setSelected(confirmed);
    if (confirmed) clearCD->setSelected(true);
}

void EquipUpgradeBase::foldList() { downList_->hideList(); }

void EquipUpgradeBase::dispose() { downList_->dispose(); }
