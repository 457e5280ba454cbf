/*
 * Shows a battle's outcome and, once closed, leads the player back. setData stops what the last
 * battle left running, then shows a contest's text, a win or a loss, fills the rewards and fits
 * the height. A win plays as a chain of stars, picture and fireworks, each started by the end of
 * the one before. Buttons, countdown and a touch on the stage all go through close: willClose
 * decides whether to lead the player on, and didClose stops the effects and calls route.
 * Subclasses supply the measures, the tutorial's state and the choice of return.
 */
#include "view/battle/BattleResultPanel.h"

#include <fmt/format.h>

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/GameImage.h"
#include "components/RunningNumber.h"
#include "components/ShockStarBar.h"
#include "lang/Texts.h"
#include "model/ActivityModelLocator.h"
#include "model/GuideModelLocator.h"
#include "model/battle/BattleReportCenter.h"
#include "net/MessageType.h"
#include "net/message/c2s/ItemCGMessage.h"
#include "net/message/data/GuideStepInfoDataNew.h"
#include "platform/display/Stage.h"
#include "platform/text/Markup.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/EmbedResource.h"
#include "resource/FrameStopEffect.h"
#include "resource/PathProxy.h"
#include "resource/SoundManager.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/StageManager.h"
#include "shell/constants/BattleType.h"
#include "shell/events/BattleEvents.h"
#include "shell/events/TutorialEvents.h"
#include "utils/CountDownTimer.h"
#include "utils/DisplayUtils.h"
#include "utils/Joins.h"
#include "utils/TextUtils.h"
#include "view/common/Labels.h"
#include "view/common/battle/BattleReturns.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/items/CDButton.h"
#include "view/common/links/Doors.h"
#include "view/common/lists/RowList.h"
#include "view/common/tips/AskedTips.h"
#include "view/common/tips/TipsPanel.h"
#include "view/common/tutorial/GuideManager.h"

