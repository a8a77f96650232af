#pragma once
// The rules of the shared engines that differ by sport, filled in by each
// sport in its registration; a sport that fills in nothing gets the shared
// engines' plainest play.

#include <limits>
#include <memory>

namespace xb {

class IMyPlayerSportsEngine;

struct SportRules {
    // The scale on which a coach's club counts a draft pick it receives.
    struct CoachPickScale {
        int baseRating = 85;
        int roundStep = 15;
        int minRating = std::numeric_limits<int>::min();
        int basePotential = 2;
    };

    // Stadiums draw tourists, and the best attraction wins an award.
    bool stadiumTourists = false;
    // Stadiums send expeditions out.
    bool stadiumExpeditions = false;
    // A stadium's award brings its team training points and money.
    bool stadiumAwardRewards = false;
    // The best museum wins an award.
    bool stadiumMuseum = false;
    // The computer's stadiums hire a chef for an empty spot.
    bool stadiumChefs = false;

    // The franchise player takes nicknames, franchise points and friends from random events.
    bool franchisePlayerEventRewards = false;
    // A club may pay in transfer money alone, so a side of a trade may give no player nor pick.
    bool tradeMayBeMoneyAlone = false;
    // A club refuses to give its star for lesser players.
    bool tradeKeepsStars = false;
    CoachPickScale coachPickScale{};
    // The remote setting that scales the price of the players' skills; none where prices are fixed.
    const char* skillsPriceFactorSetting = nullptr;

    // The coach may own a university; its best friend's coach may join the farm team.
    bool myUniversity = false;
    // The my-player career's rules of the sport; none where it has no my-player career.
    std::unique_ptr<IMyPlayerSportsEngine> (*makeMyPlayerRules)() = nullptr;
};

} // namespace xb
