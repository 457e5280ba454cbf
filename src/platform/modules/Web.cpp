/*
 * Shows web pages in a QWebEngineView that is a child of the given window. `openPage` makes a
 * `Page`, which loads, places and pictures its view and tells the listener about new addresses,
 * finished loads and lost focus. These connections hang on `context_`, so they end with the `Page`
 * although the view is deleted a little later.
 */
#include <QApplication>
#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "platform/device/Backends.h"
#include "platform/display/QtGeometry.h"

namespace {

class WebOnlyPage final : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

private:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        // Only the main frame is held to web addresses; an inner frame may also show, say, a
        // `data:` address.
        return !isMainFrame || url.scheme() == "http" || url.scheme() == "https";
    }
};

class Page final : public Backend::Page {
public:
    Page(QWidget* window, const Listener& listener) : view_(new QWebEngineView(window)) {
        view_->setPage(new WebOnlyPage(view_));  // the default profile keeps nothing on disk
        view_->setContextMenuPolicy(Qt::NoContextMenu);
        QObject::connect(view_, &QWebEngineView::urlChanged, &context_,
                         [listener](const QUrl& url) { listener.moved(url.toEncoded().toStdString()); });
        QObject::connect(view_, &QWebEngineView::loadFinished, &context_, listener.finished);
        QObject::connect(qApp, &QApplication::focusChanged, &context_, [this, listener](QWidget* from, QWidget* to) {
            // Focus that passes between two widgets inside the view is not lost. A null `to`, as
            // when the whole application loses focus, counts as a loss.
            if (shown_ && holds(from) && !holds(to)) listener.focusLost();
        });
    }
    ~Page() override {
        // The window owns the view and may have deleted it already; the QPointer is then null.
        if (view_) view_->deleteLater();
    }

    void load(const std::string& address) override { view_->load(QUrl(QString::fromStdString(address))); }

    void place(std::optional<Rect> area) override {
        // Set before the view is hidden: hiding may move the focus, and `focusLost` must not be
        // reported for that.
        shown_ = area.has_value();
        if (area) view_->setGeometry(nearestPixels(*area));
        view_->setVisible(shown_);
    }

    void drawInto(QImage& picture) override {
        // A hidden page leaves the picture as it was.
        if (shown_) picture = view_->grab().toImage();
    }

private:
    bool holds(const QWidget* widget) const { return view_ && widget && view_->isAncestorOf(widget); }

    QPointer<QWebEngineView> view_;
    QObject context_;
    bool shown_ = false;
};

struct Web final : Backend::Web {
    std::unique_ptr<Backend::Page> openPage(QWidget* window, Backend::Page::Listener listener) override {
        return std::make_unique<Page>(window, listener);
    }
};

}  // namespace

// Of the type that the loader calls; the pointer is to the kind of backend that the module makes.
extern "C" Q_DECL_EXPORT void* createBackend() { return static_cast<Backend::Web*>(new Web); }
