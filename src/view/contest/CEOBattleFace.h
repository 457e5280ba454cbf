#pragma once

#include <array>
#include <map>
#include <optional>

#include "components/Button.h"
#include "utils/TextUtils.h"
#include "view/common/frame/BaseFace.h"
#include "view/contest/ICEOBattleFace.h"

class Bitmap;
class CEOBattleLine;
class CEOBattleNameWithTips;
class CEOBattlePromotionInfo;
class Effect;
class INode;
class NineSlice;
class Shape;
class WebCEOBattleAvatar;
namespace gc {
struct GC_CEOWAR_SERVER_LIST_STR;
}

/// The contest's main screen: the bracket of the list shown, with its lines, bets and games, the rounds of the
/// current step, the champion, and the buttons to the contest's windows. It draws everything from the contest model
/// and keeps nothing of its own. The phone's face and the tablet's share it, as twins.
class CEOBattleFaceBase : public BaseFace, public ICEOBattleFace {
public:
    /// A picture that shows one of two keys: the first for the local contest or the Heaven list, the second for the
    /// cross-server contest or the Earth list.
    struct Pictures {
        const char *first, *second;
        Point at;
    };
    /// A button of the face: its label and where it stands.
    struct ButtonPlace {
        int textId = 0;  // 0 for a tab, whose picture names its list
        Point at;
    };
    struct Look {
        ButtonPlace rules, myBet, matchRecord, priceRank, championBet;
        std::optional<ButtonPlace> finalReport;  // none: a link lists the final's games
        std::optional<ButtonPlace> back;         // none: the frame's own
        ButtonPlace heavenTab, earthTab;
        const char *buttonSkin, *championBetSkin, *heavenSkin, *earthSkin;
        int buttonSize, championBetSize;
        Size buttonStretch;       // of the buttons that are no tabs; a side of 0 keeps the picture's
        Size championBetStretch;  // wide enough for its label
        Pictures background, strip, title, bang, championMark;
        bool titleNamesList;  // the face's title names the list, else `bang` shows it
        Point leftHalf, rightHalf;
        const char* cup;
        Point cupAt;
        bool glow;  // around the cup
        Point glowAt;
        Rect championName;  // on the champion mark; empty for none
        int championNameSize;
        bool avatars;  // the champion's and the finalists'
        Point championAvatar;
        Rect finalReportLink;
        int finalReportSize;
        Rect betSummary;
        int betSummarySize;
        Point rounds;
        double roundWidth, roundStep;
        int roundSize;
        double separatorLength;
        bool roundsOnTwoLines;  // the first line break of a round goes
        Rect description, notice;
        int textSize;
        Rect serverList;
        int serverListSize;
        Color serverListColor;
        const char* serverListPlate;  // under the list, where the server's colours stand on the cross-server purple
        Align serverListAlign;
        std::string (*worldInfo)(std::string_view markup);
        const char* buttonBar;  // stretched over its box
        Rect buttonBarAt;
        Point chatAt;               // tablet: where the chat stands
        bool fitted;                // to the device, as the phone's faces are
        double stretchX, stretchY;  // the face, with its names scaled back
    };

    /// In the order in which they were added; a button that the tree lacks is empty.
    struct Buttons {
        Ref<Button> rules, myBet, matchRecord, priceRank, championBet, finalReport, back, heavenTab, earthTab;
    };

    void setFaceData() override;
    /// The servers of a contest across servers.
    void setWorldInfo(std::string_view markup);

    CEOBattlePromotionInfo* half(bool left) const { return left ? left_ : right_; }
    /// By heap index, 2 to 31, and 1 for the tablet's champion.
    INode* node(int k) const;
    CEOBattleLine* line(int k) const;
    const Buttons& buttons() const { return buttons_; }
    TextField* round(int i) const { return rounds_.at(std::size_t(i)); }
    TextField* description() const { return description_; }
    TextField* notice() const { return notice_; }
    TextField* betSummary() const { return betSummary_; }
    TextField* serverList() const { return serverList_; }
    NineSlice* serverListPlate() const { return serverListPlate_; }
    TextField* finalReportLink() const { return finalReportLink_; }
    Sprite* championMark() const { return championMark_; }
    CEOBattleNameWithTips* championName() const { return championName_; }
    WebCEOBattleAvatar* championAvatar() const { return championAvatar_; }
    Bitmap* cup() const { return cup_; }
    /// The ground of the bracket: on the phone its plate, on the tablet the whole face's.
    Bitmap* bracketGround() const { return background_; }
    /// The tablet's ground of the round strip and the buttons.
    NineSlice* buttonBar() const { return buttonBar_; }
    bool glowing() const { return glowWanted_; }
    /// Which of their two pictures the background, the title, the list's picture and the champion mark show.
    bool crossServerShown() const { return crossServer_; }
    bool earthShown() const { return earth_; }

protected:
    CEOBattleFaceBase(Look&&) = delete;
    explicit CEOBattleFaceBase(const Look& look) : BaseFace(FaceType::FACE_CEO_BATTLE), look_(look) {}

    void initFace() override;
    void afterShow() override;
    void didLeave() override;

private:
    void addButtons();
    Ref<Button> addButton(const ButtonPlace& place, Button::Click tap, const char* skin, int size, Size stretch);
    void askBet();
    void resetView();
    void fitServerListPlate();
    void drawStage();
    void drawFinal();
    void showFinalists();
    void showPictures();
    void startGlow();
    void glowArrived();
    void stopGlow();
    void takeChat();
    void serverListArrived(const gc::GC_CEOWAR_SERVER_LIST_STR& message);
    void goBack();

    const Look& look_;
    Ref<CEOBattlePromotionInfo> left_, right_;
    std::map<int, INode*> nodes_;
    std::map<int, CEOBattleLine*> lines_;
    Buttons buttons_;
    std::array<Ref<TextField>, 5> rounds_;
    std::array<Ref<Shape>, 4> separators_;
    Ref<TextField> description_, notice_, betSummary_, serverList_, finalReportLink_;
    Ref<NineSlice> serverListPlate_;
    Ref<Bitmap> background_, strip_, title_, bang_, championPicture_, cup_;
    Ref<Sprite> championMark_;
    Ref<NineSlice> buttonBar_;
    Ref<CEOBattleNameWithTips> championName_;
    Ref<WebCEOBattleAvatar> championAvatar_;
    Ref<Effect> glow_;
    bool glowWanted_ = false, crossServer_ = false, earth_ = false;
};

class CEOBattleFace final : public CEOBattleFaceBase {
public:
    CEOBattleFace();
};

class WebCEOBattleFace final : public CEOBattleFaceBase {
public:
    WebCEOBattleFace();
};
