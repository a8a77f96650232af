#pragma once
// The letters that write a list or a ranking under their template: free
// agents, signings, previews, projections, retirees, the hall of fame and the
// college and high-school draft news. They are written into the inbox of the
// engine they are given.

#include "text/IPostmanEngine.h"

#include <string>
#include <vector>

namespace xb {

class BasePostmanEngine;
class UniversityMetadatas;

class PostmanListLetters {
public:
    using PlayerList = IPostmanEngine::PlayerList;
    using TeamList = IPostmanEngine::TeamList;
    using TeamAndPlayer = IPostmanEngine::TeamAndPlayer;
    using TeamAndPlayerList = IPostmanEngine::TeamAndPlayerList;
    using DraftPicksByTeam = IPostmanEngine::DraftPicksByTeam;

    explicit PostmanListLetters(BasePostmanEngine& engine) : engine(engine) {}

    // Nothing is sent for an empty list.
    void SendNewFreeAgentsMessage(const SportsTeam& team, const PlayerList& listNewFreeAgents);
    void SendFreeAgentsFromWatchlistMessage(const SportsTeam& team, const PlayerList& listNewFreeAgents);
    // The richest contracts first.
    void SendBiggestFaSignedMessage(const TeamAndPlayerList& listTeamAndPlayers, bool isCollegeMode);
    // Five batters and three pitchers, each list shuffled first.
    void SendAllStarPreview(TeamAndPlayerList& listAllStarBatters, TeamAndPlayerList& listAllStarPitchers);
    // "PLAYER0", "TEAM0", "PLAYER1"... name the (team, candidate) pairs in
    // their order; a number without a candidate stays.
    void AddMvpRaceMessage(const TeamAndPlayerList& listCandidates, const PostmanMessage& sample);
    void SendYearProjectionsMessage(const TeamList& listSortedTeams, const std::string& coachTeamId);
    void SendRetiringPlayersMessage(const SportsTeam& team, const PlayerList& listPlayers);
    void SendNewHofNewPlayersMessage(const TeamAndPlayerList& listPlayers);
    void SendHighSchoolGraduatingMessage(const PlayerList& listDraftPlayers);
    void SendCollegePreDraftMessage(const SportsTeam& coachTeam,
                                    const TeamAndPlayerList& listAllDraftedPlayers);
    void SendCollegeCoachTeamDraftedPlayersMessage(const SportsTeam& coachTeam,
                                                   const PlayerList& listAllDraftedPlayers,
                                                   const PlayerList& listCoachDraftees);
    // The magazine's article on the draft and the letter that points to it.
    void SendPostDraftRankingMessage(IPersonaEngine& personaEngine, IQuilloEngine& quilloEngine,
                                     const DraftPicksByTeam& mapTeamIdAndPlayers,
                                     const TeamList& listRankedTeams, const std::vector<int>& listTeamPoints,
                                     const std::string& playerTeamId,
                                     const UniversityMetadatas* universityCatalogue);

private:
    void SendFreeAgentsLetter(const std::vector<PostmanMessage>& list, const char* listName,
                              const SportsTeam& team, const PlayerList& players);

    BasePostmanEngine& engine;
};

} // namespace xb
