#pragma once

#include <initializer_list>
#include <string>

#include "view/common/frame/BaseFace.h"

class Bitmap;
class TextField;
class ZoneMapBase;
class ZonePageNav;

/// A face of one page of 16 lots under the name of its scene (the business district, the trade map): the title on its
/// plate, the map, the pages and the way home. Each show asks for the page that the server chooses, unless that page's
/// data brought the face up; the pages come by the bus, also while another face is shown.
class PagedMapFace : public BaseFace {
public:
    struct Look {
        const char* titlePlate;
        int titleSize;
        int titleText;     // what the title says until a page names its scene; 0 for nothing
        double bottomGap;  // under the tablet's bottom row
    };
    /// The gaps under the tablet's bottom row: the iPad's screen keeps a smaller one than the web page.
    static constexpr double webBottomGap = 12, ipadBottomGap = 4;

    ZoneMapBase* map() const { return map_; }
    ZonePageNav* pageNav() const { return pageNav_; }
    TextField* titleText() const { return title_; }
    int sceneId() const { return sceneId_; }
    int page() const { return page_; }
    /// A page that comes unasked brings the face up, also for the next role (`FaceManager::clearAllFace`).
    static constexpr bool followsWhileHidden = true;

protected:
    PagedMapFace(FaceType key, const Look& look) : BaseFace(key), look_(look) {}
    PagedMapFace(FaceType, Look&&) = delete;
    void initFace() override;
    void afterShow() override;

    virtual Ref<ZoneMapBase> makeMap() = 0;
    virtual Ref<ZonePageNav> makePageNav() = 0;
    /// Adds what the face has beyond the title, the pages and the back button, before the layout.
    virtual void addControls() {}
    /// Places the navigator, the buttons and whatever else the face shows.
    virtual void layOut() = 0;
    /// Follows the pages' news.
    virtual void subscribe() = 0;
    /// Asks for a page of a scene, scene 0 being the one that the server chooses.
    virtual void ask(int sceneId, int page) = 0;
    /// Asks for lot `number` of the page that the map shows, as the lot is tapped.
    virtual void askLot(int number) = 0;

    /// Asks for another page of the scene shown.
    void turnTo(int page) { ask(sceneId_, page); }
    /// Takes the numbers and the name of a page that has arrived, bringing the face up first if another is shown.
    void takePage(int sceneId, int page, int pageCount, const std::string& name);

    /// The phone's bar along the bottom: the navigator in its middle and the back button at its left, laid out on the
    /// 640-wide canvas and scaled to the device, with `others` scaled alike and added between them. Gives the bar's
    /// top.
    double layOutPhoneBar(std::initializer_list<Node*> others);
    /// The tablet's bottom row: the navigator in its middle and the back button at its left, the table's gap above the
    /// bottom. Gives that gap.
    double layOutTabletRow();

    Ref<Bitmap> titlePlate_;
    Ref<TextField> title_;
    Ref<ZonePageNav> pageNav_;

private:
    void goBack();

    const Look& look_;
    Ref<ZoneMapBase> map_;
    int sceneId_ = 0, page_ = 0, pageCount_ = 1;
    bool waiting_ = false;  // the page's data brought the face up, so its show asks nothing
};