namespace {

constexpr BattleResultPanelBase::Look phoneLook{
    .frame = "jieSuanKuang",
    .contestPicture = "ceoBattleEnd",
    .buttonSkin = "redSmallBtn",
    .size = {640, 357},
    .textSize = 24,
    .descSize = 24,
    .scoreSize = 24,
    .contestPicturePlace = {190, 24},
    .contestText = {40, 130, 560, 150},
    .winEffect = {196, 64},
    .loseEffect = {320, 44},
    // Each from its place rightwards, large in the band above the rewards and the loss's texts and so rising above its
    // place, below the frame's top border: the cup left of the stars, the heart over the loss text.
    .winPicture = {0, -44, 120, 120},
    .losePicture = {0, -28, 88, 88},
    .fireworks = {{365, 130}, {490, 80}, {615, 130}},  // bursting beside and over the stars, clear of the texts
    .stars = {427, 26},
    .score = {360, 60, 260, 32},
    .rating = {360, 94, 260, 32},
    .loseText = {30, 112, 580, 0},
    .strip = {0, 150},
    .buttonsY = 292,
    .contentLimit = 286,
    .okX = 340,
    .replayX = 150,
    .coinIcon = "coinIcon",
    .expIcon = "yueliIcon",
    .honourIcon = "shengWang",
    .diamondIcon = "diamond35_35Bg",
    .slotX = {40, 250, 460},
    .slotTextGap = 45,
    .secondLineY = 44,
    .diamondTextGap = 45,
    .bonusX = 40,
    .bonusAfterDiamondX = 200,
    .amountColor = 0xFFFFFF,
    .examText = {40, 40, 250, 56},
    .itemsY = 96,
    .itemX = 30,
    .itemSpacing = 208,
    .mostItems = 3,
    .itemTextSize = 24,
    .itemTimes = " * ",
    .winFrameTime = 100,
    .loseFrameTime = 80,
};
constexpr BattleResultPanelBase::Look tabletLook{
    .frame = "webJieSuanKuang",
    .contestPicture = "webCeoBattleEnd",
    .buttonSkin = "webButtonRed",
    .size = {596, 256},
    .textSize = 14,
    .descSize = 16,
    .scoreSize = 14,
    .contestPicturePlace = {208, 20},
    .contestText = {40, 96, 516, 110},
    .winEffect = {273, 40},
    .loseEffect = {260, 30},
    .winPicture = {0, -31, 90, 90},
    .losePicture = {0, -21, 76, 76},  // its last frame, which stays, is 72 of them, over the loss text at 84
    .fireworks = {{280, 90}, {370, 45}, {460, 90}},
    .stars = {377, 18},
    .score = {310, 50, 260, 18},  // below the stars' glow
    .rating = {310, 70, 260, 22},
    .loseText = {172, 84, 252, 0},
    .strip = {0, 104},
    .buttonsY = 222,
    .contentLimit = 234,
    .okX = 500,
    .replayX = 404,
    .coinIcon = "webcoinIcon",
    .expIcon = "yueliIcon",
    .honourIcon = "webLittleShengWangBg",
    .diamondIcon = "webMainsceneDiamond",
    .slotX = {40, 180, 320},
    .slotTextGap = 30,
    .secondLineY = 28,
    .diamondTextGap = 30,
    .bonusX = 30,
    .bonusAfterDiamondX = 130,
    .amountColor = 0x66FF33,
    .examText = {30, 26, 180, 70},
    .itemsY = 90,
    .itemX = 30,
    .itemSpacing = 118,
    .mostItems = 3,  // the buttons stand right of them
    .itemTextSize = 13,
    .itemTimes = "*",
    .winFrameTime = 100,
    .loseFrameTime = 80,
    .boldDescription = true,
};

const Rect frameGrid{70, 20, 116, 216};
constexpr int starCount = 3;
constexpr double starSpace = 50;
constexpr int campCountdown = 4;  // seconds, `cdTime`
constexpr int fireworkFrameTime = 160;
constexpr double itemIconSide = 40, itemTextX = 46;
constexpr double rowGap = 6;  // between the exam's lines and the items
constexpr const char* winEffectName = "tiaozhanguiguResult1";
constexpr const char* loseEffectName = "tiaozhanguiguResult3";
constexpr const char* fireworkName = "fullScreenFlowerEffect";
// One above the priority at which touches are dispatched, so stageTouched hears a touch first and
// can keep it from the handlers below.
constexpr int stageTouchPriority = Touch::dispatchPriority + 1;

std::string white(std::string_view markup, int size, bool bold = false) {
    return colored(markup, 0xFFFFFF, {.size = size, .bold = bold});
}

// Looks at the node and its next two ancestors, since a touch may hit a label or picture inside a
// button. A node three levels below its button is not recognised.
bool isButton(const Node* node) {
    for (int level = 0; node && level < 3; node = node->parent(), ++level) {
        if (dynamic_cast<const Button*>(node)) return true;
    }
    return false;
}

/// One item won: its icon, and its name and count in one line. A press asks the server for its tooltip.
class EquipItem final : public Sprite, public ITips {
public:
    explicit EquipItem(int textSize) : textSize_(textSize) {}

    void build() override {
        const int textSize = textSize_;
        icon_ = add(make<GameImage>(GameImageType::ITEM_ICON, true));
        icon_->setSize(itemIconSide, itemIconSide);
        // The line height is taken as 1.4 times the text size: at 24 that is 33.6, so the text
        // starts 3.2 down and stands level with the middle of the 40 high icon.
        text_ =
            addLabel(this, "", {itemTextX, (itemIconSide - textSize * 1.4) / 2}, {.size = textSize, .color = 0xFFFFFF});
        text_->setTouchable(false);
    }

    void setData(const BattleResult::Item& item, int textSize, const char* times) {
        templateId_ = item.templateId;
        properties_ = item.properties;
        icon_->setImagePath(PathProxy::getItemIcon(item.iconId));
        const std::string count = fmt::format("{}{}", times, item.count);
        // A quality below 1 is coloured as quality 1. The count joins the name in white, so on the
        // phone two rings read "Ring * 2" and on the tablet "Ring*2".
        text_->setMarkup(lettered(inQualityColor(item.name, std::max(item.quality, 1)) + white(count, textSize),
                                  {.size = textSize}));
    }

