#pragma once
// The football league's news letters that sum up a league event for the
// user: the off-season's biggest free-agent signings, sent when it closes.

namespace xb {

class FootballSeason;
class IPostmanEngine;

class FootballNewsRoom {
public:
    static constexpr double LEAST_SIGNING_MONEY = 3.0;
    static constexpr int MOST_SIGNINGS_LISTED = 10;
    static constexpr int LEAST_SIGNINGS_FOR_A_LETTER = 3;

    // The best-paid free-agent contracts above 3.0, at most ten, best paid
    // first; no letter for fewer than three.
    static void SendBiggestFaSignatures(FootballSeason& season, IPostmanEngine& postmanEngine);
};

} // namespace xb
