/*
 * Draws the company's figures, earning capacity and collections left, runs the cool-down line and
 * sends the request to collect revenue. The base class lays everything out from a Look and fills
 * it from the models; the phone and tablet classes differ in their Look, the emblem and the
 * wording of the cool-down. refresh reads everything again, while setCompanyData, setWithdrawData
 * and refreshCompanyIncome renew parts of it. The cool-down line is written both by the queue's
 * changed signal and by setWithdrawData, which uses usedUp_ to tell when to step in.
 */
#include "view/company/CompanyInfo.h"

#include <array>

#include <fmt/format.h>

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/GameImage.h"
#include "components/MoneyItem.h"
#include "lang/Texts.h"
#include "model/CompanyModelLocator.h"
#include "model/CoolDownModel.h"
#include "model/EmployeeModelLocator.h"
#include "model/SecretaryModelLocator.h"
#include "net/message/c2s/CompanyCGMessage.h"
#include "net/message/c2s/HumanCGMessage.h"
#include "platform/display/Filter.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "shell/CDManager.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "utils/TextStyle.h"
#include "utils/TextUtils.h"
#include "utils/TimeString.h"
#include "view/common/GetCompanyLogoPath.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/contracts/CompanyScreens.h"
#include "view/contracts/ICDQueueModule.h"

namespace {

constexpr Color readyGreen = 0x70FE3E, runningRed = 0xFF2929;
constexpr double figureGap = 4, figureMargin = 8;
constexpr double captionShare = 0.5, timeGap = 8;  // of the phone's cool-down line: the caption, then its time

// Null while there is no queue module; otherwise the module's answer is passed on as it comes, so
// callers test the result.
const CoolDownSlot* revenueCoolDown() {
    return CDManager::cdQueneModule ? CDManager::cdQueneModule->companyTakeGoldCD() : nullptr;
}
// A function and not a number, so that deviceLook() is asked when build calls for the size, not
// when the constant Look is set up.
int webFigureSize() { return deviceLook().text.content - 2; }
// In milliseconds. Without a queue it is 0, which collect takes as free to withdraw.
int coolDownLeft() { return revenueCoolDown() ? revenueCoolDown()->left() : 0; }
std::string outOf(int count, int most) { return fmt::format("{}/{}", count, most); }

constexpr CompanyInfoBase::Look companyInfoLook{.frame = "companyKuang",
                                                .plate = "minggeItemName",
                                                .line = "companyLine",
                                                .countdownFrame = "companyLabelKuang",
                                                .buttonSkin = "button",
                                                .textSize = 32,
                                                // At 32 "5/12" stands at 0.70 in what "Secretaries:" leaves of its
                                                // frame, a name of fifteen letters at 0.82 on its plate, and
                                                // "冷却时间:" at 0.94 in its half of the cool-down frame.
                                                .nameSize = 22,
                                                .figureSize = 22,
                                                .countdownSize = 24,
                                                .nameColor = readyGreen,
                                                .ink = ColorUtil::TextColor,
                                                .collectionsInk = 0x000000,
                                                .emblem = {55, 150, 120, 120},
                                                .name = {20, 278, 190, 32},
                                                .firstFigure = {220, 144, 274, 40},
                                                .income = {32, 340, 456, 34},
                                                .collections = {32, 382, 456, 34},
                                                .countdown = {30, 440, 300, 48},
                                                .lineY = 328,
                                                .collect = {360, 438}};
constexpr CompanyInfoBase::Look webCompanyInfoLook{.frame = "webCompanyKuang",
                                                   .plate = "webNameBg",
                                                   .line = "webCompanyLine",
                                                   .countdownFrame = "webCompanyLabelKuang",
                                                   .buttonSkin = "webButtonYellow",
                                                   .textSize = TextStyle::WEB_CONTENT_TEXT_SIZE,
                                                   // the plate and the frames' second column hold no more
                                                   .nameSize = webFigureSize,
                                                   .figureSize = webFigureSize,
                                                   .countdownSize = TextStyle::WEB_CONTENT_TEXT_SIZE,
                                                   .nameColor = 0xFFFFFF,
                                                   .ink = ColorUtil::RGB_BROWN,
                                                   .collectionsInk = ColorUtil::RGB_BROWN,
                                                   .emblem = {42, 112, 60, 60},
                                                   .name = {14, 180, 116, 22},
                                                   .firstFigure = {136, 96, 174, 28},
                                                   .income = {30, 248, 270, 24},
                                                   .collections = {30, 280, 270, 24},
                                                   .countdown = {44, 316, 240, 34},
                                                   .lineY = 234,
                                                   .collect = {126, 366}};

}  // namespace

CompanyInfo::CompanyInfo() : CompanyInfoBase(companyInfoLook) {}

