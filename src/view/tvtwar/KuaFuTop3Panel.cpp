/*
 * Shows the three best teams: the first as a row of member cards, the second and third as cards
 * with lines of text. setTop3Data hands each card its part of the data, or null where there is
 * none, and the cards copy what they need into their fields. Names of any length must fit fixed
 * boxes, so showCut and showSecretaries try out markup in the real field and search for the
 * longest version that does not overflow. Where the look has a glow, setVisible starts and stops
 * it, and glow also serves as the callback once the frames are loaded.
 */
#include "view/tvtwar/KuaFuTop3Panel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

#include "components/Button.h"
#include "components/GameImage.h"
#include "components/Pick.h"
#include "components/TipsTextField.h"
#include "lang/Texts.h"
#include "net/message/c2s/SummitpkCGMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"

namespace {

// championName, championPoints and the places of the cards are measured in the panel. memberLines
// sets the height of the name's box and must agree with the lines that setMemberData measures: two
// without memberWords, three with them.
struct Look {
    const char *ground, *cardGround, *headFrame, *championPicture, *buttonSkin;
    const char *gold, *silver, *bronze;  // none: no medals
    Rect ground_;
    Point championAt;
    Rect championName, championPoints;
    Point firstChampion;
    double championStep;
    Size memberCard;
    int memberLines;   // of a champion's name and level, which may wrap
    bool memberWords;  // the role and the secretaries on a champion's card
    Point secondAt, thirdAt;
    Size card;
    Point teamButton;
    bool glows;
    int textSize, secretarySize;
};
const Look phoneLook{
    .ground = "kuaFu3v3WangZuoBg1",
    .cardGround = "kuaFu3v3WangZuoBg2",
    .headFrame = "touxiang",
    .championPicture = nullptr,
    .buttonSkin = "huhangstartbtn",
    .gold = "kuaFu3v3GuanJun",
    .silver = "kuaFu3v3YaJun",
    .bronze = "kuaFu3v3JiJun",
    .ground_ = {0, 0, 600, 600},
    .championAt = {20, 10},
    .championName = {110, 40, 460, 32},
    .championPoints = {110, 76, 460, 32},
    .firstChampion = {30, 116},
    .championStep = 186,
    .memberCard = {170, 170},
    .memberLines = 2,
    .memberWords = false,
    .secondAt = {10, 290},
    .thirdAt = {305, 290},
    .card = {285, 230},
    .teamButton = {230, 530},
    .glows = false,
    .textSize = 20,
    .secretarySize = 24,
};
const Look tabletLook{
    .ground = "webBattle3v3ArmyBg",
    .cardGround = "webKuafu3v3DianFengBg",
    .headFrame = "webEmployeeHeadBg",
    .championPicture = "webCeoBattleGuanJun",
    .buttonSkin = "webButtonRed",
    .gold = nullptr,
    .silver = nullptr,
    .bronze = nullptr,
    .ground_ = {0, 0, 620, 380},
    .championAt = {250, 30},  // the rays above it keep inside the panel
    .championName = {200, 94, 220, 20},
    .championPoints = {200, 116, 220, 20},
    .firstChampion = {200, 144},
    .championStep = 76,
    .memberCard = {72, 200},
    .memberLines = 3,
    .memberWords = true,
    .secondAt = {10, 60},
    .thirdAt = {430, 60},
    .card = {180, 200},
    .teamButton = {272, 344},
    .glows = true,
    .textSize = 12,
    .secretarySize = 14,
};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr Color leaderColor = 0xFFF100, white = 0xFFFFFF;
constexpr const char* championEffect = "ceoBattleGuanjunEffect";
constexpr int glowFrameTime = 100;
constexpr double glowScale = 0.8;   // of the champion's rays
// Used to reserve height before any text is laid out. A value too small for the font would make
// names that should fit count as overflowing, and they would be cut.
constexpr double lineHeight = 1.4;  // of a line of the champions' names, in sizes of its letters

struct Secretary {
    std::string name;
    int quality;
};

/// The secretaries of a member, each {"1": name, "2": quality}; anything but a collection names none.
std::vector<Secretary> secretariesOf(const std::string& secStr) {
    std::vector<Secretary> found;
    // With exceptions turned off, text that is not JSON gives a discarded value, which is neither
    // an array nor an object, so it ends in the empty list below. An empty string takes the same
    // path.
    const auto json = nlohmann::json::parse(secStr, nullptr, false);
    if (!json.is_array() && !json.is_object()) return found;
    // For an object the loop goes over its values, so a list keyed by position reads like an
    // array. Entries that are not objects are skipped.
    for (const auto& one : json) {
        if (!one.is_object()) continue;
        const auto name = one.find("1");
        const auto quality = one.find("2");
        // A missing or mistyped field does not drop the secretary: the name becomes empty and the
        // quality 0.
        found.push_back({name != one.end() && name->is_string() ? name->get<std::string>() : "",
                         quality != one.end() && quality->is_number() ? quality->get<int>() : 0});
    }
    return found;
}

/// Each name in its quality's colour, followed by a blank.
std::string secretaryLine(const std::vector<Secretary>& secretaries, int size) {
    std::string line;
    for (const Secretary& one : secretaries)
        line += StringUtil::getMingGeQualityName(one.quality, escapeMarkup(one.name), size) + " ";
    return line;
}

/// `kept` characters of a name, cut in its middle when it has more.
std::string cut(const std::string& name, int kept) { return cutName(name, kept); }

/// The largest count from 1 to `most` for which `fits` holds, or 1, found in halves: a name of hundreds of characters,
/// or a list of hundreds of secretaries, would otherwise be laid out once for each one that it loses.
int largestFitting(int most, const std::function<bool(int)>& fits) {
    // The whole is tried first, so the common case of a name that fits costs a single layout. With
    // `most` 0 or 1 nothing is tried and 1 comes back.
    if (most <= 1 || fits(most)) return std::max(most, 1);
    int fitting = 1, overflowing = most;
    // `fitting` is known to fit, or is the untested 1, and `overflowing` is known not to. With 10
    // characters of which 6 fit, the middles are 5 (fits), 7 (does not) and 6 (fits), and 6 is
    // returned. This relies on fits never turning true again for a larger count.
    while (overflowing - fitting > 1) {
        const int middle = fitting + (overflowing - fitting) / 2;
        (fits(middle) ? fitting : overflowing) = middle;
    }
    return fitting;
}

using Line = std::function<std::string(const std::string&)>;

/// Shows in the field, whose box is fixed, the mark-up that `line` makes of the longest start of the name with which
/// the mark-up of `measured` fits the box; the name gives way to an ellipsis in its middle, down to its first
/// character.
void showCut(TextField* field, const std::string& name, const Line& line, const Line& measured) {
    // Each trial overwrites the field, as only the field can tell whether its text overflows. The
    // last trial need not be the best one, so the result is set once more after the search.
    const auto fits = [&](int kept) {
        field->setMarkup(measured(cut(name, kept)));
        return !field->overflows();
    };
    // The name is cut by characters and before `line` escapes it, so that neither a character of
    // several bytes nor an escape sequence is split.
    field->setMarkup(line(cut(name, largestFitting(characterCount(name), fits))));
}
void showCut(TextField* field, const std::string& name, const Line& line) { showCut(field, name, line, line); }

/// One to a line under their caption, as many as the card holds, each cut to its width.
void showSecretaries(TextField* field, const std::vector<Secretary>& all, Color ink, int size) {
    const std::string caption = colored(escapeMarkup(tr(20267)), ink);                                   // Secretary
    if (all.empty()) return field->setMarkup(caption + "<br>" + colored(escapeMarkup(tr(20104)), ink));  // None
    // The longest name bounds the search for the number of letters, since one limit is shared by
    // all the names.
    std::size_t longest = 0;
    for (const Secretary& one : all) longest = std::max(longest, std::size_t(characterCount(one.name)));
    const auto markup = [&](std::size_t count, int kept) {
        std::string text = caption;
        for (std::size_t i = 0; i < count; ++i)
            text +=
                "<br>" + StringUtil::getMingGeQualityName(all[i].quality, escapeMarkup(cut(all[i].name, kept)), size);
        // The closing ellipsis takes a line of its own and is part of what is measured, so a
        // shortened list still has room for it.
        return count < all.size() ? text + "<br>" + colored("…", ink) : text;
    };
    const auto fits = [&](std::size_t count, int kept) {
        field->setMarkup(markup(count, kept));
        return !field->overflows();
    };
    // The number of secretaries is settled first, with names cut to one character, and only then
    // the length of the names: more names win over longer ones. In a box of five lines with five
    // secretaries, 5 needs six lines, 3 needs the caption, three names and the ellipsis, and 4
    // needs six again, so 3 are shown. If not even one fits, the count is 0.
    const std::size_t count =
        fits(1, 1)
            ? std::size_t(largestFitting(int(all.size()), [&](int shown) { return fits(std::size_t(shown), 1); }))
            : 0;
    // A name too long for its line wraps and adds a line, which shows up as overflow and lowers
    // the limit.
    const int kept = largestFitting(int(longest), [&](int letters) { return fits(count, letters); });
    field->setMarkup(markup(count, kept));
}

}  // namespace

