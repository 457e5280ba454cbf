#pragma once

#include <array>
#include <map>

#include "model/CEOBattleModel.h"
#include "utils/TextUtils.h"
#include "view/common/frame/BaseFace.h"

class Bitmap;
class Button;
class CEOBattleLine;
class CEOBattleNameWithTips;
class CEOBattlePromotionInfo;
class Effect;
class INode;
class Shape;
class WebCEOBattleAvatar;
namespace gc {
struct GC_CEOWAR_SERVER_LIST_STR;
}

/// The contest's main screen: the bracket of the list shown, with its lines, bets and games, the rounds of the
/// current step, the champion, and the buttons to the contest's windows. It draws everything from the contest model
/// and keeps nothing of its own. The phone's face and the tablet's share it, as twins.
class CEOBattleFaceBase : public BaseFace {
public:
    /// A picture that shows one of two keys: the first for the local contest or the Heaven list, the second for the
    /// cross-server contest or the Earth list.
    struct Pictures {
        const char *first, *second;
        Point at;
    };
    struct Look {
        const std::array<CEOBattleModel::ButtonPlace, 8>* buttons;
        int finalReportButton;                 // the number of the button that lists the final's games; 0 for the link
        int backButton;                        // 0 for the frame's own
        int heavenTab, earthTab, smallButton;  // the kinds of `buttons`
        const char *buttonSkin, *smallSkin, *heavenSkin, *earthSkin;
        int buttonSize, smallSize;
        Size buttonStretch;  // of the buttons that are no tabs; a side of 0 keeps the picture's
        Size smallStretch;   // of the small button, wide enough for its label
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
        Align serverListAlign;
        std::string (*worldInfo)(std::string_view markup);
        const char* buttonBar;  // stretched over its box
        Rect buttonBarAt;
        Point chatAt;               // tablet: where the chat stands
        bool fitted;                // to the device, as the phone's faces are
        double stretchX, stretchY;  // the face, with its names scaled back
    };

    /// Draws the model's state afresh: a new list or step shows what a fresh opening of it shows.
    void setFaceData();
    /// The servers of a contest across servers.
    void setWorldInfo(std::string_view markup);

    CEOBattlePromotionInfo* half(bool left) const { return left ? left_ : right_; }
    /// By heap index, 2 to 31, and 1 for the tablet's champion.
    INode* node(int k) const;
    CEOBattleLine* line(int k) const;
    Button* button(int number) const { return buttons_.at(std::size_t(number - 1)); }
    TextField* round(int i) const { return rounds_.at(std::size_t(i)); }
    TextField* description() const { return description_; }
    TextField* notice() const { return notice_; }
    TextField* betSummary() const { return betSummary_; }
    TextField* serverList() const { return serverList_; }
    TextField* finalReportLink() const { return finalReportLink_; }
    Sprite* championMark() const { return championMark_; }
    CEOBattleNameWithTips* championName() const { return championName_; }
    WebCEOBattleAvatar* championAvatar() const { return championAvatar_; }
    Bitmap* cup() const { return cup_; }
    bool glowing() const { return glowWanted_; }
    /// Which of their two pictures the background, the title, the list's picture and the champion mark show.
    bool crossServerShown() const { return crossServer_; }
    bool earthShown() const { return earth_; }

protected:
    CEOBattleFaceBase(Look&&) = delete;
    explicit CEOBattleFaceBase(const Look& look) : BaseFace(FaceType::FACE_CEO_BATTLE), look_(look) {}

    void initFace() override;
    void afterShow() override;
    void close() override;

private:
    void addButtons();
    void tapButton(Button* button);
    void resetView();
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
    std::array<Ref<Button>, 8> buttons_;
    std::array<Ref<TextField>, 5> rounds_;
    std::array<Ref<Shape>, 4> separators_;
    Ref<TextField> description_, notice_, betSummary_, serverList_, finalReportLink_;
    Ref<Bitmap> background_, strip_, title_, bang_, championPicture_, cup_;
    Ref<Sprite> championMark_;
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
