/*
 * Declares the car's screens twice, as phone faces and as tablet windows, on top of two templates
 * that differ in their view class and in a small table of constants. The template creates the view
 * when the frame is initialised, tells it about arriving and leaving if it has methods for that,
 * and follows the table's function pointer when the player goes out. The concrete classes add only
 * a constructor, except the strengthening pair, which also passes on a skill id.
 */
#pragma once

#include "components/Button.h"
#include "lang/Texts.h"
#include "shell/GameConfig.h"
#include "view/cars/IRideSkillStrengthen.h"
#include "view/common/frame/BaseFace.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/Doors.h"

// Forward declarations are enough here, as the views are handled through pointers and references
// until the templates are instantiated.
class RideChangeClothView;
class RideChangePropView;
class RideMainView;
class RideSkillListView;
class RideSkillStrengthenView;
class WebRideChangeClothView;

/// How a car face is titled and left.
struct RideFaceLook {
    FaceType key;
    int titleId;
    void (*back)();  // null goes home
};

/// A phone face that holds one of the car's views.
template <class View>
class RideFace : public BaseFace {
public:
    // Refuses a temporary look, to which look_ would be left dangling once the constructor
    // returned.
    explicit RideFace(RideFaceLook&&) = delete;
    explicit RideFace(const RideFaceLook& look) : BaseFace(look.key), look_(look) {}

    View* view() const { return view_; }

private:
    // Creates the view, so view() gives nothing useful before this has run. The title and the back
    // button come from the look.
    void initFace() override {
        initBg();
        setTitle(tr(look_.titleId));
        view_ = add(make<View>());
        showBackBtn({this, &RideFace::goBack})->setPosition(23, 860);
        GameConfig::resetRect(this);
        showFaceUpDown();
    }
    void afterShow() override {
        // The background is set again at each showing, before the base class does its own part.
        initBg();
        BaseFace::afterShow();
    }
    void goBack() {
        // With a function in the look, that call is the whole way back. The centre background is
        // disposed of only on the way home.
        if (look_.back) return look_.back();
        disposePanelCenterBg();
        Doors::home();
    }

    const RideFaceLook& look_;
    Ref<View> view_;

protected:
    void didEnter(bool forward) override {
        // Coming back to the face does not count as an arrival, so the view stays as it was left.
        if (!forward) return;
        // Checked at compile time: a view without arrive() compiles and is simply not told.
        if constexpr (requires(View & view) { view.arrive(); }) view_->arrive();
    }
};

/// How a car window is drawn and closed.
struct RidePanelLook {
    PanelType key;
    const char* background;
    int titleId;
    void (*closed)();  // after the window has closed; may be null
};

/// A tablet window that holds one of the car's views.
template <class View>
class RidePanel : public BasePanel {
public:
    // Deleted for the same reason as in RideFace, since look_ is a reference here too.
    explicit RidePanel(RidePanelLook&&) = delete;
    explicit RidePanel(const RidePanelLook& look) : BasePanel(look.key, false), look_(look) {}

    // Unlike arrive and leave, clear is not optional: every view used in a window must have it. It
    // also needs the view that initPanel makes.
    void clear() override { view_->clear(); }
    View* view() const { return view_; }

private:
    void initPanel() override {
        initBackground(look_.background);
        setTitle(tr(look_.titleId));
        showCloseBtn({this, [this] {
                          if (look_.closed) look_.closed();
                      }});
        view_ = add(make<View>());
    }

    const RidePanelLook& look_;
    Ref<View> view_;

protected:
    void willShow() override {
        initBackground(look_.background);
        // Runs at every showing, with no distinction of direction as in the face.
        if constexpr (requires(View & view) { view.arrive(); }) view_->arrive();
    }
    void didClose() override {
        // Faces have no such call, so a view cannot rely on leave() on the phone.
        if constexpr (requires(View & view) { view.leave(); }) view_->leave();
    }
};

class RideMainFace final : public RideFace<RideMainView> {
public:
    RideMainFace();
};
class WebMainRidePanel final : public RidePanel<RideMainView> {
public:
    WebMainRidePanel();
};

class RideChangeClothFace final : public RideFace<RideChangeClothView> {
public:
    RideChangeClothFace();
};
// The one window whose view class differs from that of its face; the other pairs share theirs.
class WebRideChangeClothPanel final : public RidePanel<WebRideChangeClothView> {
public:
    WebRideChangeClothPanel();
};

class RideChangePropFace final : public RideFace<RideChangePropView> {
public:
    RideChangePropFace();
};
class WebRideChangePropPanel final : public RidePanel<RideChangePropView> {
public:
    WebRideChangePropPanel();
};

class RideSkillFace final : public RideFace<RideSkillListView> {
public:
    RideSkillFace();
};
class WebRideSkillPanel final : public RidePanel<RideSkillListView> {
public:
    WebRideSkillPanel();
};

// The interface lets a caller set the skill without knowing whether it holds the face or the
// window.
class RideSkillStrengthenFace final : public RideFace<RideSkillStrengthenView>, public IRideSkillStrengthen {
public:
    RideSkillStrengthenFace();
    void setSkillId(int skillId) override;
};
class WebRideSkillStrengthenPanel final : public RidePanel<RideSkillStrengthenView>, public IRideSkillStrengthen {
public:
    WebRideSkillStrengthenPanel();
    void setSkillId(int skillId) override;
};
