/*
 * Asks how many conversions to run in one go and sends that number. initContent() lays out the
 * field between two words with a cost line below, and setData() later brings the server's terms,
 * from which it works out two ceilings: what the player's diamonds pay for and what the server
 * allows. limit() applies both whenever the base class normalises the field, so onOk() can send
 * the count as it stands.
 */
#include "view/cars/RideGaiZhuangPrompt.h"

#include <fmt/format.h>

#include <algorithm>

#include "components/InputText.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "net/message/c2s/MycarCGMessage.h"
#include "net/message/s2c/MycarGCMessage.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "view/common/Labels.h"

namespace {

constexpr RideCountPrompt::Look phoneGaiZhuangLook{.fieldSkin = "rewardItemBg",
                                                   .field = {86, 40},
                                                   .skinWidth = 106,
                                                   .textSize = 28,
                                                   .align = Align::Center,
                                                   .maxChars = 3,
                                                   .focus = true,
                                                   .fieldY = 70,
                                                   .captionY = 74,
                                                   .costY = 160};
constexpr RideCountPrompt::Look tabletGaiZhuangLook{.fieldSkin = "webSecretaryNameBg",
                                                    .field = {60, 22},
                                                    .skinWidth = 0,
                                                    .textSize = 14,
                                                    .align = Align::Center,
                                                    .maxChars = 5,
                                                    .focus = false,
                                                    .fieldY = 14,
                                                    .captionY = 16,
                                                    .costY = 60};
// The prompts keep references to these and to the looks above, so they must outlive every prompt;
// a temporary would not do.
const RideGaiZhuangPromptBase::Texts phoneGaiZhuangTexts{.line = 0xFFCC00, .cost = std::nullopt};
const RideGaiZhuangPromptBase::Texts tabletGaiZhuangTexts{.line = 0xFF6600, .cost = 0xFFFF00};

constexpr int fixedCost = 10;  // diamonds of one conversion, as the window counts them when no cost comes
constexpr double wordGap = 8;

}  // namespace

RideGaiZhuangPromptPanel::RideGaiZhuangPromptPanel()
    : RideGaiZhuangPromptBase(phoneGaiZhuangLook, phoneGaiZhuangTexts) {}
WebRideGaiZhuangPromptPanel::WebRideGaiZhuangPromptPanel()
    : RideGaiZhuangPromptBase(tabletGaiZhuangLook, tabletGaiZhuangTexts) {}

void RideGaiZhuangPromptBase::initContent() {
    const double width = designSize().width;
    // The field stands between the words.
    const double skin = addField(width / 2), height = look_.textSize + 10.0, side = (width - skin) / 2 - wordGap;
    addLabel(this, tr(10214), {0, look_.captionY, side, height},  // Convert
             {.size = look_.textSize, .color = 0xFFFFFF, .align = Align::Right});
    addLabel(this, tr(10215), {width - side, look_.captionY, side, height},  // Time(s)
             {.size = look_.textSize, .color = 0xFFFFFF});
    cost_ = addLabel(
        this, "", {0, look_.costY, width, look_.textSize + 10.0},
        {.size = look_.textSize - (look_.focus ? 4 : 1), .color = texts_.line, .align = Align::Center, .markup = true});
    cost_->setMarkup(escapeMarkup(tr(10216)));  // Each conversion:10 diamonds
    // Both ceilings are still 0 here, so limit() answers 1 to any number until the terms come.
    setCount(1);
}

void RideGaiZhuangPromptBase::setData(const gc::GC_CAR_MODIFY_ONEKEY_PANAL& terms) {
    const Ref<const HumanInfoData> human = PlayerDataLocator::getInstance()->humanInfo;
    const long long diamonds = human ? human->allBond.get() : 0;
    // The server's cost divides the diamonds; only a cost of 0 or less leaves the window's own.
    const long long cost = terms.diamondCost > 0 ? terms.diamondCost : fixedCost;
    // Whole conversions only: 95 diamonds at 10 each pay for 9. The clamp comes before the cast,
    // so a very large quotient cannot overflow an int.
    affordable_ = int(std::clamp<long long>(diamonds / cost, 0, INT32_MAX));
    serverMax_ = terms.maxCount;
    // Must follow both ceilings, which limit() reads. The field then starts at the most that is
    // possible: a server maximum of 20 with diamonds for 9 gives 9.
    setCount(serverMax_);
    const std::string price = fmt::format("{}", terms.diamondCost);
    cost_->setMarkup(escapeMarkup(tr(10217)) +
                     (texts_.cost ? colored(price, *texts_.cost) : price) +  // Each conversion costs
                     escapeMarkup(tr(10218)));                               // diamonds
}

int RideGaiZhuangPromptBase::limit(int typed) const {
    // The smallest of the three wins, but 1 is the floor, even for a typed 0 or when the diamonds
    // pay for none.
    const int n = std::min({typed, affordable_, serverMax_});
    return n <= 0 ? 1 : n;
}

void RideGaiZhuangPromptBase::onOk() {
    const int conversions = count();
    if (conversions <= 0) return;
    MycarCGMessage::CG_CAR_MODIFY_ONEKEY(conversions);
    close();
}