void CompanyInfo::build() {
    CompanyInfoBase::build();
    // The caption stays as it is, and the time beside it glows while it runs.
    const double width = countdown_->width() * captionShare - timeGap / 2;
    // The base's box is 284 wide, 300 less 8 on either side. Half of it less 4 gives 138 for each
    // part, so the time starts at 38 + 138 + 8 = 184 and ends at 322, where the undivided box
    // ended.
    time_ = addLabel(this, "", {countdown_->x() + width + timeGap, countdown_->y(), width, countdown_->height()},
                     {.size = companyInfoLook.countdownSize(), .color = readyGreen});
    countdown_->setWidth(width);
    countdown_->setText(tr(159));  // CD time:
    showCountdown(0);
}

// The level is ignored: the phone shows icon 1 whatever it is.
std::string CompanyInfo::emblemPath(int) const { return PathProxy::getCompanyIconPath(1); }

void CompanyInfo::showCountdown(int millisecondsLeft) {
    const bool running = millisecondsLeft > 0;
    // Whether it runs is judged in milliseconds but shown in whole seconds: 1999 left counts as 1
    // second, and 500 left gives 0 seconds, still in red with the glow.
    time_->setMarkup(running ? colored(TimeString::getTimeFormat(millisecondsLeft / 1000), runningRed)
                             : colored("00:00:00", readyGreen));
    time_->setFilters(running ? Filters{TextUtils::getGlowFilter(0xFFFFFF)} : Filters{});
}

WebCompanyInfo::WebCompanyInfo() : CompanyInfoBase(webCompanyInfoLook) {}

void WebCompanyInfo::build() {
    CompanyInfoBase::build();
    // Stands until showCountdown or showChancesUp first rewrites the line. Without a queue refresh
    // skips its own call, so this text can stay for longer.
    countdown_->setMarkup(Joins::words(tr(159), colored("00:00:00", readyGreen)));  // CD time:
}

std::string WebCompanyInfo::emblemPath(int level) const { return GetCompanyLogoPath::getPath(level); }

// The whole line is replaced each time, caption included, as countdown_ is the tablet's only field
// for it. At 0 or below, the caption gives way to the ready text.
void WebCompanyInfo::showCountdown(int millisecondsLeft) {
    countdown_->setMarkup(millisecondsLeft > 0
                              ? colored(Joins::words(tr(159), TimeString::getTimeFormat(millisecondsLeft / 1000)),
                                        0xFE0000)            // CD time:
                              : colored(tr(46), 0x22AB37));  // Able to get revenue
}

void WebCompanyInfo::showChancesUp() { countdown_->setMarkup(colored(tr(147), 0x00B6FE)); }  // Chances up

CompanyInfoBase::CompanyInfoBase(const Look& look) : look_(look) {}

// Places the parts and leaves the values empty for the setters to fill. Both subclasses call it
// first, because their own steps use countdown_.
void CompanyInfoBase::build() {
    const Look& look = look_;
    const int size = look.textSize();
    // Cuts a frame down to a text box: 8 off at either side, and a height of 1.35 times the
    // lettering, centred. A phone row 40 high with lettering of 22 gives 29.7, so 5.15 goes at the
    // top and at the bottom.
    const auto middleOf = [&](Rect box, int lettering) {
        return box.inflated(-figureMargin, -(box.height - lettering * 1.35) / 2);
    };
    emblem_ = add(make<GameImage>(), look.emblem.topLeft());
    emblem_->setSize(look.emblem.width, look.emblem.height);
    addPicture(this, look.plate, look.name.topLeft())->setSize(look.name.width, look.name.height);
    name_ = addLabel(this, "", look.name,
                     {.size = look.nameSize(), .color = look.nameColor, .align = Align::Center, .outline = 0x000000});

    // The captions in bold and the values in a second column after the widest of them, both plain black.
    auto captions = StringUtil::split(tr(464), '\n');  // Company Lv: Employees: Branches: Secretaries:
    // The count follows the fields, not the text: a translation with fewer lines leaves empty
    // captions instead of a read past the end, and further lines are dropped.
    captions.resize(figures_.size());
    std::array<Rect, 4> rows;
    double column = 0;
    // Two passes, because the values' column starts after the widest caption, known only when all
    // four have been measured. The phone's rows stand 40 + 4 apart, at 144, 188, 232 and 276, and
    // end at 316, above the line at 328.
    for (std::size_t i = 0; i < figures_.size(); ++i) {
        const Rect row = look.firstFigure.moved({0, double(i) * (look.firstFigure.height + figureGap)});
        addFrame(this, look.frame, row);
        rows[i] = middleOf(row, look.figureSize());
        const auto caption =
            addLabel(this, StringUtil::strip(captions[i]), rows[i], {.size = look.figureSize(), .bold = true});
        column = std::max(column, caption->textWidth() + timeGap);
    }
    for (std::size_t i = 0; i < figures_.size(); ++i) {
        // What column takes from the left also comes off the width, so a value's box still ends at
        // the right edge of its row.
        figures_[i] = addLabel(this, "", {rows[i].x + column, rows[i].y, rows[i].width - column, rows[i].height},
                               {.size = look.figureSize()});
    }

    addPicture(this, look.line, {look.income.x, look.lineY});
    const auto caption = addLabel(this, tr(463), look.income, {.size = size, .color = look.ink});  // Earning Capacity:
    const MoneyLook money{.offset = {size * 1.6, 0}, .size = size, .color = look.ink, .tip = true};
    income_ = addCostLine(this, caption, MoneyKind::Gold, money);
    collections_ = addLabel(this, "", look.collections, {.size = size, .color = look.collectionsInk});
    addFrame(this, look.countdownFrame, look.countdown);
    countdown_ = addLabel(this, "", middleOf(look.countdown, look.countdownSize()),
                          {.size = look.countdownSize(), .color = 0xFFFFFF});
    collect_ = add(Button::create(tr(184), {this, &CompanyInfoBase::collect}, {.skin = look.buttonSkin}),
                   look.collect);  // Collect
}