    void clear() {
        icon_->dispose();
        text_->setText("");
    }

    void showTips(Event& event) override {
        // Without a template id or properties there is nothing to ask the server about, so the
        // press does nothing.
        if (templateId_ == 0 || !properties_) return;
        // The wish for the answer is registered before the request goes out, so the reply finds
        // who asked and where to show the tooltip.
        AskedTips::ask(MessageType::GC_GET_ITEM_INFO_TIPS, this, event.stagePoint);
        ItemCGMessage::CG_GET_ITEM_INFO_TIPS(templateId_, *properties_);
    }

private:
    int textSize_;
    Ref<GameImage> icon_;
    Ref<TextField> text_;
    int templateId_ = 0;
    std::optional<std::string> properties_;
};

}  // namespace

/// The rewards: coins, experience and reputation in the first line, diamonds and the bonus in the second, the exam's
/// outcome, and a row of items.
class BattleResultPanelBase::WinPrieShow final : public Sprite {
public:
    explicit WinPrieShow(Look&&) = delete;
    explicit WinPrieShow(const Look& look) : look_(look) {}

    void setDetailData(const BattleResult& result, int battleType, const std::string& examText) {
        // Counts the places used in the first line. Amounts of zero take none and the rest close
        // up: with no coins, 50 experience and 7 reputation, the phone shows experience at 40 and
        // reputation at 250.
        std::size_t slot = 0;
        const auto place = [&](Reward& reward, const std::string& text) {
            reward.icon->setVisible(true);
            reward.amount->setVisible(true);
            reward.icon->setPosition(look_.slotX[slot], 0);
            reward.amount->setPosition(look_.slotX[slot] + look_.slotTextGap, amountY());
            // Set anew each time, because the luck text below switches the coin's field to Center.
            reward.amount->setAutoSize(AutoSize::Left);
            reward.amount->setMarkup(text);
            ++slot;
        };
        // Hidden first, since place only ever shows a reward; one from the battle before would
        // otherwise remain.
        for (Reward* reward : {&coin_, &exp_, &honour_}) {
            reward->icon->setVisible(false);
            reward->amount->setVisible(false);
        }
        const int amounts[] = {result.gold, result.exp, result.honor};
        Reward* rewards[] = {&coin_, &exp_, &honour_};
        for (std::size_t i = 0; i < 3; ++i) {
            if (amounts[i] != 0) place(*rewards[i], amountText(std::to_string(amounts[i])));
        }
        // Tells the player of a camp battle why no reputation came. With honor at zero, at most
        // two slots are taken by now, so a third is free.
        if (battleType == BattleType::CAMPBATTLE && result.honor == 0 && slot < 3)
            place(honour_, amountText(tr(10174)));  // Reputation got full

        const bool diamonds = result.sysbond > 0;
        diamond_.icon->setVisible(diamonds);
        diamond_.amount->setVisible(diamonds);
        if (diamonds) diamond_.amount->setMarkup(amountText(std::to_string(result.sysbond)));
        // The bonus shares the second line with the diamonds: it moves right when they are shown
        // and takes their place when they are not.
        bonus_->setX(diamonds ? look_.bonusAfterDiamondX : look_.bonusX);
        bonus_->setMarkup(result.bonusRate > 0 ? amountText(fmt::format("{}+{}%", tr(10175), result.bonusRate))
                                               : "");  // Bliss: Gold

        // Luck has no field of its own and is written into the coin's, centred in the window
        // instead of standing in a slot.
        if (result.luck > 0) {
            coin_.amount->setVisible(true);
            coin_.amount->setAutoSize(AutoSize::Center);
            coin_.amount->setMarkup(amountText(Joins::words(tr(20361), std::to_string(result.luck))));  // Luck:
            centerAt(coin_.amount, look_.size.width / 2);
        }

        // The second line when it is free, else the items' line.
        exam_->setVisible(!examText.empty());
        exam_->setMarkup(examText);
        exam_->setY(diamonds || result.bonusRate > 0 ? look_.itemsY : look_.examText.y);

        // The row holds what fits in the window, whatever the server counts, under the exam's lines.
        itemsY_ = examText.empty() ? look_.itemsY : std::max(look_.itemsY, exam_->y() + exam_->textHeight() + rowGap);
        // Must be stored before setCount, which fills the rows through fillItem, and that reads
        // itemList_ by index.
        itemList_ = result.itemList;
        // On the phone, exam lines that end at 120 push the items to 126, past their usual 96;
        // shorter ones leave them at 96.
        items_->setY(itemsY_);
        // The smaller of the two counts keeps each index that fillItem gets inside itemList_.
        items_->setCount(int(std::min(result.itemList.size(), look_.mostItems)));
    }

