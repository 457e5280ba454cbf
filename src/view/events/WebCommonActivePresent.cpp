/*
 * Gives the picture-shaped reward a look for the tablet's donation event and turns a tap on it
 * into a request to the server for the prize. The request carries no arguments, and the tap's
 * event is not read.
 */
#include "view/events/WebCommonActivePresent.h"

#include "net/message/c2s/AllcomeCGMessage.h"

namespace {

constexpr PicturePresent::Look donationLook{.picture = "webPresentImg",
                                            .strip = "mainButtonEffect",
                                            .glowPlace = {32, 73},
                                            .captionSize = 14,
                                            .centred = true,
                                            .endsTouch = true};

}  // namespace

WebCommonActivePresent::WebCommonActivePresent() : PicturePresent(donationLook) {}

void WebCommonActivePresent::tapItem(Event&) { AllcomeCGMessage::CG_GET_ALL_COME_PRIZE(); }
