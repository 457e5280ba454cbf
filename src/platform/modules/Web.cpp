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
    }
    ~Page() override {
        if (view_) view_->deleteLater();
    }

    void load(const std::string& address) override { view_->load(QUrl(QString::fromStdString(address))); }

    void place(std::optional<Rect> area) override {
        if (area) view_->setGeometry(nearestPixels(*area));
        view_->setVisible(area.has_value());
    }

private:
    QPointer<QWebEngineView> view_;
    QObject context_;
};

struct Web final : Backend::Web {
    std::unique_ptr<Backend::Page> openPage(QWidget* window, Backend::Page::Listener listener) override {
        return std::make_unique<Page>(window, listener);
    }
};

}  // namespace

extern "C" Q_DECL_EXPORT Backend::Web* createBackend() { return new Web; }
