#pragma once

#include <vector>

struct RoleInfoData;

/// `HE_FU_SCENE`
class IHeFuScene {
public:
    virtual ~IHeFuScene() = default;
    /// Builds a row for each role.
    virtual void showMsg(const std::vector<RoleInfoData>& roles) = 0;
};
