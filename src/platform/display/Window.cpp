/*
 * Shows the stage in one Qt widget and feeds Qt's touches, mouse, keys and input method text into
 * it. At the end of each frame the widget tells the stage how many device pixels it fills, has it
 * paint, and schedules only the changed rectangles; Qt later calls `paintEvent`, which copies from
 * the stage's surface. One matrix, `stageToWidget`, ties both spaces: inverted it places input,
 * forwards it places the caret and the platform's own widgets. `Window::open` sets the screen size
 * before it makes the widget, which takes its first size from it.
 */
#include "platform/display/Window.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include "platform/Clock.h"
#include "platform/display/QtGeometry.h"
#include "platform/display/Stage.h"

namespace {

constexpr double titleBarHeight = 40;

constexpr std::pair<int, Key> namedKeys[] = {
    {Qt::Key_Return, Key::Enter}, {Qt::Key_Enter, Key::Enter},         {Qt::Key_Escape, Key::Escape},
    {Qt::Key_Back, Key::Back},    {Qt::Key_Menu, Key::Menu},           {Qt::Key_Tab, Key::Tab},
    {Qt::Key_Backtab, Key::Tab},  {Qt::Key_Backspace, Key::Backspace}, {Qt::Key_Delete, Key::Delete},
    {Qt::Key_Left, Key::Left},    {Qt::Key_Right, Key::Right},         {Qt::Key_Up, Key::Up},
    {Qt::Key_Down, Key::Down},    {Qt::Key_Home, Key::Home},           {Qt::Key_End, Key::End},
};

KeyPress translate(const QKeyEvent& event) {
    KeyPress press{.shift = event.modifiers().testFlag(Qt::ShiftModifier),
                   .control = event.modifiers().testFlag(Qt::ControlModifier)};
    for (const auto& [code, key] : namedKeys) {
        if (code == event.key()) press.key = key;
    }
    if (press.key != Key::None) return press;
    // With control held, Qt's text for a letter is usually a control character, so the letter
    // comes from the key code: control with C gives "c", with or without shift.
    if (press.control && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
        press.text = char('a' + event.key() - Qt::Key_A);
    } else if (!event.text().isEmpty() && event.text().front().category() != QChar::Other_Control) {
        press.text = event.text().toStdString();
    }
    if (!press.text.empty()) press.key = Key::Character;
    return press;
}

Size fitted(Size shape, Size room) {
    // The tighter side decides: 720 by 1280 in a room of 1000 by 800 scales by 0.625 to 450 by
    // 800. Neither side goes below one pixel, however small the room.
    const double scale = std::min(room.width / shape.width, room.height / shape.height);
    return {std::max(1.0, std::round(shape.width * scale)), std::max(1.0, std::round(shape.height * scale))};
}

class StageWidget final : public QWidget {
public:
    StageWidget() {
        // With this set Qt does not clear the widget before painting, so `paintEvent` has to fill
        // every pixel it is asked for, margins included.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_AcceptTouchEvents);
        // Without it Qt reports moves only while a button is down, and `hover` would not be
        // called.
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        Clock::frameEnded().connect(&owner_, [this] { showChanges(); });
        stage_.focusChanged.connect(&owner_, [this] { followFocus(); });
        stage_.resized.connect(&owner_, [this] { followShape(); });
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) { stage_.setActive(state == Qt::ApplicationActive); });
        followShape();
    }

    Matrix stageToWidget() const {
        const Rect area = stageArea();
        return stage_.toScreen(area.size()).then(Matrix::translation(area.x, area.y));
    }

