#include "components/DeviceLook.h"

#include "components/Pick.h"
#include "shell/DeviceQuestions.h"

namespace {

constexpr DeviceLook::TextSizes smallText{.info = 12, .content = 13, .label = 14, .panelTitle = 20, .roleName = 14};
constexpr DeviceLook androidLook{
    .scalesCanvas = true, .paddedAboveAndBelow = true, .secretaryOverhang = {50, 40}, .talkLift = 0, .text = smallText};
constexpr DeviceLook iphoneLook{.scalesCanvas = false,
                                .paddedAboveAndBelow = false,
                                .secretaryOverhang = {70, 0},
                                .talkLift = 0,
                                .text = smallText};
constexpr DeviceLook iphone5Look{.scalesCanvas = false,
                                 .paddedAboveAndBelow = true,
                                 .secretaryOverhang = {70, 0},
                                 .talkLift = 88,
                                 .text = smallText};
constexpr DeviceLook ipadLook{.scalesCanvas = false,
                              .paddedAboveAndBelow = false,
                              .secretaryOverhang = {},
                              .talkLift = 0,
                              .text = {.info = 14, .content = 16, .label = 18, .panelTitle = 22, .roleName = 16}};
constexpr DeviceLook webLook{
    .scalesCanvas = false, .paddedAboveAndBelow = false, .secretaryOverhang = {}, .talkLift = 0, .text = smallText};

}  // namespace

const DeviceLook& deviceLook() {
    return pickByDevice(androidLook, DeviceQuestions::isIphone5() ? iphone5Look : iphoneLook, ipadLook, webLook);
}