    /// The lowest of the exam's lines and the items, which may reach further than the window's usual height.
    double bottom() const {
        // Measured from the top of this strip, so setData adds the strip's own y before it hands
        // the value to fitHeight. Without exam lines and items the result is 0.
        double lowest = 0;
        if (exam_->visible()) lowest = exam_->y() + exam_->textHeight();
        if (items_->count() > 0) lowest = std::max(lowest, itemsY_ + itemIconSide);
        return lowest;
    }

    void clearItems() {
        // The rows are emptied while the list still counts them; only then does the count go to
        // zero.
        for (EquipItem* item : items_->rows()) item->clear();
        items_->setCount(0);
    }

private:
    struct Reward {
        Ref<Bitmap> icon;
        Ref<TextField> amount;
    };

    void build() override {
        const auto reward = [this](const char* icon, double y) {
            Reward made{addPicture(this, icon, {0, y}), addLabel(this, "", {}, {.size = look_.textSize})};
            made.amount->setTouchable(false);
            return made;
        };
        coin_ = reward(look_.coinIcon, 0);
        exp_ = reward(look_.expIcon, 0);
        honour_ = reward(look_.honourIcon, 0);
        diamond_ = reward(look_.diamondIcon, look_.secondLineY);
        diamond_.icon->setX(look_.bonusX);
        // amountY reads the height of the coin's icon, so the coin has to be built before this
        // line.
        diamond_.amount->setPosition(look_.bonusX + look_.diamondTextGap, look_.secondLineY + amountY());
        bonus_ = addLabel(this, "", {look_.bonusX, look_.secondLineY + amountY()}, {.size = look_.textSize});
        exam_ = addLabel(this, "", look_.examText,
                         {.size = look_.textSize, .color = 0xFFFFFF, .multiline = true, .markup = true});
        for (TextField* field : {bonus_.get(), diamond_.amount.get()}) field->setAutoSize(AutoSize::Left);
        items_ = add(RowList<EquipItem>::create({.step = {look_.itemSpacing, 0}},
                                                {.make = {this, [this] { return make<EquipItem>(look_.itemTextSize); }},
                                                 .fill = {this, &WinPrieShow::fillItem}}),
                     {look_.itemX, 0});
    }

    void fillItem(EquipItem& item, int index) {
        item.setData(itemList_[std::size_t(index)], look_.itemTextSize, look_.itemTimes);
    }

    // Centres a line of text on the icon's height: an icon 24 high with text of size 14, taken as
    // 19.6 high, gives 2.2.
    double amountY() const { return (coin_.icon->height() - look_.textSize * 1.4) / 2; }
    std::string amountText(const std::string& text) const {
        // Escaped, so that a "<" or "&" in an amount or a translated text is shown and not read as
        // markup.
        return colored(escapeMarkup(text), look_.amountColor, {.size = look_.textSize});
    }

    const Look& look_;
    Reward coin_, exp_, honour_, diamond_;
    Ref<TextField> bonus_, exam_;
    std::vector<BattleResult::Item> itemList_;
    Ref<RowList<EquipItem>> items_;
    double itemsY_ = 0;
};

BattleResultPanelBase::BattleResultPanelBase(const Look& look)
    : BasePanel(PanelType::PANEL_BATTLE_RESULT, false), look_(look) {}

