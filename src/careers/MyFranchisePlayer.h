#pragma once
// The user's own player of the franchise-player career, as far as the league
// player he embodies reads it.

#include <string>

namespace xb {

class MyFranchisePlayer {
public:
    // The league player who is the user.
    std::string PlayerId;
    int Stat1 = 0;
    int Stat2 = 0;
    int Stat3 = 0;
    int Stat4 = 0;
    int Stat5 = 0;

    // The stored stat plus the bonus of the item in use; no item gives no bonus.
    int GetTotalStat1Rating() const { return Stat1; }
    int GetTotalStat2Rating() const { return Stat2; }
    int GetTotalStat3Rating() const { return Stat3; }
    int GetTotalStat4Rating() const { return Stat4; }
    int GetTotalStat5Rating() const { return Stat5; }
};

} // namespace xb
