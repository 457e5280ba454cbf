#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/ChamberData.h"

namespace gc {

/// A page of the chamber list.
struct GC_OPEN_COMMERCE_PANEL {
    s32 page = 0, pageCount = 0;  // pages count from 1
    s32 showAppliedFilter = 0;    // 1 shows the check box
    std::vector<SimpleCommerceInfoData> chambers;
    std::vector<CommerceFuncInfoData> buttons;
    void wire(Wire& io) { io(page, pageCount, showAppliedFilter, chambers, buttons); }
};

struct GC_SHOW_CREATE_COMMERCE_DLG {
    s32 cost = 0;  // gold
    std::string unusedText;
    void wire(Wire& io) { io(cost, unusedText); }
};

struct GC_SHOW_OTHER_COMMERCE_INFO_PANEL {
    SimpleCommerceInfoData chamber;
    void wire(Wire& io) { io(chamber); }
};

struct GC_SHOW_OTHER_COMMERCE_MEMBER_LIST {
    s32 page = 0, pageCount = 0;
    Long chamberId;
    std::vector<SimpleCommerceMemberInfoData> members;
    void wire(Wire& io) { io(page, pageCount, chamberId, members); }
};

struct GC_SHOW_SELF_COMMERCE_INFO_PANEL {
    CommerceInfoData chamber;
    s32 positionTag = 0;  // here and below: 1 gives four tabs; 2 or 3 adds the applications
    void wire(Wire& io) { io(chamber, positionTag); }
};

struct GC_SHOW_SELF_MODIFY_COMMERCE_NOTICE {
    std::string introduction, notice;
    void wire(Wire& io) { io(introduction, notice); }
};

struct GC_SHOW_SELF_COMMERCE_MEMBER_PANEL {
    s32 page = 0, pageCount = 0;
    std::vector<CommerceMemberInfoData> members;
    s32 positionTag = 0;
    void wire(Wire& io) { io(page, pageCount, members, positionTag); }
};

struct GC_SHOW_SELF_COMMERCE_LOG_PANEL {
    s32 page = 0, pageCount = 0;
    std::vector<CommerceLogInfoData> lines;
    s32 positionTag = 0;
    void wire(Wire& io) { io(page, pageCount, lines, positionTag); }
};

struct GC_SHOW_SELF_COMMERCE_ACTIVITY_PANEL {
    std::vector<CommerceActivityInfoData> activities;
    s32 level = 0;
    s32 nextLevel = 0;  // 0 at the top level
    s32 exp = 0, expMax = 0, expNeeded = 0, positionTag = 0;
    void wire(Wire& io) { io(activities, level, nextLevel, exp, expMax, expNeeded, positionTag); }
};

struct GC_COMMERCE_APPLICANT_LIST {
    s32 page = 0, pageCount = 0;
    std::vector<CommerceApplyInfoData> applicants;
    s32 positionTag = 0;
    void wire(Wire& io) { io(page, pageCount, applicants, positionTag); }
};

struct GC_SHOW_DISMISS_COMMERCE_DLG {
    std::string title;      // empty keeps the dialog's own
    std::string prompt;     // mark-up
    s32 delay = 0;          // milliseconds until the dismissal takes effect
    std::string optionTag;  // sent back with the choice
    std::string unusedText1, unusedText2, unusedText3;
    void wire(Wire& io) { io(title, prompt, delay, optionTag, unusedText1, unusedText2, unusedText3); }
};

/// A chamber of the list has changed.
struct GC_UPDATE_COMMERCE_INFO {
    SimpleCommerceInfoData chamber;
    void wire(Wire& io) { io(chamber); }
};

/// Switches the chat to a private line with a member.
struct GC_COMMERCE_MEMBER_PRIVATE_CHART_INFO {
    Long roleId;
    std::string name;
    void wire(Wire& io) { io(roleId, name); }
};

}  // namespace gc

GC_DECODER(CommerceGCMessage, GC_OPEN_COMMERCE_PANEL, GC_SHOW_CREATE_COMMERCE_DLG, GC_SHOW_OTHER_COMMERCE_INFO_PANEL,
           GC_SHOW_OTHER_COMMERCE_MEMBER_LIST, GC_SHOW_SELF_COMMERCE_INFO_PANEL, GC_SHOW_SELF_MODIFY_COMMERCE_NOTICE,
           GC_SHOW_SELF_COMMERCE_MEMBER_PANEL, GC_SHOW_SELF_COMMERCE_LOG_PANEL, GC_SHOW_SELF_COMMERCE_ACTIVITY_PANEL,
           GC_COMMERCE_APPLICANT_LIST, GC_SHOW_DISMISS_COMMERCE_DLG, GC_UPDATE_COMMERCE_INFO,
           GC_COMMERCE_MEMBER_PRIVATE_CHART_INFO);
