#pragma once

#include "resource/loading/MiniQueueLoader.h"
#include "shell/Long.h"
#include "shell/touch/TouchContracts.h"
#include "view/common/lists/RowList.h"
#include "view/home/CarEffect.h"
#include "view/home/CityPlan.h"
#include "view/home/SubCompanyItem.h"

struct BranchModel;
class CityTraffic;
class CompanyItem;
class Effect;
class TakeGoldEffect;

/// The city of the home face: a picture that is dragged about, with the company, its branches and the traffic.
class SubcompanyMapBase : public Sprite, public ISlip {
public:
    void startUnitMove();
    /// Ends the walkers and cars, until the next `startUnitMove`.
    void clear();

    void updateData();
    /// The first call builds the sites, one a frame.
    void updateSubCompanyList();
    void updateSubCompanyItem(const BranchModel* branch);
    void updateCompanyData();
    /// Without an id, on the company building.
    void playUpgradeEffect(std::optional<Long> branchId);
    void showUpgradeAtOnce();

    /// Null for a position outside 1..24, and until the site is built.
    SubCompanyItem* site(int position) const;
    CompanyItem* building() const { return building_; }

    void slipStart() override { dragOrigin_ = position(); }
    void slowMove(int touchId, Point start, Point current) override;
    void slipEnd(Flick, Flick) override {}

    struct Look {
        const CityPlan::Anchors& anchors;
        double pictureHeight;
        int upgradeFrameTime;
        bool stopsAtFailedPicture;
        std::vector<CarEffect::VehiclePair> vehicles;
    };

protected:
    explicit SubcompanyMapBase(Look look) : look_(std::move(look)) {}
    void build() override;
    /// The nearest y that a drag may reach.
    virtual double limitY(double y) const = 0;

private:
    void loadPictures();
    void showCity(Image* picture);
    void pictureArrived(const MiniQueueLoader::Item& item, const MiniQueueLoader::Content& content);
    void pictureFailed(const MiniQueueLoader::Item& item);
    void showDecoration(Image* overlay);
    Ref<SubCompanyItem> makeSite() { return make<SubCompanyItem>(); }
    void placeSite(SubCompanyItem& site, int row);
    void sitesBuilt();
    void fillSites();

    const Look look_;
    std::vector<int> byDepth_;  // the position less 1 of each row of `sites_`, from the back to the front
    Ref<RowList<SubCompanyItem>> sites_;
    Ref<Bitmap> city_, decoration_;
    Ref<CityTraffic> traffic_;
    Ref<CompanyItem> building_;
    Ref<Effect> upgradeEffect_;
    Ref<MiniQueueLoader> loader_ = make<MiniQueueLoader>();
    Ref<Image> decorationColors_;  // until its transparency arrives
    Point dragOrigin_;
    bool sitesStarted_ = false;
};

class SubcompanyMap final : public SubcompanyMapBase {
public:
    static inline Weak<SubcompanyMap> ins;
    SubcompanyMap();

    // What the tutorial points at; each may be null.
    Ref<TakeGoldEffect> goldEffect() const;
    Ref<SubCompanyItem> firstUpgradableSubCompany() const;
    Ref<SubCompanyItem> firstNeedEmployeeSubCompany() const;

private:
    void build() override;
    double limitY(double y) const override { return std::min(std::max(y, topBorder_), bottomBorder_); }
    Ref<SubCompanyItem> firstSite(bool (SubCompanyItem::*test)() const) const;

    double topBorder_ = 0, bottomBorder_ = 0;
};

class WebSubcompanyMap final : public SubcompanyMapBase {
public:
    WebSubcompanyMap();

private:
    double limitY(double y) const override;

    const double topBorder_;
};
