/*
 * Shows one recipe and sends the request to make its product. initPanel draws the background and
 * layOut builds the empty controls, which must exist before setData fills them. The recipe is one
 * list with the product in front and the materials after it; counts, pages and both requests rest
 * on that order. Materials are spread over pages of three. The diamond offer arrives apart from
 * the recipe, through an event, and changes only the two buttons.
 */
#include "view/bag/EquipMakePanel.h"

#include <fmt/format.h>
#include <algorithm>

#include "components/ButtonWithTips.h"
#include "components/DeviceLook.h"
#include "components/GameImage.h"
#include "lang/Texts.h"
#include "net/message/c2s/ItemCGMessage.h"
#include "net/message/s2c/ItemGCMessage.h"
#include "resource/PathProxy.h"
#include "shell/constants/ItemTypes.h"
#include "shell/events/BagEvents.h"
#include "shell/touch/TouchContracts.h"
#include "utils/StringUtil.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/items/ItemPage.h"
#include "view/common/links/Doors.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/contracts/IBagPanel.h"

namespace {

constexpr int materialsPerPage = 3;
constexpr std::size_t mostAttributeLines = 8;  // more than the box shows, however small its text
constexpr Color white = 0xFFFFFF, enoughInk = 0x70FE3E;

bool suffices(const SynthesisInfo& material) { return material.curItemNum >= material.needItemNum; }

/// A material: its picture and name, how much of it there is, and a link to where it is found. A swipe that starts on
/// it, on its link too, turns its page.
class MaterialItem final : public Sprite, public IComponentTouch {
public:
    // A temporary Look picks this deleted overload, because the cell keeps only a reference and
    // would outlive it.
    MaterialItem(const SynthesisInfo&, EquipMakeBase::Look&&) = delete;
    MaterialItem(const SynthesisInfo& material, const EquipMakeBase::Look& look) : material_(material), look_(look) {}

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override {}
    bool isEventTerminator() const override { return false; }

private:
    void build() override {
        const SynthesisInfo& material = material_;
        const EquipMakeBase::Look& look = look_;
        const double picture = addPicture(this, look.slot)->width();
        // Centres a text box one step wide on the picture: with a picture 80 wide and a step of
        // 156, x is -38, so the box sticks out equally on both sides.
        const double x = (picture - look.materialStep) / 2;
        // Both looks give 28 here, from 140 - 114 + 2 and 110 - 84 + 2. That is also the distance
        // from nameY to countY, so the name's box ends where the count's begins.
        const double lineHeight = look.linkY - look.countY + 2;
        add(make<GameImage>(GameImageType::ITEM_ICON), look.iconInSlot)
            ->setImagePath(PathProxy::getItemIcon(material.icon));

        Label label{.size = look.textSize(), .color = white, .align = Align::Center};
        addLabel(this, material.name, {x, look.nameY, look.materialStep, lineHeight}, label);
        // What is held is capped at the need, so 7 held of 5 needed reads 5/5, and 3 of 5 reads
        // 3/5.
        const auto count = addLabel(
            this, fmt::format("{}/{}", std::min(material.curItemNum, material.needItemNum), material.needItemNum),
            {x, look.countY, look.materialStep, lineHeight}, label);
        if (suffices(material)) count->setTextColor(enoughInk);

        // The name and the count are made already, so these switches affect the link alone.
        label.multiline = label.touchable = label.markup = true;
        const auto link =
            addLabel(this, linked("route", material.missionName),
                     {(picture - look.linkWidth) / 2, look.linkY, look.linkWidth, look.linkHeight}, label);
        link->linkActivated.connect(this, [id = material.templateId] { ItemCGMessage::CG_GET_ITEM_ROUTE(id); });
    }