void BattleResultPanelBase::initPanel() {
    frame_ = add(make<NineSlice>(EmbedResource::getEmbedResource(look_.frame), frameGrid));
    frame_->setSize(look_.size.width, look_.size.height);
    // Width and height are kept in scaled units, unlike the frame's own size; fitHeight renews the
    // height and centres the panel by it.
    bgWidth = look_.size.width * GameConfig::layoutScale();
    bgHeight = look_.size.height * deviceLook().faceScale();

    contest_ = add(make<Sprite>());
    addPicture(contest_, look_.contestPicture, look_.contestPicturePlace);
    contestText_ = addLabel(contest_, "", look_.contestText,
                            {.size = look_.textSize, .color = 0xFFFFFF, .align = Align::Center, .multiline = true});
    contest_->setVisible(false);

    common_ = add(make<Sprite>());
    stars_ = common_->add(make<ShockStarBar>(starCount, starSpace), look_.stars);
    // The first link of the win's chain: the picture waits until the star bar reports that it is
    // done.
    stars_->onAllEnd = {this, &BattleResultPanelBase::playWinEffect};
    score_ = common_->add(make<RunningNumber>(), look_.score.topLeft());
    TextUtils::setUp(score_, "",
                     {.size = look_.scoreSize,
                      .color = 0xFFFFFF,
                      .align = Align::Center,
                      .width = look_.score.width,
                      .height = look_.score.height});
    rating_ = addLabel(common_, "", look_.rating, {.size = look_.descSize, .color = 0xFFFFFF, .align = Align::Center});
    loseText_ = addLabel(common_, "", look_.loseText,
                         {.size = look_.descSize, .color = 0xFFFFFF, .align = Align::Center, .multiline = true});
    winPrieShow_ = common_->add(make<WinPrieShow>(look_), look_.strip);

    // Added after the contents, so the effects are drawn over them; they take no touches
    // themselves.
    const auto effects = add(make<Sprite>());
    effects->setTouchable(false);
    resultEffect_ = make<FrameStopEffect>(effects);
    for (Point place : look_.fireworks) {
        fireworks_.push_back(make<Effect>(effects));
        fireworks_.back()->setOffsetPostion(place.x, place.y);
    }

    // A holder of their own lets the buttons move as one: fitHeight shifts it downwards, and
    // showContest and setData pass it between the contest's sprite and the panel.
    buttons_ = add(make<Sprite>());
    const ButtonOptions look{.skin = look_.buttonSkin, .color = 0xFFFFFF};  // white, at the buttons' own size
    replayButton = buttons_->add(Button::create(tr(5781), {this, &BattleResultPanelBase::replay}, look),
                                 {look_.replayX, look_.buttonsY});  // Replay
    confirmButton =
        buttons_->add(Button::create(tr(249), {this, [this] { close(); }}, look), {look_.okX, look_.buttonsY});  // OK
    // Both callbacks close the panel. The button is only prepared here; showButtons adds it when a
    // countdown is wanted.
    countdownButton_ =
        make<CDButton>(" ", Callback<>{this, [this] { close(); }}, Callback<>{this, [this] { close(); }});
    countdownButton_->setSkinClass(EmbedResource::getEmbedResource(look_.buttonSkin));
    countdownButton_->setPosition(std::round((look_.size.width - countdownButton_->width()) / 2), look_.buttonsY);

    loseHint_ = white(fmt::format(fmt::runtime(tr(5771)),  // Ways to enhance power:{0}
                                  colored(tr(5761), 0xCC3300, {.size = look_.descSize, .bold = true})),
                      look_.descSize);  // Change and enhance equip, upgrade secretary, adjust tactic
}

void BattleResultPanelBase::willShow() {
    // The flag makes sure that the listener is added once even if the panel is shown again before
    // stopAll, which takes it off by the same flag.
    if (!std::exchange(listening_, true))
        Stage::instance()
            ->on(EventType::TouchBegin)
            .connect(this, &BattleResultPanelBase::stageTouched, stageTouchPriority);
    TipsPanel::getInstance()->hide();
}

