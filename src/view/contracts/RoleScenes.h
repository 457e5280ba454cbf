#pragma once

#include <string>
#include <vector>

struct RoleDetailInfoData;
struct RoleInfoData;

/// `CREATE_ROLE_SCENE`
class ICreateRoleScene {
public:
    virtual ~ICreateRoleScene() = default;
    virtual void setRandomName(const std::string& name) = 0;
};

/// `HE_FU_SCENE`
class IHeFuScene {
public:
    virtual ~IHeFuScene() = default;
    /// Builds a row for each role.
    virtual void showMsg(const std::vector<RoleInfoData>& roles) = 0;
    /// Adds the level and the secretary to the rows.
    virtual void setData(const std::vector<RoleDetailInfoData>& details) = 0;
};
