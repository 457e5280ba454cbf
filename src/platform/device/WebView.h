#pragma once

#include <optional>
#include <string>

#include "platform/Geometry.h"
#include "platform/Signal.h"

class Image;

namespace Backend {
struct Page;
}

/// A web page that lies over the stage, above everything in the display tree.
class WebView final : public Object {
public:
    WebView();
    ~WebView() override;

    /// Anything but http and https fails.
    void load(const std::string& address);
    /// The area is in stage units.
    void show(const Rect& area);
    void hide();
    /// What the page looks like, in the window's pixels; empty when it cannot be drawn.
    Ref<Image> snapshot() const;

    Signal<const std::string&> locationChanged;
    Signal<> loaded, failed, focusLost;

private:
    void place();

    std::unique_ptr<Backend::Page> page_;
    std::optional<Rect> area_;
};

namespace Browser {

/// Opens an http or https address in the system's browser, and refuses any other.
bool open(const std::string& address);
/// For the deployment's own links, which may lead to a store: refuses only files, data, scripts and bare paths.
bool openTrusted(const std::string& address);

}  // namespace Browser