void BattleResultPanelBase::setData(const ShownBattle& battle) {
    // Kept for the time after this call: showLoss, didClose and route read battle_, not the
    // argument.
    battle_ = battle;
    const BattleResult& result = battle.result();
    if (countdown_) countdown_->stopCountDown();  // the count of the battle before ends with it
    // The panel may be filled again while it is still showing a battle, and the old star chain
    // would otherwise go on and start its picture over the new result.
    stopEffects();
    winPrieShow_->clearItems();
    // A contest shows only its text: it returns before the stars, the rewards and the
    // BATTLE_FIGHT_END event.
    if (battle.battleType == BattleType::CEO_BATTLE_TAO_TAI) return showContest(result);

    contest_->setVisible(false);
    common_->setVisible(true);
    // Brings the buttons back from contest_, where showContest may have put them; left there, they
    // would be hidden along with it.
    DisplayUtils::addChild(buttons_, this);
    const bool camp = battle.battleType == BattleType::CAMPBATTLE;
    // A camp battle closes by itself when it is won, and also when it is lost with automatic
    // battles on. Lost without them, it offers Replay and OK like other battles.
    showButtons(camp && (result.won() || ActivityModelLocator::getInstance()->isAutoBattle()));

    const bool exam = battle.battleType == BattleType::KAO_ZHENG;
    std::string examText;
    if (result.won()) {
        // On a win the exam's text is composed of the life and the gain in red; on a loss, the
        // server's text is passed on as it came.
        if (exam) {
            const auto red = [this](const std::string& text) {
                return colored(text, 0xFF0000, {.size = look_.textSize});
            };
            examText = Joins::words(Joins::words(tr(20359), red(std::to_string(result.kaoZhengLife))),
                                    Joins::words(tr(20360), red(result.kaoZhengGain)));  // Add  HP<br/>Got
        }
        showWin(result);
    } else {
        if (exam) examText = result.kaoZhengGain;
        showLoss(result);
    }
    winPrieShow_->setDetailData(result, battle.battleType, examText);
    // Comes after setDetailData, because bottom measures the lines and items that it has just set.
    fitHeight(look_.strip.y + winPrieShow_->bottom());
    NResponder::dispatch(ApplicationCMD::BATTLE_FIGHT_END, result.result, battle.battleType);
}

/// An exam with rewards and items fills more rows than the window holds: it grows downwards, with the buttons, and
/// stays in the middle of the stage.
void BattleResultPanelBase::fitHeight(double contentBottom) {
    // On the phone, items at 126 within the strip at 150 end at 150 + 126 + 40 = 316, which is 30
    // past the limit of 286: frame and buttons grow down by 30. Content within the limit gives 0
    // and so restores the usual height.
    const double extra = std::max(0.0, std::ceil(contentBottom - look_.contentLimit));
    frame_->setSize(look_.size.width, look_.size.height + extra);
    buttons_->setY(extra);
    bgHeight = (look_.size.height + extra) * deviceLook().faceScale();
    // Halving a whole number keeps the panel on a whole pixel: a stage 800 high and a panel of 417
    // leave 383, so y is 191.
    setY(toInt(StageManager::stageHeight() - bgHeight) >> 1);
}

void BattleResultPanelBase::showContest(const BattleResult& result) {
    // Nothing here needs more room, so this undoes the growth that an earlier exam may have left.
    fitHeight(0);
    common_->setVisible(false);
    contest_->setVisible(true);
    showButtons(false);
    // The buttons move into the contest's sprite; setData takes them out again for the next battle
    // of another kind.
    contest_->addChild(buttons_);
    contestText_->setMarkup(result.resultDesc);
}

void BattleResultPanelBase::showButtons(bool countdown) {
    replayButton->setVisible(!countdown);
    confirmButton->setVisible(!countdown);
    // The timer needs no stop on this path, as setData has stopped it before it comes here.
    if (!countdown) return countdownButton_->removeFromParent();
    buttons_->add(countdownButton_);
    // Made at the first camp battle that needs it and kept for the later ones.
    if (!countdown_) {
        countdown_ = make<CountDownTimer>(Callback<void(int)>{this, &BattleResultPanelBase::tick});
        countdown_->stopsWith(*this);
    }
    countdown_->startCountDown(campCountdown);
}

