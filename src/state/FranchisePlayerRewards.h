#pragma once
// The franchise-player career a story event's rewards reach, where the hub's
// sport gives it event rewards; none where it gives none.

namespace xb {

class IFranchisePlayerRewards;

IFranchisePlayerRewards* FranchisePlayerRewards();

} // namespace xb
