#pragma once

#include <string>
#include <vector>

#include "platform/Ref.h"

class TextField;

/// The links of the discount festival's rows on the tablet: each leads to the place that its offer names.
class ActivityModel final : public Object {
public:
    static constexpr const char* ACTIVITY_1111_LINK = "ACTIVITY_1111_LINK";

    static ActivityModel* getInstance() { return singleton<ActivityModel>(); }

    /// Follows the field's links for as long as the field lives.
    void addTxtLink(TextField* field);
    /// An underlined link to "event:" and the kind and the parts, joined by the separator ("," when empty). The target
    /// is escaped, so that a quote in a part does not cut it.
    static std::string createLinkTxt(std::string_view label, std::string_view kind, std::string_view separator,
                                     const std::vector<std::string>& parts);

private:
    void textLinkHandler(const std::string& link);
};