    // A copy, since setData replaces the recipe that the reference passed in points into. The look
    // stays a reference to the panel's own member, so a cell must not outlive its panel.
    const SynthesisInfo material_;
    const EquipMakeBase::Look& look_;
};

// Three cells stand at x 41, 197 and 353 on a page. The make button moves up by 32, from 120 to
// 88, to leave room for the diamond button at 146.
constexpr EquipMakeBase::Look equipMakePanelLook{.frame = "blackRectBg",
                                                 .slot = "itemBlackBg",
                                                 .buttonSkin = "huhangbtnBg",
                                                 .makeInk = ColorUtil::DefaultButtonTextColor,
                                                 .productBox = {24, 70, 470, 134},
                                                 .materialBox = {24, 209, 470, 221},
                                                 .product = {49, 99},
                                                 .iconInSlot = {0, 0},
                                                 .name = {144, 84, 204, 32},
                                                 .level = {146, 116, 202, 30},
                                                 .attributes = {146, 143, 202, 61},
                                                 .make = {354, 120},
                                                 .makeRaised = {354, 88},
                                                 .moneyMake = {350, 146},
                                                 .pagerAt = {24, 210},
                                                 .pageWidth = 460,
                                                 .page = {549, 298},
                                                 .window = {10, 10, 460, 215},
                                                 // A bar at the foot of the window, under the second line of a
                                                 // long link.
                                                 .barRaise = 55,
                                                 .barHeight = 12,
                                                 .slipWidth = 153,
                                                 .firstMaterial = {41, 16},
                                                 .materialStep = 156,
                                                 .nameY = 86,
                                                 .countY = 114,
                                                 .linkY = 140,
                                                 .linkHeight = 58,  // two lines
                                                 .linkWidth = 142,
                                                 .textSize = TextStyle::fontSize_24,
                                                 .nameSize = TextStyle::fontSize_24};
// Cells stand at x 20, 120 and 220 here, and the make button rises by 22. The zero barHeight skips
// the call that sets a height.
constexpr EquipMakeBase::Look webEquipMakePanelLook{.frame = "webBlackRectBg",
                                                    .slot = "webItemIconBg",
                                                    .buttonSkin = "webButtonYellow",
                                                    .makeInk = ColorUtil::RGB_BROWN,
                                                    .productBox = {12, 55, 304, 110},
                                                    .materialBox = {12, 170, 304, 190},
                                                    .product = {31, 83},
                                                    .iconInSlot = {2, 2},
                                                    .name = {90, 76, 118, 23},
                                                    .level = {90, 99, 118, 21},
                                                    .attributes = {90, 120, 118, 43},
                                                    .make = {212, 95},
                                                    .makeRaised = {212, 73},
                                                    .moneyMake = {212, 117},
                                                    .pagerAt = {12, 170},
                                                    .pageWidth = 304,
                                                    .page = {304, 190},
                                                    .window = {0, 10, 294, 180},
                                                    .barRaise = 0,
                                                    .barHeight = 0,
                                                    .slipWidth = 200,
                                                    .firstMaterial = {20, 16},
                                                    .materialStep = 100,
                                                    .nameY = 56,
                                                    .countY = 84,
                                                    .linkY = 110,
                                                    .linkHeight = 38,
                                                    .linkWidth = 94,
                                                    .textSize = TextStyle::WEB_CONTENT_TEXT_SIZE,
                                                    .nameSize = TextStyle::WEB_LABEL_TEXT_SIZE,
                                                    .cachedIcon = true};

}  // namespace

EquipMakeBase::EquipMakeBase(const Look& look) : BasePanel(PanelType::PANEL_EQUIP_MAKE, false), look_(look) {}
EquipMakeBase::~EquipMakeBase() = default;

EquipMakePanel::EquipMakePanel() : EquipMakeBase(equipMakePanelLook) {}

void EquipMakePanel::initPanel() {
    initBackground("panel522_442Bg");
    layOut();
}

WebEquipMakePanel::WebEquipMakePanel() : EquipMakeBase(webEquipMakePanelLook) {}

void WebEquipMakePanel::initPanel() {
    initBackground("web328_381PanelBg");
    layOut();
}

void EquipMakeBase::layOut() {
    setTitle(tr(408));  // Forge
    showCloseBtn({this, [] { BagDoor::open(BagDoor::Way::AsItIs); }});
    addFrame(this, look_.frame, look_.productBox);
    addFrame(this, look_.frame, look_.materialBox);

    addPicture(this, look_.slot, look_.product);
    icon_ = add(make<GameImage>(GameImageType::ITEM_ICON, look_.cachedIcon), look_.product + look_.iconInSlot);
    name_ = addLabel(this, "", look_.name, {.size = look_.nameSize(), .color = white});
    level_ = addLabel(this, "", look_.level, {.size = look_.textSize(), .color = white});
    attributes_ = addLabel(this, "", look_.attributes, {.size = look_.textSize(), .color = white, .multiline = true});

    const ButtonOptions button{.skin = look_.buttonSkin, .color = ColorUtil::RGB_BROWN};
    // Added without a place; the showMoneyMake call below gives it one.
    makeButton = add(Button::create(tr(108), {this, &EquipMakeBase::clickMakeHandler},
                                    {.skin = look_.buttonSkin, .color = look_.makeInk}));  // Synth
    moneyMake_ = add(Button::create<ButtonWithTips>(tr(10153), {this, &EquipMakeBase::clickMoneyMakeHandler}, button),
                     look_.moneyMake);  // DM Synth
    // Starts without an offer: the diamond button is hidden and the make button takes its lower
    // place.
    showMoneyMake(false, 0);
    NResponder::add(ApplicationCMD::FORGE_DIAMOND_OFFER, this, [this](const gc::GC_MEDAL_SYNTHETIC_BY_BOND& offer) {
        showMoneyMake(offer.offered == 1, offer.diamondCost);
    });

    pager_ =
        add(ViewScrollHolder::create(
                {.pageWidth = look_.pageWidth, .dots = true, .slipWidth = look_.slipWidth, .window = look_.window}),
            look_.pagerAt);
    pager_->buttomBarPostionYOffset = -look_.barRaise;
    if (look_.barHeight > 0) pager_->setButtomBarHeight(look_.barHeight);
}