void GuanJunMemberItem::build() {
    const Look& at = look();
    // The portrait is at most 72 wide and centred: a card of 170 leaves 49 on each side, a card of
    // 72 leaves none.
    const double side = std::min(at.memberCard.width, 72.0);
    addPicture(this, at.headFrame, {(at.memberCard.width - side) / 2, 0})->setSize(side, side);
    head_ = add(make<GameImage>(), Point{(at.memberCard.width - side) / 2 + 4, 4});
    head_->setSize(side - 8, side - 8);
    // Fixed boxes, in which a long name gives way to an ellipsis and the secretaries to the card's foot.
    const double nameTop = side + 4, nameHeight = at.textSize * lineHeight * at.memberLines;
    name = addLabel(this, "", {0, nameTop, at.memberCard.width, nameHeight},
                    {.size = at.textSize, .multiline = true, .markup = true});
    // showCut does the fitting by asking whether the text overflows at its full letter size, so
    // the field must not shrink its letters instead.
    name->setShrinkToFit(false);
    // The secretaries get what remains of the card. On the tablet the name ends at 76 + 12 * 1.4 *
    // 3 = 126.4, which leaves 73.6 of 200.
    const double secretariesTop = nameTop + nameHeight;
    secretaries = addLabel(this, "", {0, secretariesTop, at.memberCard.width, at.memberCard.height - secretariesTop},
                           {.size = at.textSize, .multiline = true, .markup = true});
    secretaries->setShrinkToFit(false);
    secretaries->setVisible(at.memberWords);
}

