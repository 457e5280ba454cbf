/*
 * Writes links into text and follows them when they are activated. createLinkTxt joins a kind and
 * its parts into one target; textLinkHandler, connected by addTxtLink, takes the target apart,
 * checks the kind and passes the rest to LinkManager.
 */
#include "view/events/ActivityModel.h"

#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/links/LinkManager.h"

void ActivityModel::addTxtLink(TextField* field) {
    field->linkActivated.connect(field, [this](const std::string& link) { textLinkHandler(link); });
}

std::string ActivityModel::createLinkTxt(std::string_view label, std::string_view kind, std::string_view separator,
                                         const std::vector<std::string>& parts) {
    const std::string joint = separator.empty() ? "," : std::string(separator);
    std::string target(kind);
    for (const std::string& part : parts) target += joint + part;
    return linked(escapeMarkup(target), escapeMarkup(label));
}

/// The rest of the link, joined again, is the offer's link value whole.
void ActivityModel::textLinkHandler(const std::string& link) {
    std::vector<std::string> pieces = StringUtil::split(link, '-');
    if (pieces.empty() || pieces.front() != ACTIVITY_1111_LINK) return;
    pieces.erase(pieces.begin());
    std::string value;
    // The value may itself hold "-": "ACTIVITY_1111_LINK-a-b" splits into three pieces, loses the
    // kind and comes back as "a-b".
    for (std::size_t index = 0; index < pieces.size(); ++index) value += (index ? "-" : "") + pieces[index];
    LinkManager::link(value);
}
