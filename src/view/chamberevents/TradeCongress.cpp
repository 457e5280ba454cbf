/*
 * Builds the congress window from one of two layout tables, fills its seats and ends it with a
 * prompt. initPanel creates the labels, seats and effect that the other methods use, so it has to
 * run before them. setData then spreads the members over the seats. A CONGRESS_FINISHED event
 * reaches setHonor, which keeps the reputation in honor_ and goes on to tellFinished, by way of
 * playStrip where the layout names a strip. The prompt's callback closes the window.
 */
#include "view/chamberevents/TradeCongress.h"

#include "components/Button.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "net/message/c2s/CommercemeetingCGMessage.h"
#include "platform/text/TextField.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "shell/NResponder.h"
#include "shell/events/ChamberQuestEvents.h"
#include "utils/ColorUtil.h"
#include "utils/StringUtil.h"
#include "view/chamberevents/CongressMember.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/contracts/IInfoSurePanel.h"

namespace {

// Joins two texts around the number, where the tablet's single text has a {0} for it; the function
// pointer in the Look hides this from tellFinished.
std::string phoneFinished(int honor) {
    return tr(20076) + std::to_string(honor) + tr(20077);  // Congress ended. You got / Repu.
}
std::string tabletFinished(int honor) {
    return StringUtil::format(tr(10305), honor);  // Congress is over. You got {0}Repu
}

// The needed line ends at 148 + 28 = 176, just inside the dark box, which ends at 72 + 106 = 178.
const TradeCongressBase::Look phoneLook{
    .background = "panel520_540Bg",
    .textSize = 22,
    .ink = 0xFFFFFF,
    .picture = nullptr,
    .textBox = {20, 72, 480, 106},
    .condition = {32, 80, 300, 60},
    // Below Summon, across the box, so that a ten-digit count stands near its size.
    .needed = {32, 148, 456, 28},
    .summon = {360, 96},
    .summonSkin = "huhangbtnBg",
    .summonSize = 24,
    .firstSeat = {12, 186},
    .seatStep = {126, 160},
    .seatsInRow = 4,
    .finishStrip = nullptr,
    .finished = &phoneFinished,
};
// All eight seats share row 0, so a vertical step of 0 is enough; the last seat starts at 10 + 7 *
// 69 = 493.
const TradeCongressBase::Look tabletLook{
    .background = "web569_417PanelBg",
    .textSize = 14,
    .ink = ColorUtil::RGB_BROWN,
    .picture = "tradeCongressBg",
    .textBox = {},
    .lightBox = {324, 56, 232, 96},
    .condition = {330, 60, 220, 60},
    .needed = {330, 124, 220, 24},
    .summon = {400, 160},
    .summonSkin = nullptr,
    .summonSize = 0,
    .firstSeat = {10, 250},
    .seatStep = {69, 0},
    .seatsInRow = 8,
    .finishStrip = "tradeCongressEffect",
    .finished = &tabletFinished,
};

constexpr int stripFrameTime = 100;

}  // namespace

TradeCongress::TradeCongress() : TradeCongressBase(phoneLook) {}
WebTradeCongress::WebTradeCongress() : TradeCongressBase(tabletLook) {}

void TradeCongressBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle(tr("trade_congress"));  // Congress
    showCloseBtn();
    if (look.picture) addPicture(this, look.picture, {10, 44});
    if (!look.textBox.empty()) addFrame(this, "blackRectBg", look.textBox);
    if (!look.lightBox.empty()) addFrame(this, "lightInkStrip", look.lightBox);
    const Label text{.size = look.textSize, .color = look.ink, .multiline = true, .markup = true};
    // Invite 8 friends for the congress and get rewards.
    addLabel(this, tr("trade_congress_condition"), look.condition, text);
    neededTxt_ = addLabel(this, "", look.needed, text);
    summonBtn = add(Button::create(tr("call_friend"),  // Summon
                                   {this, [] { CommercemeetingCGMessage::CG_COMMERCEMEETING_CALL_MEMBERS_JOIN(); }},
                                   {.skin = look.summonSkin ? look.summonSkin : "", .size = look.summonSize}),
                    look.summon);
    // Seats fill row by row: on the phone index 5 gives column 1, row 1, and so (12 + 126, 186 +
    // 160) = (138, 346).
    for (int index = 0; index < totalNum; ++index) {
        const int column = index % look.seatsInRow, row = index / look.seatsInRow;
        seats_[index] = add(make<CongressMember>(),
                            {look.firstSeat.x + column * look.seatStep.x, look.firstSeat.y + row * look.seatStep.y});
    }
    // Added after the seats so that the strip is drawn over them, and closed to touch so that it
    // takes no press meant for them.
    effectHolder_ = add(make<Sprite>(), {designSize().width / 2, designSize().height / 2});
    effectHolder_->setTouchable(false);
    effect_ = make<Effect>(effectHolder_.get());
    NResponder::add(ApplicationCMD::CONGRESS_FINISHED, this, &TradeCongressBase::setHonor);
}

/// The server counts the members needed; the window shows its number as it comes.
void TradeCongressBase::setData(const std::vector<CommerceMeetingMemberData>& members, int needed, int joinValue) {
    neededTxt_->setMarkup(StringUtil::format(tr("trade_congress_need_people"), needed));  // {0} more member(s) needed
    for (std::size_t index = 0; index < std::size_t(totalNum); ++index) {
        // Members past the eighth are dropped, and seats past the last member are emptied, which
        // also clears those filled by an earlier call.
        if (index < members.size()) {
            seats_[index]->setData(members[index]);
        } else {
            seats_[index]->setEmpty(joinValue);
        }
    }
}

void TradeCongressBase::setHonor(int honor) {
    honor_ = honor;
    if (!look_.finishStrip) return tellFinished();
    // A strip already loaded plays at once; otherwise playStrip waits for the load to succeed.
    if (CommonEffectPngResource::getEffect(look_.finishStrip)) return playStrip();
    // A strip that cannot be had still ends in the prompt.
    CommonEffectPngResource::loadEffectResource(look_.finishStrip, {this, &TradeCongressBase::playStrip},
                                                {this, &TradeCongressBase::tellFinished});
}

void TradeCongressBase::playStrip() {
    // Fetched again here because the load callback brings no effect with it.
    effect_->setSource(CommonEffectPngResource::getEffect(look_.finishStrip).get());
    effect_->show(1, Effect::onTop, stripFrameTime, {this, &TradeCongressBase::tellFinished}, false);
}

void TradeCongressBase::tellFinished() {
    // The callbacks that lead here carry no number, so it is read from honor_. Without a prompt
    // nothing is told and the window stays open.
    if (const auto prompt = PanelManager::getInstance()->showPromptPanel<IInfoSurePanel>(PanelType::PANEL_INFO_SURE))
        prompt->tell(look_.finished(honor_), {this, [this] { close(); }});
}
