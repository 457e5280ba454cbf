/*
 * Shows a web page in a backend page that is opened at the first accepted load and reused
 * afterwards. The view remembers its area apart from the page, so show and load may come in either
 * order. The browser functions check an address's scheme before they hand it on.
 */
#include "platform/device/WebView.h"

#include <QDesktopServices>
#include <QImage>
#include <QUrl>

#include "platform/Clock.h"
#include "platform/device/Backends.h"
#include "platform/display/Image.h"
#include "platform/display/Window.h"
#include "platform/io/Url.h"

WebView::WebView() = default;
WebView::~WebView() = default;

void WebView::load(const std::string& address) {
    const auto finished = [this](bool succeeded) {
        // Posted, so that even a refused address raises its signal after load has returned.
        Clock::post({this, [=, this] { (succeeded ? loaded : failed).emit(); }});
    };
    const auto moved = [this](const std::string& to) { Clock::post({this, [=, this] { locationChanged.emit(to); }}); };
    const auto left = [this] { Clock::post({this, [this] { focusLost.emit(); }}); };
    // A refused address leaves a page that is already open as it was.
    if (!Url::isWeb(address) || !Backend::web.get()) return finished(false);
    if (!page_) page_ = Backend::web.get()->openPage(Window::nativeWidget(), {moved, finished, left});
    page_->load(address);
    // Gives a newly opened page the area of an earlier show, or hides it when there is none.
    place();
}

void WebView::show(const Rect& area) {
    area_ = area;
    Clock::frameEnded().connect(this, &WebView::place);  // the window may be resized
    place();
}

void WebView::hide() {
    area_.reset();
    Clock::frameEnded().disconnect(this);
    place();
}

Ref<Image> WebView::snapshot() const {
    QImage pixels;
    if (page_) page_->drawInto(pixels);
    // The image stays null when there is no page or the page drew nothing.
    return pixels.isNull() ? nullptr : make<Image>(pixels);
}

void WebView::place() {
    if (page_) page_->place(area_ ? std::optional(Window::toWidget(*area_)) : std::nullopt);
}

bool Browser::open(const std::string& address) { return Url::isWeb(address) && openTrusted(address); }

bool Browser::openTrusted(const std::string& address) {
    const std::string scheme = Url::scheme(address);
    constexpr std::size_t driveLetter = 1;
    // A scheme of one letter is taken for a drive, as in C:/file, and an empty one means a bare
    // path.
    if (scheme.size() <= driveLetter || scheme == "file" || scheme == "data" || scheme == "javascript") return false;
    return Backend::browser ? Backend::browser(address)
                            : QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}
