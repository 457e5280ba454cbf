#pragma once

#include "components/Button.h"
#include "components/Pick.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"

class InputField;
class PassWordText;

/// The maker of the running tree's twin.
template <class Base, class Phone, class Tablet, class... Args>
auto twinLook() {
    using Maker = Ref<Base> (*)(const Args&...);
    return pickByTree<Maker>([](const Args&... args) -> Ref<Base> { return make<Phone>(args...); },
                             [](const Args&... args) -> Ref<Base> { return make<Tablet>(args...); });
}

/// Makes the twin of the running tree.
template <class Base, class Phone, class Tablet, class... Args>
Ref<Base> makeTwin(const Args&... args) {
    return twinLook<Base, Phone, Tablet, Args...>()(args...);
}

/// What all pages of one tree's login scene have in common.
struct LoginLook {
    const char *title, *panel, *field, *button;  // pictures
    double canvasWidth;
    double titleY, panelY;
    int textSize, smallTextSize, inputSize, buttonTextSize;
    Size buttonSize;
    double lastRowY;  // of the buttons at the panel's foot

    static const LoginLook phone, tablet;
};

/// How the pages are fitted to the screen: the holder of the pages is scaled and then put at `origin` of the stage.
struct LoginFit {
    double scale = 1;
    Point origin;

    Rect toStage(const Rect& inHolder) const;
};

/// A page of the login scene: the game's title over a panel with a heading. The pages lie side by side in a holder,
/// which slides to bring one in.
class LoginPage : public Sprite {
public:
    static constexpr double slideTime = 0.2;  // seconds

    /// The pages are shown whole: shrunk where the screen is too low (or on the tablet, too narrow) for them, centred
    /// across it, and on the tablet also up and down.
    static LoginFit fit();
    /// The same for another canvas of the tablet, whose `room` is the part that must show whole.
    static LoginFit fit(Size canvas, Size room);
    /// How a picture is made to cover the screen, as the tablet's background is: it may grow, but never shrinks.
    static LoginFit covering(Size picture);
    /// "s1.example.com" gives "s1-", and an empty domain the empty text.
    static std::string serverPrefix(const std::string& domain);
    /// The prefix and the highlighted name, as mark-up.
    static std::string serverMarkup(const std::string& prefix, const std::string& name, int size);

    /// Shows the texts again, after the language has changed.
    void translate();
    /// Takes the page off and lets the picture cache forget its pictures.
    virtual void dispose();

protected:
    static constexpr Color textColor = 0xFFFFFF, hintColor = 0xFFCC99;

    explicit LoginPage(LoginLook&&) = delete;
    explicit LoginPage(const LoginLook& look) : pageLook(look) {}

    void addTitle();
    void addPanel(const char* heading);
    Ref<Bitmap> addPicture(const char* key, double y);  // centred
    /// Sets a text now, and again whenever the language changes.
    void addWording(Callback<> show);
    Ref<TextField> addText(int textId, Rect box, int size, Color color = textColor, Align align = Align::Center);
    /// A centred line as wide as the panel.
    Ref<TextField> addLine(int textId, double y, int size, Color color = textColor, Align align = Align::Center);
    /// A button of the row at the panel's foot; `place` is how far its middle lies from the canvas's.
    void addFootButton(int textId, double place, Callback<> click);
    /// The picture behind an input, with a label to its left.
    /// The weight of the label is the form's own: the login form writes its labels bold, the registration form plain.
    Ref<TextField> addFieldFrame(const Rect& field, bool boldLabel);
    Ref<InputField> addNameField(const Rect& field, int maxChars);
    /// The input floats above the tree, so its place on the stage is worked out from the one on the canvas.
    Ref<PassWordText> makePasswordField(const Rect& field, double stageLift = 0, Callback<> onFocusOut = {}) const;
    /// Slides the holder back to the first page, and then leaves it.
    void slideOut();

    double middle() const { return pageLook.canvasWidth / 2; }

    const LoginLook& pageLook;

private:
    std::vector<Callback<>> wordings_;
    std::vector<std::string> pictureKeys_;
    Rect panel_;
};