// Gets the seconds left from the timer, which starts at 4. At zero the panel closes just as if OK
// had been tapped, and so leads on to the return.
void BattleResultPanelBase::tick(int secondsLeft) {
    countdownButton_->setCDLeftTime(secondsLeft);
    if (secondsLeft <= 0) close();
}

void BattleResultPanelBase::showWin(const BattleResult& result) {
    stars_->setVisible(true);
    score_->setVisible(true);
    rating_->setVisible(true);
    loseText_->setVisible(false);
    rating_->setText(result.resultDesc);
    score_->setNumberRange(0, result.point, 1, 100);
    SoundManager::playAudio(SoundConfig::FIGHT_SUCCESS);
    // The result code itself tells the bar how many stars to show. Its end calls playWinEffect.
    stars_->showStar(result.result);
}

void BattleResultPanelBase::showLoss(const BattleResult& result) {
    stars_->setVisible(false);
    score_->setVisible(false);
    rating_->setVisible(false);
    loseText_->setVisible(true);
    // Decides how much of the loss text fits. Without rewards their strip is empty, so the hint on
    // gaining power can go below the description; otherwise the description stands alone, clear of
    // the amounts.
    const bool nothingWon = result.gold == 0 && result.exp == 0 && result.honor == 0;
    if (nothingWon) {
        std::string text = white(result.resultDesc, look_.descSize, look_.boldDescription) + "<br/><br/><br/>";
        // A lost exam gets no hint, as setData puts the exam's own text into that space.
        if (battle_.battleType != BattleType::KAO_ZHENG) text += loseHint_;
        loseText_->setMarkup(text);
    } else {
        loseText_->setMarkup(result.resultDesc);
    }
    resultEffect_->setOffsetPostion(look_.loseEffect.x, look_.loseEffect.y);
    resultEffect_->fitFrames(look_.losePicture);
    const auto frames = CommonEffectPngResource::getEffect(loseEffectName);
    resultEffect_->setSource(frames);
    // Frames count from 0, so the last of 12 is 11. The loss ends on that picture, with no
    // follow-up.
    if (frames) resultEffect_->stopAtFrame(frames->size() - 1);
    resultEffect_->show(1, Effect::onTop, look_.loseFrameTime);
}

// Runs when the stars have ended. It uses the same effect object as showLoss, so place, size,
// frames and stop frame are all set anew.
void BattleResultPanelBase::playWinEffect() {
    resultEffect_->setOffsetPostion(look_.winEffect.x, look_.winEffect.y);
    resultEffect_->fitFrames(look_.winPicture);
    const auto frames = CommonEffectPngResource::getEffect(winEffectName);
    resultEffect_->setSource(frames);
    // Without frames there is no stop frame, the effect ends at once and no fireworks follow.
    if (frames) resultEffect_->stopAtFrame(frames->size() - 1, {this, &BattleResultPanelBase::startFireworks});
    resultEffect_->show(1, Effect::onTop, look_.winFrameTime);
}

void BattleResultPanelBase::startFireworks() {
    // They repeat until stopEffects disposes of them, on closing or at the next setData.
    for (const Ref<Effect>& firework : fireworks_) {
        firework->setSource(CommonEffectPngResource::getEffect(fireworkName));
        firework->show(Effect::forEver, Effect::onTop, fireworkFrameTime);
    }
}

void BattleResultPanelBase::stopAll() {
    // Closing ends the stage listener as well as the effects; setData calls stopEffects alone,
    // since the panel goes on listening.
    stopEffects();
    if (std::exchange(listening_, false))
        Stage::instance()->on(EventType::TouchBegin).disconnect(this, &BattleResultPanelBase::stageTouched);
}

void BattleResultPanelBase::stopEffects() {
    stars_->clear();
    resultEffect_->dispose();
    for (const Ref<Effect>& firework : fireworks_) firework->dispose();
}

void BattleResultPanelBase::replay() {
    // During the phone's tutorial the button closes the panel and leads on, as OK does, and no
    // replay starts.
    if (tutorialRunning()) return close();
    // Raised just for the length of close, in which willClose reads it and sets leadsOn_ to false.
    // Without it the player would be led away from the battle that is about to be replayed.
    replaying_ = true;
    close();
    replaying_ = false;
    NResponder::dispatch(ApplicationCMD::BATTLE_REPLAY);
}

