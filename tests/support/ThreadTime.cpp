/*
 * Times one constant piece of text layout and drawing through timeOf. The paragraph is built once,
 * outside the timed call, so no turn pays for it.
 */
#include "support/ThreadTime.h"

#include <string>

#include "platform/Ref.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "utils/StringUtil.h"

std::chrono::nanoseconds gaugeWork() {
    static const std::string paragraph = StringUtil::repeat("Brevo 商会 assets 12,345,678 <b>bold</b> ", 12);
    return timeOf([] {
        const auto field = make<TextField>();
        field->setSize(300, 200);
        field->setWordWrap(true);
        field->setMarkup(paragraph);
        field->numLines();
        Image(300, 200).draw(*field);
    });
}