void GuanJunMemberItem::setMemberData(const KuaFuTopMember* member) {
    // The pointer serves as the flag: null hides the card and leaves its old content in place. The
    // member is read only during the call, so the pointer need not last longer.
    setVisible(member);
    if (!member) return;
    const Look& at = look();
    head_->setImagePath(PathProxy::getSecretaryHeadPath(member->summitPKMemberPhotoId));
    const Color ink = member->leaderOrNot == 1 ? leaderColor : white;
    const std::string level = escapeMarkup(tr(20102)) + std::to_string(member->level);  // Lv
    // The name keeps to a line of its own, after which the level may wrap.
    if (!at.memberWords) {
        showCut(name, member->name,
                [&](const std::string& kept) { return colored(escapeMarkup(kept) + "<br>" + level, ink); });
        return;
    }
    const std::string role = escapeMarkup(tr(member->leaderOrNot == 1 ? 20100 : 20101));  // Leader, Mem.
    // Measured with the level on a third line but shown with it after the name. The name is thus
    // cut to fit a line by itself, and there is room for the level if it wraps.
    showCut(
        name, member->name,
        [&](const std::string& kept) { return colored(role + "<br>" + escapeMarkup(kept) + "  " + level, ink); },
        [&](const std::string& kept) { return colored(role + "<br>" + escapeMarkup(kept) + "<br>" + level, ink); });
    showSecretaries(secretaries, secretariesOf(member->secStr), ink, at.secretarySize);
}

