#pragma once

#include "platform/display/Sprite.h"
#include "view/chamber/ICommerceScreen.h"

class CommerceActivityInfo;
class CommerceApplicationInfo;
class CommerceDialyInfo;
class CommerceInfo;
class CommerceMembersInfo;
class TapBar;

/// The own chamber's tab bar and its five views, which both trees' screens hold. The position tag of each reply
/// chooses the tabs: 1 gives four, 2 and 3 add the applications, any other keeps the tabs there are.
///
/// The phone's tab asks for its page and keeps the view shown until the answer, which shows its own view whatever tab
/// is marked. The tablet's tab shows its view at once, emptied, and an answer fills the view of its tab only. Which of
/// the two a tree does is a field of its table.
class CommerceTabs final : public Sprite, public ICommerceScreen {
public:
    enum Tab { Info, Members, Log, Activities, Applications };

    void showCommerceInfo(const gc::GC_SHOW_SELF_COMMERCE_INFO_PANEL& reply) override;
    void showMemberList(const gc::GC_SHOW_SELF_COMMERCE_MEMBER_PANEL& reply) override;
    void showDialyInfo(const gc::GC_SHOW_SELF_COMMERCE_LOG_PANEL& reply) override;
    void showActivityInfo(const gc::GC_SHOW_SELF_COMMERCE_ACTIVITY_PANEL& reply) override;
    void showApplicationInfo(const gc::GC_COMMERCE_APPLICANT_LIST& reply) override;

    /// Phone: takes the views off and blanks those of the information, the log and the activities.
    void hideAll();
    /// Tablet: forgets the tabs and the tag, and empties every view, so that the next answer opens as on a new window.
    void reset();

    Ref<TapBar> tabs;
    Ref<CommerceInfo> info;
    Ref<CommerceMembersInfo> members;
    Ref<CommerceDialyInfo> log;
    Ref<CommerceActivityInfo> activities;
    Ref<CommerceApplicationInfo> applications;
    int positionTag = -1;

private:
    void build() override;
    void makeTabs();
    Sprite* view(Tab tab);
    /// The view that an answer fills: on the phone made on first need and put on show alone; on the tablet that of
    /// a tab once chosen, or the information's, else empty, and the answer is dropped.
    template <class View>
    View* answered(Ref<View>& view, Tab tab, const char* what);
    template <class View, class Data>
    void fill(Ref<View>& view, Tab tab, const Data& data, int tag, const char* what);
    /// Takes every view off.
    void takeOff();
    /// Takes every view off and empties it.
    void empty();
    void selected(int index);
    void applyTag(int tag);
};