private:
    Rect stageArea() const {
        const Size size = fitted(stage_.screenSize(), {double(width()), double(height())});
        return {std::floor((width() - size.width) / 2), std::floor((height() - size.height) / 2), size.width,
                size.height};
    }

    Point toStage(QPointF point) const { return stageToWidget().inverted().map({point.x(), point.y()}); }

    void followShape() {
        const Size device = stage_.screenSize(), room = Window::availableSize();
        // `resized` also goes out for a new exact fit or origin; only a new device shape may undo
        // the size that the user has given the window.
        if (std::exchange(shape_, device) == device) return;
        // Never larger than the device's own pixels: 720 by 1280 with room for 1920 by 1040 is
        // scaled by 0.8125 to 585 by 1040.
        const Size size = fitted(device, {std::min(device.width, room.width), std::min(device.height, room.height)});
        resize(int(size.width), int(size.height));
    }

    void showChanges() {
        const Rect area = stageArea();
        const double ratio = devicePixelRatioF();
        // Told anew each frame, since the widget's size or the pixel ratio may have changed. At a
        // ratio of 2 an area 360 wide is painted 720 pixels wide, and a change at pixel 100 is
        // updated 50 units into the area.
        stage_.setSurfaceSize(Size{std::round(area.width * ratio), std::round(area.height * ratio)});
        if (stage_.paint() == 0) return;
        const Matrix toWidget{1 / ratio, 0, 0, 1 / ratio, area.x, area.y};
        for (const QRect& painted : stage_.lastPainted())
            update(toQt(toWidget.mapRect(fromQt(painted))).toAlignedRect());
    }

    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        // Before the first painting there is no surface: the area is empty and the whole region
        // turns black.
        const QRect area = stage_.surface().isNull() ? QRect() : nearestPixels(stageArea());
        for (const QRect& margin : event->region() - area) painter.fillRect(margin, Qt::black);
        painter.drawImage(area, stage_.surface());
    }

    bool event(QEvent* event) override {
        switch (event->type()) {
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::TouchCancel: return feedTouches(*static_cast<QTouchEvent*>(event));
            default: return QWidget::event(event);
        }
    }

    bool feedTouches(const QTouchEvent& event) {
        if (event.type() == QEvent::TouchCancel) {
            // Moved far off first, so that the lost fingers tap nothing.
            constexpr Point nowhere{-10000, -10000};
            for (int id : std::exchange(fingers_, {})) {
                stage_.move(nowhere, id);
                stage_.release(nowhere, id);
            }
            return true;
        }
        for (const QEventPoint& finger : event.points()) {
            const Point point = toStage(finger.position());
            // A finger that has not moved matches none of the three states and raises nothing.
            if (finger.state() == QEventPoint::Pressed) {
                fingers_.push_back(finger.id());
                stage_.press(point, finger.id());
            } else if (finger.state() == QEventPoint::Updated) {
                stage_.move(point, finger.id());
            } else if (finger.state() == QEventPoint::Released) {
                std::erase(fingers_, finger.id());
                stage_.release(point, finger.id());
            }
        }
        return true;
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) stage_.press(toStage(event->position()));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) stage_.release(toStage(event->position()));
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        // A held left button counts as touch 0 that moves; with only another button down the mouse
        // still hovers.
        if (event->buttons().testFlag(Qt::LeftButton)) {
            stage_.move(toStage(event->position()));
        } else {
            stage_.hover(toStage(event->position()));
        }
    }

    void leaveEvent(QEvent*) override { stage_.leave(); }

    void keyPressEvent(QKeyEvent* event) override { stage_.pressKey(translate(*event)); }
    void keyReleaseEvent(QKeyEvent* event) override { stage_.releaseKey(translate(*event)); }
    bool focusNextPrevChild(bool) override { return false; }  // Tab belongs to the stage

    TextInputClient* typist() const {
        auto* client = dynamic_cast<TextInputClient*>(stage_.focus());
        return client && client->acceptsTyping() ? client : nullptr;
    }

    void followFocus() {
        const TextInputClient* client = typist();
        // The stage has already changed its focus here. Text still being composed belongs to the
        // former node, so the input method drops it before it serves the new one.
        QGuiApplication::inputMethod()->reset();
        setInputMethodHints(client && client->isSecret() ? Qt::ImhHiddenText | Qt::ImhSensitiveData : Qt::ImhNone);
        setAttribute(Qt::WA_InputMethodEnabled, client != nullptr);
        QGuiApplication::inputMethod()->setVisible(client != nullptr);
    }

    void inputMethodEvent(QInputMethodEvent* event) override {
        stage_.inputText(event->commitString().toStdString(), event->preeditString().toStdString());
        // The text may have moved the caret; this makes Qt ask `inputMethodQuery` again.
        QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
    }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
        if (query != Qt::ImCursorRectangle || !typist()) return QWidget::inputMethodQuery(query);
        return nearestPixels(stage_.focus()->worldMatrix().then(stageToWidget()).mapRect(typist()->caretRect()));
    }

    Object owner_;
    Stage& stage_ = *Stage::instance();
    Size shape_;
    std::vector<int> fingers_;
};

StageWidget* widget = nullptr;

}  // namespace

namespace Window {

Size availableSize() {
    const QSize size = QGuiApplication::primaryScreen()->availableSize();
    return {double(size.width()), size.height() - titleBarHeight};
}

void open(const std::string& title, Size deviceSize) {
    Stage::instance()->setScreenSize(deviceSize);
    if (!widget) widget = new StageWidget;
    widget->setWindowTitle(QString::fromStdString(title));
    widget->show();
}

QWidget* nativeWidget() { return widget; }
// Before the window is open the rectangle comes back unchanged.
Rect toWidget(const Rect& stageRect) { return widget ? widget->stageToWidget().mapRect(stageRect) : stageRect; }

}  // namespace Window