void Top3Item::build() {
    const Look& at = look();
    addFrame(this, at.cardGround, {0, 0, at.card.width, at.card.height});
    const char* medal = second_ ? at.silver : at.bronze;
    if (medal) addPicture(this, medal, {8, 8});
    // The caption moves right to 70 to clear the medal, or starts at the margin of 10 without one.
    const double left = medal ? 70 : 10, width = at.card.width - 20;
    addLabel(this, tr(second_ ? 20265 : 20266), {left, 10, at.card.width - left - 10, at.textSize * 1.5},
             {.size = at.textSize + 2, .color = leaderColor});  // 2nd, 3rd
    // The heights follow the letter size. At 20 the name stands at 10 + 44 = 54, the points at 86
    // and the first member at 122, each further member 32 lower.
    name = addLabel(this, "", {10, 10 + at.textSize * 2.2, width, at.textSize * 1.5},
                    {.size = at.textSize, .color = white, .markup = true});
    name->setShrinkToFit(false);
    points = addLabel(this, "", {10, 10 + at.textSize * 3.8, width, at.textSize * 1.5},
                      {.size = at.textSize, .color = white});
    for (std::size_t i = 0; i < members.size(); ++i) {
        members[i] = add(TextUtils::createTipsTextField(0, "",
                                                        {.size = at.textSize,
                                                         .color = i == 0 ? leaderColor : white,
                                                         .width = width,
                                                         .height = at.textSize * 1.5,
                                                         .markup = true}),
                         {10, 10 + at.textSize * (5.6 + 1.6 * double(i))});
        members[i]->setShrinkToFit(false);
        members[i]->tipsWidth = 200;
    }
}

void Top3Item::setTeamData(const KuaFuTopTeam* team) {
    const Look& at = look();
    // Clears every line and its tip first, so that a smaller team, or none, leaves no members of
    // the previous one behind.
    for (const auto& member : members) {
        member->setText("");
        member->getJiNengTipsContent("");
    }
    if (!team) {
        name->setText(tr(20104));  // None
        points->setText("");
        return;
    }
    showCut(name, team->teamName, [](const std::string& kept) { return escapeMarkup(kept); });
    points->setText(tr(20264) + std::to_string(team->academicCredit));  // Pts:
    // Stops at the shorter of the lines and the members; lines without a member stay empty from
    // the clearing above.
    for (std::size_t i = 0; i < members.size() && i < team->summitPKMemberThreeLookList.size(); ++i) {
        const KuaFuTopMember& member = team->summitPKMemberThreeLookList[i];
        const std::string role = tr(member.leaderOrNot == 1 ? 20100 : 20101);  // Leader, Mem.
        const std::string level = std::to_string(member.level) + tr(51);       // then " Lv"
        showCut(members[i], member.name,
                [&](const std::string& kept) { return escapeMarkup(role + " " + kept + " " + level); });
        // The secretaries go into the line's tip, where they are not cut. An empty line means that
        // there are none, and the tip then says so.
        const std::string list = secretaryLine(secretariesOf(member.secStr), at.secretarySize);
        members[i]->getJiNengTipsContent(list.empty() ? escapeMarkup(tr(20268))
                                                      : escapeMarkup(tr(20267)) + list);  // Secretary None, Secretary
    }
}

