/*
 * Builds the markup of a recommendation tooltip from a server message and gives the panel its
 * size. Both functions pick the Look of the running tree when they are called, so the text and the
 * box it stands in come from one set of values. Neither keeps state, and they may be called in
 * either order.
 */
#include "view/souls/SoulRecommendation.h"

#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/s2c/HuntGCMessage.h"
#include "platform/text/Markup.h"
#include "shell/GameConfig.h"
#include "utils/ColorUtil.h"
#include "view/common/Labels.h"

namespace {

struct Look {
    const char* heading;
    int titleSize, headingSize, entrySize;
    const char* afterTitle;  // between the title and the heading
    // Serves as the divisor in markup, so it must stay above zero.
    int entriesALine;        // a line break after so many entries, two blanks between the others
    int width, margin, extraHeight;
    bool centred;
};

const Look phoneLook{.heading = "shang_hun_tui_jian",  // Soul Rec.
                     .titleSize = 24,
                     .headingSize = 20,
                     .entrySize = 20,
                     .afterTitle = "<br>",
                     .entriesALine = 1,
                     .width = 125,
                     .margin = 10,
                     .extraHeight = 20,
                     .centred = true};
const Look tabletLook{.heading = "shang_hun_da_pei",  // Matches Rec.
                      .titleSize = 16,
                      .headingSize = 14,
                      .entrySize = 14,
                      .afterTitle = " ",
                      .entriesALine = 3,
                      .width = 245,
                      .margin = 10,
                      .extraHeight = 20,
                      .centred = false};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr Color white = 0xFFFFFF;
constexpr const char* twoBlanks = "  ";

}  // namespace

std::string SoulRecommendation::markup(const gc::GC_SECTERY_HUNT_TIPS& recommendation) {
    const Look& look = ::look();
    // The name is escaped before it is coloured, so that a character such as "<" in it is not read
    // as markup. Natures count from 1 and the colours from 0: nature 1 takes levelColor(0).
    std::string text = colored(escapeMarkup(recommendation.secretaryName),
                               ColorUtil::levelColor(recommendation.secretaryNature - 1), {.size = look.titleSize});
    text += look.afterTitle + colored(tr(look.heading), white, {.size = look.headingSize}) + "<br>";
    const int count = int(recommendation.souls.size());
    for (int i = 0; i < count; ++i) {
        const SecteryHuntItemInfo& soul = recommendation.souls[std::size_t(i)];
        text += colored(std::to_string(i + 1) + "." + soul.desc, ColorUtil::levelColor(soul.huntItemNature - 1),
                        {.size = look.entrySize});
        const bool last = i == count - 1;
        // With three entries a line and six souls, a break follows the third; the sixth is the
        // last and gets blanks instead, so the text does not end in an empty line. With one entry
        // a line, a break follows each soul but the last.
        text += !last && (i + 1) % look.entriesALine == 0 ? "<br>" : twoBlanks;
    }
    return look.centred ? "<p align=\"center\">" + text + "</p>" : text;
}

TipsOptions SoulRecommendation::options() {
    const Look& look = ::look();
    return {.width = look.width, .margin = look.margin, .extraHeight = look.extraHeight};
}