void BattleResultPanelBase::stageTouched(Event& event) {
    // A touch on a button is left to that button; closing here would take Replay away before its
    // tap arrives. A tutorial step that wants the touch gets it too.
    if (isButton(event.target) || tutorialHoldsTouches()) return;
    event.stopImmediatePropagation();
    close();
}

// Settled before the panel goes, while inShow still tells whether it was on screen: closing a
// panel that is not shown must not send the player anywhere.
void BattleResultPanelBase::willClose() { leadsOn_ = inShow() && !replaying_; }

void BattleResultPanelBase::didClose() {
    // Runs for a replay too, so no firework or listener outlives the panel; only the steps below
    // depend on leadsOn_.
    stopAll();
    if (!leadsOn_) return;
    // Copied before route, which looks up both wayBack and the table by _battleType.
    _battleType = battle_.battleType;
    route();
    // After these two kinds of battle the music is left as it is; after the others the main
    // scene's music starts.
    if (_battleType != BattleType::MISSION && _battleType != BattleType::SPECIAL_MISSION) {
        SoundManager::setMusicId(SoundConfig::GAME_MAIN_SCENE_MUSIC);
        SoundManager::playMusic();
    }
}

// Drops the registered return, so that route goes by the battle's own face or the table again.
void BattleResultPanelBase::clear() { wayBack = {}; }

void BattleResultPanelBase::route() {
    // The first match wins: a face named by the battle itself, then a wayBack registered for this
    // type of battle, then the table's row, and the company map for a type that has no row. The
    // advice prompt can follow only the table's return.
    if (battle_.backFaceType != 0) return BattleReturns::back(FaceType(battle_.backFaceType));
    if (wayBack.battleType == _battleType && wayBack.reopen) return wayBack.reopen();
    const BattleReturns::Row* row = BattleReturns::find(_battleType);
    if (!row) return BattleReturns::back(FaceType::FACE_SubCompanyMap);
    // returnOf picks the function for this device, and the second pair of brackets calls it; the
    // prompt comes after it, so that it opens over the face returned to.
    returnOf (*row)();
    if (row->prompt) showBattlePrompt();
}

BattleResultPanel::BattleResultPanel() : BattleResultPanelBase(phoneLook) { ins = this; }

void BattleResultPanel::showBattlePrompt() {
    if (GuideManager::getInstance()->hasBattlePrompt)
        PanelManager::getInstance()->showPromptPanel(PanelType::PANEL_BATTLE_PROMPT);
}

bool BattleResultPanel::tutorialHoldsTouches() const {
    // Only a step that waits for a click on the stage holds the touch. During other steps a touch
    // beside the buttons still closes the panel.
    const GuideStepInfoDataNew* step = GuideManager::getInstance()->currentGuideStep();
    return step && step->condition == ApplicationCMD::STAGE_CLICKED.text;
}

bool BattleResultPanel::tutorialRunning() const { return GuideManager::getInstance()->currentGuideStep(); }

BattleReturns::Return BattleResultPanel::returnOf(const BattleReturns::Row& row) const { return row.phone; }

WebBattleResultPanel::WebBattleResultPanel() : BattleResultPanelBase(tabletLook) { ins = this; }

void WebBattleResultPanel::showBattlePrompt() {
    if (GuideModelLocator::getInstance()->hasBattlePrompt()) Doors::open(PanelType::PANEL_BATTLE_PROMPT);
}

bool WebBattleResultPanel::tutorialHoldsTouches() const {
    // Here any current step holds the touch, whatever its condition, so the panel must then be
    // closed by its buttons or the countdown.
    return bool(GuideModelLocator::getInstance()->currentGuideStep());
}

// With this, Replay on the tablet starts the replay even while a guide step is current.
bool WebBattleResultPanel::tutorialRunning() const { return false; }

BattleReturns::Return WebBattleResultPanel::returnOf(const BattleReturns::Row& row) const {
    // A row names a tablet return only where it differs; without one, the phone's is used.
    return row.tablet ? row.tablet : row.phone;
}
