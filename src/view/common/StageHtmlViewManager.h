#pragma once

#include <string>

#include "platform/Callback.h"

/// A web page inside the application.
class IStageHtmlView {
public:
    virtual ~IStageHtmlView() = default;

    /// Also ends the location callback.
    virtual void hide() = 0;
    /// Loads at once, shown or not; only http and https.
    virtual void loadURL(const std::string& url) = 0;
    virtual void show() = 0;
    /// Called once, at the next tap of the close button. An empty callback is ignored.
    virtual void setCloseCallBack(Callback<> callback) = 0;
    /// Hears each new address until the next `hide`. An empty callback is ignored.
    virtual void setlocationChangeCallBack(Callback<void(const std::string&)> callback) = 0;
};

namespace StageHtmlViewManager {

using Kind = Ref<IStageHtmlView> (*)();

/// Chooses the view that the first `getInstance` makes.
void setInstance(Kind kind);
IStageHtmlView* getInstance();

}  // namespace StageHtmlViewManager
