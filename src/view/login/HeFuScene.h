#pragma once

#include "net/message/data/RoleData.h"
#include "net/message/data/SecretaryData.h"
#include "view/common/lists/RowList.h"
#include "view/contracts/RoleScenes.h"
#include "view/login/RoleScene.h"

/// The choice among the roles that one account has on merged servers. The rows come with the role list and stay blank
/// until the details come, which may be earlier or later.
class HeFuSceneBase : public RoleScene, public IHeFuScene {
public:
    /// Replaces the rows, and selects the first.
    void showMsg(const std::vector<RoleInfoData>& roles) override;
    /// Fills the rows that there are, and selects the first role of these.
    void setData(const std::vector<RoleDetailInfoData>& details);

protected:
    struct Look;
    explicit HeFuSceneBase(Look&&) = delete;
    explicit HeFuSceneBase(const Look& look);
    ~HeFuSceneBase() override;
    /// Follows the roles' details.
    void build() override;

    /// Adds what only this tree has, and gives the line of the secretary's name.
    virtual Ref<TextField> addCaptions() = 0;
    virtual std::string secretaryLine(const std::string& nameMarkup) const { return nameMarkup; }
    void openView();
    void closeView();
    const Look& look() const { return look_; }

private:
    class ServerItem;

    Ref<ServerItem> makeRow();
    void fillRow(ServerItem& row, int position);
    ServerItem* rowOf(Long roleId) const;
    void highlight(ServerItem* row);
    void select(const RoleDetailInfoData& role);
    void start();

    const Look& look_;
    std::optional<std::vector<RoleDetailInfoData>> latestDetails_;
    std::vector<RoleInfoData> roles_;
    Ref<RowList<ServerItem>> rows_;
    std::optional<Long> selectedRole_;  // whose row is framed
    Ref<GameImage> secretary_;
    Ref<TextField> secretaryName_;
    Ref<Button> startButton_;
};

/// Has a view only from a role list to the login's success.
class HeFuScene final : public HeFuSceneBase {
public:
    HeFuScene();

private:
    void build() override;
    Ref<TextField> addCaptions() override;
    std::string secretaryLine(const std::string& nameMarkup) const override;
};

class IpadHeFuScene final : public HeFuSceneBase {
public:
    IpadHeFuScene();

private:
    void build() override {
        HeFuSceneBase::build();
        openView();
    }
    Ref<TextField> addCaptions() override;
};
