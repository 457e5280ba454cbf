#pragma once

#include "shell/NResponder.h"

namespace gc {
struct GC_COMMERCE_APPLICANT_LIST;
struct GC_OPEN_COMMERCE_PANEL;
struct GC_SHOW_SELF_COMMERCE_ACTIVITY_PANEL;
struct GC_SHOW_SELF_COMMERCE_INFO_PANEL;
struct GC_SHOW_SELF_COMMERCE_LOG_PANEL;
struct GC_SHOW_SELF_COMMERCE_MEMBER_PANEL;
struct GC_UPDATE_COMMERCE_INFO;
}  // namespace gc

namespace ApplicationCMD {

/// A page of the chambers of the server, for the list (`FACE_COMMERCE` on phones, else `PANEL_COMMERCE_LIST`), which
/// opens just before.
inline constexpr BusEvent<gc::GC_OPEN_COMMERCE_PANEL> CHAMBER_LIST{"ApplicationCMD_chamber_list"};
/// One chamber of the list changed; the tablet's list redraws its row.
inline constexpr BusEvent<gc::GC_UPDATE_COMMERCE_INFO> CHAMBER_LISTED_CHANGED{"ApplicationCMD_chamber_listed_changed"};
/// The own chamber's information, for its screen (`FACE_COMMERCE` on phones, else `PANEL_COMMERCE`), which opens just
/// before.
inline constexpr BusEvent<gc::GC_SHOW_SELF_COMMERCE_INFO_PANEL> OWN_CHAMBER_INFO{"ApplicationCMD_own_chamber_info"};
// The answers of the own chamber's other tabs, for its screen, shown or not.
inline constexpr BusEvent<gc::GC_SHOW_SELF_COMMERCE_MEMBER_PANEL> OWN_CHAMBER_MEMBERS{
    "ApplicationCMD_own_chamber_members"};
inline constexpr BusEvent<gc::GC_SHOW_SELF_COMMERCE_LOG_PANEL> OWN_CHAMBER_LOG{"ApplicationCMD_own_chamber_log"};
inline constexpr BusEvent<gc::GC_SHOW_SELF_COMMERCE_ACTIVITY_PANEL> OWN_CHAMBER_ACTIVITIES{
    "ApplicationCMD_own_chamber_activities"};
inline constexpr BusEvent<gc::GC_COMMERCE_APPLICANT_LIST> OWN_CHAMBER_APPLICANTS{
    "ApplicationCMD_own_chamber_applicants"};

}  // namespace ApplicationCMD
