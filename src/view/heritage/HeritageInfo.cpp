/*
 * Draws one secretary of a heritage with her base values, additions and totals, and on request
 * what a change would add. setData picks the secretary and writes the figures without gains;
 * setIncreaseNature then writes the same figures again with gains and chooses the prompt to match.
 * Both go through showFigures, which reads the record kept in secretary_, so setData with a
 * secretary has to come first. Details, prompt row and empty prompt are separate children, so that
 * each can be shown or hidden by itself.
 */
#include "view/heritage/HeritageInfo.h"

#include "components/GameImage.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"

namespace {

struct Look {
    const char *ground, *headFrame, *namePlate, *divider;
    Size size;
    Point frame;
    Rect head, name, level;
    int nameSize, textSize, promptSize;
    // Five edges make four columns, each reaching to the next edge: on the phone the base values
    // run from 48 to 108, a width of 60.
    std::array<double, 5> columns;  // the edges of the labels, the base values, the additions and the totals
    double headsY, rowsY, leading, promptY;
    Color gain;
    bool gainColumn;  // the gain of a change shows in a column of its own, under the additions
};
constexpr Look phoneLook{.ground = "blackRectBg",
                         .headFrame = "touxiang",
                         .namePlate = "minggeItemName",
                         .divider = nullptr,
                         .size = {246, 390},
                         .frame = {58, 10},
                         .head = {68, 17, 110, 110},
                         .name = {48, 136, 150, 30},
                         .level = {48, 166, 150, 28},
                         .nameSize = 20,
                         .textSize = 16,
                         .promptSize = 15,
                         .columns = {4, 48, 108, 186, 244},
                         .headsY = 198,
                         .rowsY = 226,
                         .leading = 18,
                         .promptY = 354,
                         .gain = 0x22AB37,
                         .gainColumn = true};
constexpr Look tabletLook{.ground = "webBlackRectBg",
                          .headFrame = "webHeadBg",
                          .namePlate = "webSecretaryNameBg",
                          .divider = "webLine",
                          .size = {240, 252},
                          .frame = {26, 12},
                          .head = {28, 21, 60, 60},
                          .name = {104, 22, 116, 24},
                          .level = {104, 52, 116, 24},
                          .nameSize = 15,
                          .textSize = 14,
                          .promptSize = 14,
                          .columns = {4, 44, 96, 186, 238},
                          .headsY = 100,
                          .rowsY = 128,
                          .leading = 8,
                          .promptY = 220,
                          .gain = 0x33FF00,
                          .gainColumn = false};

constexpr Color white = 0xFFFFFF, totalColor = 0xFFF100, giverPromptColor = 0xCC3300, receiverPromptColor = 0x33FF00;
constexpr double lineHeight = 26, gainDrop = 18, dividerHeight = 2;

const Look& look() { return pickByTree(phoneLook, tabletLook); }

std::string plus(int gain) { return "+" + std::to_string(gain); }

/// One line an attribute.
std::string column(auto lineOf) { return lineOf(0) + "<br>" + lineOf(1) + "<br>" + lineOf(2); }

// Attributes and level are tested apart, which gives four texts: gains of {0, 5, 0} with no level
// choose heritage_nature_change, a level alone chooses heritage_level_change, and both together
// choose level_nature_change.
const char* promptOf(const HeritageInfo::Gains& gains) {
    if (gains.attributes != std::array{0, 0, 0})
        return gains.level != 0 ? "level_nature_change" : "heritage_nature_change";
    return gains.level != 0 ? "heritage_level_change" : "no_nature_change";
}

}  // namespace

HeritageInfo::HeritageInfo(Side side) : side_(side) {}

