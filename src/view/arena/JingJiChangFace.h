#pragma once

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/TapItem.h"
#include "net/message/data/ArenaData.h"
#include "utils/TextStyle.h"
#include "utils/TextUtils.h"
#include "view/common/frame/BaseFace.h"

class Bitmap;
class CountDownTimer;
class CoolDownSlot;
class DuiShouListBase;
class GameImage;
class INoticeTicker;
class PaiHangBangListBase;
class TapBar;
class TextField;
class ZhanBaoListBase;
struct CompanyModel;

/// The arena: the player's standing on the ladder, the challenges left with their cool-down, the rank reward with its
/// countdown, a news line, a notice line whose names open the player menu, and three tabs of lists. It keeps no game
/// state of its own: it redraws from `JingJiChangModelLocator` while it is the face shown, and asks for fresh data on
/// every show.
class JingJiChangFaceBase : public BaseFace {
public:
    struct Look {
        const char* background;  // a built-in picture, or the place of one on the resource server
        bool remoteBackground;
        bool scaled;  // the upper block takes the Android fit, the lower one stands on the stage's bottom
        double band;  // the height of a dark band behind the upper block; 0 draws none
        Rect name;
        int nameSize;
        Rect level;         // of no width where the level is not shown
        const char* plate;  // behind the rank, the wins and the reputation; none writes their captions instead
        Rect rank, wins, honor;
        Label text;       // the captions and the figures that stand beside them
        Label timedText;  // the two countdowns' captions; their times are red
        Label plateText;  // the figures on the plates
        Rect rewardLine;
        bool rewardCaptioned;  // "Repu." between the amounts, else a small icon
        Rect collection;       // "Next collection" and its countdown
        int collectionCaption;
        bool collectionOnlyWhileCounting;
        const char* giftSkin;
        Point gift;
        HitReach giftReach;  // the room around the gift that its touches may take
        Rect challenges;
        const char* buySkin;
        double buyGap;
        bool buyShownAtFirst;
        Rect coolDown;
        int coolDownCaption;
        const char* speedUpSkin;
        Rect news;  // the ticker's window on a tree that scrolls it
        Rect notice;
        int noticeSize;
        double noticeRise, noticeFade;
        const char* box;  // around the tabs and the lists; none draws nothing
        Rect boxPlace;
        Point tabs;
        TabOptions tabOptions;
        const char *selectedTab, *unselectedTab;
        Point lists;
        Rect figure;    // the chief secretary, from the bottom left of the stage
        Point back;     // from the bottom left of the stage
        int backLabel;  // 0 for the icon alone
    };

    /// Redraws from the model; `ArenaHandler` has written it.
    void updateMyInfo();
    void updateHonusInfo();
    void cleanJingJiChangNotice();

    Button* buyButton() const { return buy_; }
    Button* speedUpButton() const { return speedUp_; }
    Button* giftButton() const { return gift_; }

protected:
    JingJiChangFaceBase(Look&&) = delete;
    explicit JingJiChangFaceBase(const Look& look) : BaseFace(FaceType::FACE_JINGJICHANG), look_(look) {}
    void initFace() override;
    void afterShow() override;
    void willDispose() override;

    virtual Ref<DuiShouListBase> makeDuiShou() = 0;
    virtual Ref<PaiHangBangListBase> makePaiHangBang() = 0;
    virtual Ref<ZhanBaoListBase> makeZhanBao() = 0;
    /// The challenges line, as mark-up.
    virtual std::string challengesText(int left) const = 0;
    /// The time of the challenge cool-down.
    virtual std::string coolDownText(int seconds) const = 0;
    virtual void showGlobalMessage(const std::string& markup) = 0;
    virtual std::string noticeMarkup(const std::string& text) const { return text; }
    virtual void changeCompanyLevel(const CompanyModel&) {}
    /// Each show, once the face has arrived.
    virtual void shown() {}

    void challenge(const ArenaMemberData& opponent);

    const Look& look_;
    Ref<Sprite> upper_, lower_;
    Ref<TextField> level_;

private:
    void addUpper();
    void addLower();
    void subscribe();
    void followCoolDown();
    void showCoolDown(int milliseconds);
    void showTab(int index);
    void showList(int index);
    void countDown(int left);
    void endCountDown();
    void updateNotice(const std::string& text);
    void openPlayerMenu(const std::string& link);
    void goBack();
    bool shownHere() const;

    Ref<TextField> name_, rank_, wins_, honor_;
    Ref<TextField> rewardGold_, rewardHonor_, collection_, collectionTime_;
    Ref<TextField> challenges_, coolDownCaption_, coolDownTime_, notice_;
    Ref<Button> buy_, speedUp_, gift_;
    Ref<CountDownTimer> countDown_;
    Ref<TapBar> tabs_;
    Ref<GameImage> figure_;
    Ref<DuiShouListBase> duiShou_;
    Ref<PaiHangBangListBase> paiHangBang_;
    Ref<ZhanBaoListBase> zhanBao_;
    Weak<const CoolDownSlot> coolDown_;
    double noticeY_ = 0;
    bool lowerBuilt_ = false;
};

class JingJiChangFace final : public JingJiChangFaceBase {
public:
    JingJiChangFace();

private:
    Ref<DuiShouListBase> makeDuiShou() override;
    Ref<PaiHangBangListBase> makePaiHangBang() override;
    Ref<ZhanBaoListBase> makeZhanBao() override;
    std::string challengesText(int left) const override;
    std::string coolDownText(int seconds) const override;
    void showGlobalMessage(const std::string& markup) override;
    void initFace() override;

    Ref<TextField> news_;
};

/// The news scroll by in a ticker; the level follows the company's, also while the face is hidden.
class WebJingJiChangFace final : public JingJiChangFaceBase {
public:
    WebJingJiChangFace();

private:
    void initFace() override;
    Ref<DuiShouListBase> makeDuiShou() override;
    Ref<PaiHangBangListBase> makePaiHangBang() override;
    Ref<ZhanBaoListBase> makeZhanBao() override;
    std::string challengesText(int left) const override;
    std::string coolDownText(int seconds) const override;
    void showGlobalMessage(const std::string& markup) override;
    std::string noticeMarkup(const std::string& text) const override;
    void changeCompanyLevel(const CompanyModel& company) override;
    void shown() override;

    Ref<INoticeTicker> ticker_;
    Ref<Bitmap> tickerGround_;
};