void CompanyInfoBase::refresh() {
    if (const CoolDownSlot* coolDown = revenueCoolDown()) {
        coolDown->changed.connect(this, &CompanyInfoBase::showCountdown);
        showCountdown(coolDownLeft());
    }
    setCompanyData();
    // Comes after showCountdown: with no collections left the tablet's line must end up saying
    // that the chances are up, and the other order would put the time back over it.
    if (const auto& record = CompanyModelLocator::getInstance()->getWithdrawModel()) setWithdrawData(*record);
}

void CompanyInfoBase::setCompanyData() {
    const auto* model = CompanyModelLocator::getInstance();
    const auto company = model->getCompanyModel();
    // Without a company the fields keep what they show.
    if (!company) return;
    figures_[0]->setText(std::to_string(company->level));
    // The counts come from the employee, company and secretary models, the limits from the company
    // record: 5 of at most 12 reads "5/12".
    figures_[1]->setText(
        outOf(int(EmployeeModelLocator::getInstance()->employeeIdList().size()), company->employeeNumMax));
    figures_[2]->setText(outOf(model->getSumCompanyNumber(), company->branchNumMax));
    figures_[3]->setText(outOf(SecretaryModelLocator::getInstance()->secretaryNumber(), company->secretaryNumMax));
    emblem_->setImagePath(emblemPath(company->level));
    name_->setText(company->name);
    refreshCompanyIncome();
}

void CompanyInfoBase::refreshCompanyIncome() {
    const auto company = CompanyModelLocator::getInstance()->getCompanyModel();
    if (!company) return;
    income_->setText(std::to_string(company->income));
    // detailMoney holds the same income as the text and has to be renewed with it.
    income_->detailMoney = company->income;
}

void CompanyInfoBase::setWithdrawData(const WithdrawModel& record) {
    refreshCompanyIncome();
    // withdrawNum is what is left: 3 of 5 reads "3/5", and 0 or less means used up.
    collections_->setText(
        Joins::words(tr(462), outOf(record.withdrawNum, record.withdrawNumMax)));  // Collections left:
    const bool wasUsedUp = std::exchange(usedUp_, record.withdrawNum <= 0);
    collect_->setEnable(!usedUp_);
    // With collections left before and after, the cool-down line is right as it stands. A step
    // from 0 to 1 must go on, to tell the queue and to put the time back where the tablet says the
    // chances are up. While none are left, each record repeats the notice.
    if (!usedUp_ && !wasUsedUp) return;
    if (CDManager::cdQueneModule) CDManager::cdQueneModule->getAllIncome(usedUp_);
    usedUp_ ? showChancesUp() : showCountdown(coolDownLeft());
}

void CompanyInfoBase::collect() {
    // The same button does two things. While the cool-down runs it sends the request about the
    // cool-down and withdraws nothing; the withdrawal goes out only when no time is left.
    if (coolDownLeft() > 0) return HumanCGMessage::CG_KILL_CD_TIME(CDType::COMPANY_TAKE_GOLD, 0);
    // An emergency that comes with this collection returns to the company window once it is answered.
    if (const auto emergency = PanelManager::getInstance()->getPanelByType<IEmergencyPanel>(PanelType::PANEL_EMERGENCY))
        emergency->answered = {this, [] { CompanyDoor::open(CompanyDoor::Way::AsItIs); }};
    // Sent last, so that answered is already set when the reply comes.
    CompanyCGMessage::CG_WITHDRAW();
}
