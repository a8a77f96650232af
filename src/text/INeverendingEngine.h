#pragma once
// The hidden storyline of rival coaches, told through inbox letters. Its
// chapters move with the user's titles; all of its state lives in the player
// profile and in the two teams, the engine keeps only its content.

#include "model/PlayerProfile.h"
#include "model/SportsTeam.h"
#include "text/NeverendingData.h"

#include <memory>

namespace xb {

class IPostmanEngine;

class INeverendingEngine {
public:
    virtual ~INeverendingEngine() = default;

    virtual void Init(std::shared_ptr<const NeverendingData> data) = 0;
    // The ballpark sponsor's letter of a new save's first season; the
    // storyline has no sponsor letter yet, so nothing is sent by default.
    virtual void SendBallparkSponsorMessage(SportsTeam& /*team*/, IPostmanEngine& /*postmanEngine*/) {}
    // Every day of the season; `rivalTeam` is none while the team has no
    // rival. True when the day's plot letter grants the special player.
    virtual bool OnSeasonDayPassed(PlayerProfile& player, SportsTeam& team, SportsTeam* rivalTeam, int day,
                                   bool isPlayoffs, IPostmanEngine& postmanEngine) = 0;
    // The two teams become each other's rival and the new rival writes.
    virtual void CreateNewRival(PlayerProfile& player, SportsTeam& team, SportsTeam& rivalTeam,
                                IPostmanEngine& postmanEngine) = 0;
    // At every season change, once the season's titles are given.
    virtual void OnSeasonFinished(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam* rivalTeam,
                                  bool hasWonCup, IPostmanEngine& postmanEngine) = 0;
    virtual bool HasStartedMorvathChapter(const PlayerProfile& player) const = 0;
    // The storyline rival stops: rivalry games change nothing any more.
    virtual void DisableRivalry(PlayerProfile& player, SportsTeam& rivalTeam) = 0;
};

} // namespace xb
