/*
 * Shows the arena ladder as a list of rows, each with a place, a name, a reward and, in one of the
 * two layouts, a level. The list hands RowList two callbacks, one that makes a row and one that
 * fills it, and setData passes on only the length of the ranking. Each fill then reads the member
 * and the reward afresh from JingJiChangModelLocator, so the rows hold no copy of the model's
 * records. The phone and web lists differ only in the constant Look they pass to the shared base.
 */
#include "view/arena/PaiHangBangList.h"

#include <string>

#include "components/Pictures.h"
#include "lang/Texts.h"
#include "model/JingJiChangModelLocator.h"
#include "platform/text/TextField.h"
#include "shell/events/ArenaEvents.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"

constexpr double plateMargin = 6;
constexpr int rewardText = 211, shortRewardText = 531, goldText = 148,
              reputationText = 283;  // Rank Rw, Rw, Gold, Repu.

/// One place of the ladder; it keeps only its position.
class PaiHangBar final : public Sprite {
public:
    // A row keeps a reference to its look, so a temporary is refused at compile time; it would
    // dangle once the constructor returned.
    PaiHangBar(PaiHangBangListBase::Look&&) = delete;
    explicit PaiHangBar(const PaiHangBangListBase::Look& look) : look_(look) {}

    // Writes into the labels that build() creates, so the row must be built first. A missing
    // reward clears the text, so that a refilled row does not keep the former member's.
    void setData(int index, const ArenaMemberData& member, const std::optional<BonusData>& reward) {
        index_ = index;
        rank_->setText(std::to_string(member.arenaRank) + ".");
        name_->setText(member.name);
        if (level_) level_->setText("Lv." + std::to_string(member.level));
        reward_->setText(reward ? rewardOf(*reward) : "");
    }
    int index() const { return index_; }

private:
    void build() override {
        if (look_.ground) addPicture(this, look_.ground);
        // With the web look the line sits at y = 32 - 2 = 30, inside the row's own step, and is
        // 475 - 10 = 465 wide.
        if (look_.divider) addPicture(this, look_.divider, {0, look_.step.y - 2})->setWidth(look_.view.width - 10);
        rank_ = addLabel(this, "", look_.rank, {.size = look_.rankSize, .color = look_.rankInk});
        const Label text{.size = look_.textSize, .color = look_.ink};
        if (look_.namePlate)
            addPicture(this, look_.namePlate, look_.name.topLeft())->setSize(look_.name.width, look_.name.height);
        // On a plate, clear of its rim.
        name_ = addLabel(this, "", look_.namePlate ? look_.name.inflated(-plateMargin, 0) : look_.name, text);
        // A look with a level of zero width gets no label; level_ then stays null, which setData
        // checks.
        if (look_.level.width > 0) level_ = addLabel(this, "", look_.level, text);
        reward_ = addLabel(this, "", look_.reward, {.size = look_.rewardSize, .color = look_.ink, .multiline = true});
    }

    std::string rewardOf(const BonusData& reward) const {
        const std::string gold = StringUtil::insertDelimiter(std::to_string(reward.money));
        const std::string honor = StringUtil::insertDelimiter(std::to_string(reward.honor));
        if (look_.twoLines)
            return Joins::caption(tr(rewardText)) + "\n" + Joins::words(gold, tr(goldText)) + "  " +
                   Joins::words(honor, tr(reputationText));
        // For 500 gold and 20 reputation this gives "Rw:Gold500 Repu.20", on one line to fit the
        // low web row.
        return tr(shortRewardText) + ":" + tr(goldText) + gold + " " + tr(reputationText) + honor;
    }

    const PaiHangBangListBase::Look& look_;
    int index_ = 0;
    Ref<TextField> rank_, name_, level_, reward_;
};

namespace {

// The view is just short of five rows: 5 * 105 = 525 against 520.
constexpr PaiHangBangListBase::Look phoneLook{
    .step = {0, 105},
    .view = {405, 520},
    .ground = "duiShouBarBg",
    .divider = nullptr,
    .namePlate = "duiShouNamePlate",
    .rankSize = 34,
    .textSize = 20,
    .rewardSize = 18,
    .ink = 0,
    .rankInk = 0,
    .rank = {6, 26, 80, 48},
    // The two lines of the reward keep to the right of the level, under the name's plate.
    .name = {90, 2, 200, 30},
    .level = {90, 52, 80, 30},
    .reward = {170, 32, 228, 62},
    .twoLines = true,
};
// Exactly seven rows fit the view: 7 * 32 = 224.
constexpr PaiHangBangListBase::Look webLook{
    .step = {0, 32},
    .view = {475, 224},
    .ground = nullptr,
    .divider = "webListDivider",
    .namePlate = nullptr,
    .rankSize = 14,
    .textSize = 13,
    .rewardSize = 13,
    .ink = 0,
    .rankInk = 0,
    .rank = {4, 6, 40, 22},
    .name = {44, 6, 130, 22},
    .level = {0, 0, 0, 0},
    .reward = {176, 6, 290, 22},
    .twoLines = false,
};

}  // namespace

void PaiHangBangListBase::build() {
    rows_ = add(RowList<PaiHangBar>::create(
        {.step = look_.step, .view = look_.view, .paced = true, .mask = MaskLoadingType::PAIHANGBANG_LIST},
        {.make = {this, &PaiHangBangListBase::makeRow}, .fill = {this, &PaiHangBangListBase::fillRow}}));
}

// Needs build() to have run, since that creates rows_.
void PaiHangBangListBase::setData() {
    rows_->setCount(int(JingJiChangModelLocator::getInstance()->getPaiHangBangList().size()));
}

Ref<PaiHangBar> PaiHangBangListBase::makeRow() { return make<PaiHangBar>(look_); }

void PaiHangBangListBase::fillRow(PaiHangBar& row, int index) {
    const JingJiChangModelLocator* arena = JingJiChangModelLocator::getInstance();
    const auto& ranking = arena->getPaiHangBangList();
    // The count was set earlier, while the ranking is read now; if it has become shorter, the row
    // is left as it was.
    if (index >= std::ssize(ranking)) return;
    const ArenaMemberData& member = ranking[std::size_t(index)];
    // The reward goes by the member's own rank, not by the row's index.
    row.setData(index, member, arena->bonusOfRank(member.arenaRank));
}

PaiHangBangList::PaiHangBangList() : PaiHangBangListBase(phoneLook) {}

WebPaiHangBangList::WebPaiHangBangList() : PaiHangBangListBase(webLook) {}
