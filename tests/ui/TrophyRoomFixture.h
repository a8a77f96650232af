#pragma once
// A career of the real game with three finished seasons stored in its slot,
// told from the league's own clubs and players: leaders, record entries and
// final standings as the season change writes them, plus the titles and the
// hall of fame those seasons left behind.

#include "sports/baseball/BaseballSeasonHistory.h"
#include "ui/HubCareer.h"

#include <memory>
#include <string>
#include <vector>

namespace xb::test {

class TrophyRoomCareer : public HubCareer {
public:
    TrophyRoomCareer();

    BaseballTeam& Club(int index) const { return *season->ListTeams[static_cast<std::size_t>(index)]; }
    // Stores the seasons as the season change does.
    void Store(const std::vector<std::shared_ptr<BaseballSeasonHistory>>& history);
    static std::string TextOf(QObject* root, const char* name);
    // The phone's back key.
    static void PressBack(HubScene& scene);

    std::vector<std::shared_ptr<BaseballSeasonHistory>> seasons;
    // A free agent who set the career hits record.
    std::shared_ptr<SportsPlayer> hitsLeader;
    // The user's hall-of-famer, and another club's.
    std::shared_ptr<BaseballPitcher> userHallOfFamer;
    std::shared_ptr<BaseballBatter> otherHallOfFamer;
};

} // namespace xb::test