void KuaFuTop3Panel::build() {
    const Look& at = look();
    addFrame(this, at.ground, at.ground_);
    if (at.gold) addPicture(this, at.gold, at.championAt);
    // Stays null where the look has no champion picture, and then no glow is built below.
    Ref<Bitmap> cup;
    if (at.championPicture) cup = addPicture(this, at.championPicture, at.championAt);
    // The caption stands 1.6 letter sizes above the champion's name: at 40 - 32 = 8 on the phone.
    addLabel(this, tr(20262), {at.championName.x, at.championName.y - at.textSize * 1.6, 120, at.textSize * 1.5},
             {.size = at.textSize + 2, .color = leaderColor});  // 1st
    championName = addLabel(this, "", at.championName, {.size = at.textSize, .color = white, .markup = true});
    championName->setShrinkToFit(false);
    championPoints = addLabel(this, "", at.championPoints, {.size = at.textSize, .color = white});
    for (std::size_t i = 0; i < champions.size(); ++i)
        champions[i] = add(make<GuanJunMemberItem>(), at.firstChampion + Point{at.championStep * double(i), 0});
    second = add(make<Top3Item>(true), at.secondAt);
    third = add(make<Top3Item>(false), at.thirdAt);
    team = add(Button::create(tr(20263), {this, [] { SummitpkCGMessage::CG_OTHER_TEAM(); }}, {.skin = at.buttonSkin}),
               at.teamButton);  // Team
    // The cards stay hidden until data names a champion's members.
    for (const auto& card : champions) card->setVisible(false);
    // The rays play over the champion picture, from its middle.
    if (at.glows && cup) {
        // The holder's origin is the middle of the picture, so the effect scales about that point.
        // effect_ exists only from here on, and the visibility code takes its absence to mean that
        // there is no glow.
        glowHolder_ = add(make<Sprite>(), cup->boundsIn(this).center());
        glowHolder_->setScale(glowScale);
        effect_ = make<Effect>(glowHolder_.get());
    }
}

/// An empty list leaves the champion as it was.
void KuaFuTop3Panel::setTop3Data(const KuaFuTop3& top) {
    if (!top.teams.empty()) {
        const KuaFuTopTeam& first = top.teams.front();
        showCut(championName, first.teamName, [](const std::string& kept) { return escapeMarkup(kept); });
        championPoints->setText(tr(20264) + std::to_string(first.academicCredit));  // Pts:
        // Goes through every card, not every member, so that cards past the end of the list get
        // null and hide.
        for (std::size_t i = 0; i < champions.size(); ++i)
            champions[i]->setMemberData(
                i < first.summitPKMemberThreeLookList.size() ? &first.summitPKMemberThreeLookList[i] : nullptr);
    }
    // Unlike the champion, these two are reset by a short or empty list: null shows the word for
    // none and clears the points.
    second->setTeamData(top.teams.size() > 1 ? &top.teams[1] : nullptr);
    third->setTeamData(top.teams.size() > 2 ? &top.teams[2] : nullptr);
}

// The base is updated first, because glow asks visible() and would otherwise return at once.
// Hiding disposes the effect but keeps the object, so that the next showing can start it again.
void KuaFuTop3Panel::setVisible(bool visible) {
    Sprite::setVisible(visible);
    if (!effect_) return;
    if (!visible) return effect_->dispose();
    // Frames that are already loaded play at once; otherwise glow is called when the loading
    // reports back.
    if (CommonEffectPngResource::getEffect(championEffect)) return glow();
    CommonEffectPngResource::loadEffectResource(championEffect, {this, &KuaFuTop3Panel::glow});
}

void KuaFuTop3Panel::glow() {
    // The panel may have been hidden while the frames were loading, and the rays must not start
    // then.
    if (!visible() || !effect_) return;
    const auto frames = CommonEffectPngResource::getEffect(championEffect);
    // Looked up again because this also runs as the loading's callback; without frames the panel
    // simply shows no rays.
    if (!frames) return;
    effect_->setSource(frames.get());
    effect_->show(Effect::forEver, Effect::onTop, glowFrameTime);
}