void HeritageInfo::build() {
    const Look& at = look();
    const bool gives = side_ == Side::From;
    addFrame(this, at.ground, {0, 0, at.size.width, at.size.height});
    details_ = add(make<Sprite>());
    addPicture(details_, at.headFrame, at.frame);
    head_ = details_->add(make<GameImage>(GameImageType::SECRETARY_HEAD_SMALL, true), at.head.topLeft());
    head_->setSize(at.head.width, at.head.height);
    addFrame(details_, at.namePlate, at.name);
    const Label heading{.size = at.nameSize, .color = white, .align = Align::Center};
    name_ = addLabel(details_, "", at.name, heading);
    level_ = addLabel(details_, "", at.level, heading);
    if (at.divider) addFrame(details_, at.divider, {10, at.headsY - 6, at.size.width - 20, dividerHeight});

    // Adds a heading, if there is one, and the multiline label for the three rows under it, and
    // returns only the latter. drop lowers the rows and leaves the heading where it is.
    const auto addColumn = [&](std::size_t index, const std::string& head, Color color, double drop = 0) {
        const double x = at.columns[index], width = at.columns[index + 1] - x;
        Label label{.size = at.textSize, .color = color, .align = Align::Center};
        if (!head.empty()) addLabel(details_, head, {x, at.headsY, width, lineHeight}, label);
        label.multiline = true;
        label.leading = at.leading;
        return addLabel(details_, "", {x, at.rowsY + drop, width, at.promptY - at.rowsY}, label);
    };
    addColumn(0, "", white)->setMarkup(tr("heritage_nature"));
    bases_ = addColumn(1, tr("basic"), white);
    additions_ = addColumn(2, tr("pei_yang"), white);    // Cultivate
    totals_ = addColumn(3, tr("zong_zhi"), totalColor);  // Total
    // Lies over the additions, in the same column but 18 lower: rows at 226 put the gains at 244,
    // in the space that the leading of 18 leaves between the lines. From here on, whether
    // gainColumn_ is set tells showFigures where the gains go.
    if (at.gainColumn) gainColumn_ = addColumn(2, "", at.gain, gainDrop);

    const Rect promptBox{6, at.promptY, at.size.width - 12, lineHeight};
    // Outside details_, because showChangePrompt switches it on its own.
    promptRow_ = add(make<Sprite>());
    if (gives) addFrame(promptRow_, "heritagePromptBg", promptBox);  // her dark red would be lost on the dark ground
    changePrompt_ = addLabel(
        promptRow_, tr("no_nature_change"), promptBox.inflated(0, -2),
        {.size = at.promptSize, .color = gives ? giverPromptColor : receiverPromptColor, .align = Align::Center});
    emptyPrompt_ = addLabel(this, tr(gives ? "no_heritager" : "no_was_heritage"),
                            {12, at.size.height / 2 - lineHeight, at.size.width - 24, 3 * lineHeight},
                            {.size = at.nameSize, .color = white, .align = Align::Center, .multiline = true});
    setData(nullptr);
}

void HeritageInfo::setData(const SecretaryData* secretary) {
    details_->setVisible(secretary);
    emptyPrompt_->setVisible(!secretary);
    // Follows the secretary by default. A caller that wants it otherwise calls showChangePrompt
    // after setData, as a later setData would set it back.
    showChangePrompt(secretary);
    // Null hides the details but keeps secretary_, so setIncreaseNature goes on writing to the one
    // who was shown last.
    if (!secretary) return;
    secretary_ = secretary;
    head_->setImagePath(PathProxy::getSecretaryHeadPath(secretary->secretaryPhotoId));
    name_->setMarkup(inQualityColor(secretary->name, secretary->nature));
    showFigures(std::nullopt);
}

void HeritageInfo::setIncreaseNature(const Gains& gains) {
    if (!secretary_) return;
    showFigures(gains);
    changePrompt_->setText(tr(promptOf(gains)));
}

void HeritageInfo::showChangePrompt(bool visible) { promptRow_->setVisible(visible); }

// Without gains the gain texts are empty and count as zero in the totals; a gain of 0 in given
// gains still reads +0. With base 100, added 20 and gain 5 the total is 125, and the additions
// read 20+5 on the tablet, or 20 with +5 below it on the phone.
void HeritageInfo::showFigures(const std::optional<Gains>& gains) {
    const SecretaryData& her = *secretary_;
    const std::array base{her.negotiation, her.refute, her.confidence};
    const std::array added{her.negotiationAdded, her.refuteAdded, her.confidenceAdded};
    const std::array gained = gains.value_or(Gains{}).attributes;
    const auto gainText = [&](int gain) { return gains ? colored(plus(gain), look().gain) : ""; };

    level_->setMarkup("Lv." + std::to_string(her.level) + gainText(gains ? gains->level : 0));
    bases_->setMarkup(column([&](std::size_t i) { return std::to_string(base[i]); }));
    additions_->setMarkup(
        column([&](std::size_t i) { return std::to_string(added[i]) + (gainColumn_ ? "" : gainText(gained[i])); }));
    // Widened before adding, since the sum can pass the range of a 32-bit int though its parts do
    // not: 2,000,000,000 + 200,000,000 exceeds 2,147,483,647.
    totals_->setMarkup(column([&](std::size_t i) { return std::to_string(s64(base[i]) + added[i] + gained[i]); }));
    if (gainColumn_) gainColumn_->setMarkup(column([&](std::size_t i) { return gainText(gained[i]); }));
}