// The first entry is the product and does not count. The size becomes an int before the
// subtraction, so an empty recipe gives -1, raised to 0, instead of a huge unsigned number.
int EquipMakeBase::materialCount() const { return std::max(0, int(recipe_.size()) - 1); }

// Replaces everything shown with the new recipe; an empty one hides the icon and the materials and
// disables the make button. recipe_ is set first because the steps after it, makeMaterialPage
// included, read it.
void EquipMakeBase::setData(std::vector<SynthesisInfo> recipe, Craft craft) {
    setTitle(tr(craft == Craft::Synthesis ? 10152 : 408));  // Synth, Forge
    recipe_ = std::move(recipe);
    // Comes before showProduct, which loads a picture only into a visible icon.
    icon_->setVisible(!recipe_.empty());
    showProduct(recipe_.empty() ? SynthesisInfo{} : recipe_.front());
    // The emptiness test guards begin() + 1. A recipe of a product alone has no material to fail,
    // so all_of is true and the button is enabled.
    makeButton->setEnable(!recipe_.empty() && std::all_of(recipe_.begin() + 1, recipe_.end(), suffices));
    pager_->setVisible(materialCount() > 0);
    // Rounds up: 3 materials give 5 / 3 = 1 page, 4 give 6 / 3 = 2, and none gives 0.
    const int pageCount = (materialCount() + materialsPerPage - 1) / materialsPerPage;
    // At least one page is kept; without materials it is an empty sheet on a hidden strip.
    pager_->resetList({std::max(1, pageCount), {this, &EquipMakeBase::makeMaterialPage}});
}

void EquipMakeBase::showProduct(const SynthesisInfo& product) {
    if (icon_->visible()) icon_->setImagePath(PathProxy::getItemIcon(product.icon));
    // A long name takes smaller letters, then is cut in its middle, and never runs under the buttons.
    showName(name_, product.name,
             [rarity = product.rarity](const std::string& name) { return inQualityColor(name, rarity); });
    // Other kinds of item get an empty level, which also wipes the one left by the previous
    // product.
    const bool isEquipment = StringUtil::getItemTypeByCatalog(product.itemCatalogue) == WeapopPropType::EQUIP;
    level_->setText(isEquipment ? StringUtil::getEquipLevelName(product.enhanceLevel) : "");
    std::string lines;
    // first() must not be asked for more than the vector holds, hence the smaller number: 2
    // attributes give 2 lines, 10 give 8.
    const auto shown = std::min(product.baseAttrs.size(), mostAttributeLines);
    for (const auto& attribute : std::span(product.baseAttrs).first(shown))
        lines += (lines.empty() ? "" : "\n") + StringUtil::getAttrNameByKey(attribute.key) + attribute.mainValue;
    attributes_->setText(lines);
}

// Page 1 of a recipe with 5 materials starts at material 3, and the smaller of 3 and 5 - 3 leaves
// 2 cells, taken from entries 4 and 5; the added 1 steps over the product.
Ref<Node> EquipMakeBase::makeMaterialPage(int page) {
    const auto sheet = make<ItemPage>(look_.page.width, look_.page.height);
    const int first = page * materialsPerPage;
    for (int i = 0; i < std::min(materialsPerPage, materialCount() - first); ++i)
        sheet->add(make<MaterialItem>(recipe_.at(std::size_t(1 + first + i)), look_),
                   look_.firstMaterial + Point{i * look_.materialStep, 0});
    return sheet;
}

// Both buttons change together, so the make button is raised exactly while the diamond button
// shows below it.
void EquipMakeBase::showMoneyMake(bool offered, int diamonds) {
    moneyMake_->setVisible(offered);
    moneyMake_->tipsMsgInfo = StringUtil::format(tr(10154), diamonds);  // Cost {0} diamonds to synth now
    makeButton->setPosition(offered ? look_.makeRaised : look_.make);
}

// The request names only the product. The panel closes without waiting for a reply, and closes for
// an empty recipe too.
void EquipMakeBase::clickMakeHandler() {
    if (!recipe_.empty()) ItemCGMessage::CG_MEDAL_SYNTHETIC(recipe_.front().uuid);
    close();
}

// Unlike the plain forging, this leaves the panel open, with recipe and offer as they are.
void EquipMakeBase::clickMoneyMakeHandler() {
    if (!recipe_.empty()) ItemCGMessage::CG_MEDAL_SYNTHETIC_BY_BOND(recipe_.front().uuid);
}
