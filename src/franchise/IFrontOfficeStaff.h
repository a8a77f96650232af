#pragma once
// The user's front-office staff as the texts read it.

#include <memory>

namespace xb {

class MinorCoach;

class IFrontOfficeStaff {
public:
    virtual ~IFrontOfficeStaff() = default;
    // None while the office has no leader.
    virtual std::shared_ptr<MinorCoach> GetLeaderCoach() = 0;
};

} // namespace xb
