#pragma once
// The amateur draft of the baseball league as it is held: the order of picks
// from the draft engine, round after round, each pick recorded for its team
// with its quality, and the end that signs every pick on a farm contract,
// credits the universities, closes the season's draft, saves, and sends the
// ranking letter, the articles and the scouts' report. The draft screen runs
// it pick by pick at its own pace; a headless league runs it straight through.
//
// The picks live only here: they change the class in memory and nothing is
// stored before the end, so a draft left half-way starts again from the
// first pick with the stored class.

#include "model/Pair.h"
#include "sports/baseball/BaseballDraftClass.h"
#include "sports/baseball/BaseballDraftEngine.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class ICareerEngines;
class IFranchiseEngines;
class IPersonaEngine;
class IPostmanEngine;
class IQuilloEngine;
class PlayerProfile;

class BaseballLiveDraft {
public:
    enum class Turn { Computer, User, Finished };

    // The engines the end of the draft writes to; each may be absent, which
    // leaves its part out with a log line.
    struct Engines {
        IPostmanEngine* mail = nullptr;
        IPersonaEngine* feed = nullptr;
        IQuilloEngine* articles = nullptr;
        IFranchiseEngines* franchise = nullptr;
        ICareerEngines* careers = nullptr;
    };
    // One team's grade of the post-draft ranking.
    struct TeamGrade {
        std::shared_ptr<BaseballTeam> team;
        int grade = 0;
    };

    // Grades are out of this.
    static constexpr int MAX_DRAFT_GRADE = 80;
    // The scout-of-the-year title goes to one of the first ranked teams.
    static constexpr int SCOUT_OF_YEAR_CANDIDATES = 7;
    static constexpr int DRAFTEE_MORALE_BONUS = 50;

    // The stored class, or a new one (stored at once) when none is stored or
    // it has no batter or fewer prospects than the draft has picks.
    static std::shared_ptr<BaseballDraftClass> LoadOrMakeDraftClass(BaseballSeason& season,
                                                                    const Engines& engines);

    // `computerPicksForUser` in the franchise-player career, where the user
    // runs no team's draft. The order is fixed here, from the season's teams.
    BaseballLiveDraft(std::shared_ptr<BaseballSeason> season, std::shared_ptr<BaseballDraftClass> draftClass,
                      std::string userTeamId, bool computerPicksForUser, int draftYear);

    // Moves past the end of a round, and says who picks now; Finished after
    // the last pick of the last round.
    Turn NextTurn();
    // The team whose turn it is; none once the draft is over.
    std::shared_ptr<BaseballTeam> PickingTeam() const;
    // The engine's choice for the picking team; none when the class is empty.
    std::shared_ptr<BaseballPlayer> ChoosePick();
    // Records the picking team's pick (none makes an empty pick, worth 0),
    // takes the prospect out of the class and passes the turn on. Returns the
    // pick's quality.
    int DraftPlayer(const std::shared_ptr<BaseballPlayer>& player);
    // Every remaining pick made by the engine, the user's included.
    void PickToTheEnd();

    // The end of the draft, once: every pick joins his team on a one-year
    // farm contract and credits his university; the season's draft is
    // closed; the season (without its game days) and the deletion of the
    // class are saved in one commit; then the scouts' report, the
    // universities' ranking, the profile's friendship, the ranking letter,
    // the scout of the year and the first round's article.
    void Finish(const Engines& engines, PlayerProfile* profile);
    bool IsFinished() const { return isFinished; }

    // Teams by summed pick quality, best first (stable), each graded
    // min(80, points / 3).
    std::vector<TeamGrade> Ranking() const;

    int CurrentRound() const { return currentTurn; }
    int PickingTeamIndex() const { return pickingTeamIndex; }
    const std::vector<std::shared_ptr<BaseballTeam>>& SortedTeams() const { return listSortedTeams; }
    const BaseballDraftClass& DraftClass() const { return *draftClass; }
    // Team id and its picks in pick order, teams in the order of their first pick.
    const std::vector<Pair<std::string, std::vector<std::shared_ptr<SportsPlayer>>>>& PicksByTeam() const {
        return mapTeamIdDraftedPlayers;
    }
    // The first round in pick order, an empty pick with no player.
    const std::vector<Pair<std::shared_ptr<SportsTeam>, std::shared_ptr<SportsPlayer>>>& FirstRound() const {
        return mapTeamAndPlayersForQuillo;
    }
    const std::string& UserTeamId() const { return userTeamId; }

private:
    void SignThePicks(ICareerEngines* careers);
    void SaveTheClosedDraft();
    void SendPostDraftMessage(const Engines& engines);

    std::shared_ptr<BaseballSeason> season;
    std::shared_ptr<BaseballDraftClass> draftClass;
    std::string userTeamId;
    bool computerPicksForUser;
    int draftYear;
    BaseballDraftEngine draftEngine;

    std::vector<std::shared_ptr<BaseballTeam>> listSortedTeams;
    std::vector<Pair<std::string, std::vector<std::shared_ptr<SportsPlayer>>>> mapTeamIdDraftedPlayers;
    std::vector<Pair<std::shared_ptr<BaseballTeam>, int>> listTeamAndPoints;
    std::vector<Pair<std::shared_ptr<SportsTeam>, std::shared_ptr<SportsPlayer>>> mapTeamAndPlayersForQuillo;
    int currentTurn = 1;
    int pickingTeamIndex = 0;
    bool isFinished = false;
};

} // namespace xb
