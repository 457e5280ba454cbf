#pragma once

#include <array>

#include "view/common/frame/BaseFace.h"
#include "view/tvtwar/KuaFu3v3Data.h"

class Bitmap;
class KuaFuArmyListPanel;
class KuaFuBattleReportPanel;
class KuaFuMyArmyPanel;
class KuaFuTop3Panel;

/// `FACE_KUA_FU_3V3_OUT`, the cross-server 3v3 contest: the rule box with its sign-up, and one of four sections, the
/// team list, the own team, the reports or the top three. Each data method shows its section with what it is given.
class KuaFu3v3OutFaceBase : public BaseFace {
public:
    enum Title { DIAN_FENG_DUI_JUE = 0, DIAN_FENG_WANG_ZUO = 1, ZHAN_DUI_LIE_BIAO = 2 };

    struct Look {
        const char* background;
        Size backgroundSize;  // 0 on a side takes the stage's
        Point origin;         // of the content
        std::array<const char*, 3> titles;
        Point titleAt;
        const char *ruleGround, *sectionGround;
        Point ruleAt, sectionAt;
        Rect ruleText;
        bool centresWrappedRule;  // or only a rule of one line, a longer one standing at the top
        Point rules, signUp;
        bool backdropFollowsTop3;  // the phone hides the sections' ground for the top three
        Point top3At;              // over the rule box on the phone
        double separatorY;
        const char* buttonSkin;
        int textSize;  // of the rule
    };

    void setRuleInfo(const KuaFuRuleInfo& info);
    void setTeamList(const KuaFuTeamList& list);
    void setMyTeamList(const KuaFuOwnTeam& team);
    void setBattleReportList(const KuaFuReportList& list);
    void setTop3List(const KuaFuTop3& top);
    KuaFuMyArmyPanel* myTeamPanel() const { return myTeam_; }
    KuaFuArmyListPanel* teamListPanel() const { return teams_; }
    KuaFuBattleReportPanel* reportPanel() const { return reports_; }
    KuaFuTop3Panel* top3Panel() const { return top3_; }
    int titleState() const { return title_; }
    const Bitmap* ruleBox() const { return ruleGround_; }

    Ref<TextField> ruleText;
    Ref<Button> rulesButton, signUp;

protected:
    explicit KuaFu3v3OutFaceBase(Look&&) = delete;
    explicit KuaFu3v3OutFaceBase(const Look& look) : BaseFace(FaceType::FACE_KUA_FU_3V3_OUT), look_(look) {}

    void initFace() override;
    virtual void addBack() = 0;
    void goBack();

private:
    void show(Node* section, Title title);
    void hideSections();
    void placeRuleBox();

    const Look& look_;
    Ref<Sprite> content_, sectionGround_, separator_;
    Ref<Bitmap> ruleGround_;
    std::array<Ref<Sprite>, 3> titles_;
    Ref<KuaFuArmyListPanel> teams_;
    Ref<KuaFuMyArmyPanel> myTeam_;
    Ref<KuaFuBattleReportPanel> reports_;
    Ref<KuaFuTop3Panel> top3_;
    int title_ = DIAN_FENG_DUI_JUE;
    bool registered_ = false;
};

class KuaFu3v3OutFace final : public KuaFu3v3OutFaceBase {
public:
    KuaFu3v3OutFace();

private:
    void initFace() override;
    void addBack() override;
};

class WebKuaFu3v3OutFace final : public KuaFu3v3OutFaceBase {
public:
    WebKuaFu3v3OutFace();

private:
    void addBack() override;
    void afterShow() override;
};
