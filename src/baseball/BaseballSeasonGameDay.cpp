// The game-day pipeline: today's games, the day's league events (contracts,
// news, injuries, the draft class, letters, trades), the next day, then the
// end of spring training, of the regular season or of a playoff day, and last
// the day's awards and the international scouting day.

#include "baseball/BaseballCalendarEngines.h"
#include "baseball/BaseballDayEngines.h"
#include "baseball/BaseballDayGames.h"
#include "baseball/BaseballDraftClass.h"
#include "baseball/BaseballNewsRoom.h"
#include "baseball/BaseballPlayoffsEngine.h"
#include "baseball/BaseballSeason.h"
#include "careers/IUniversityRankings.h"
#include "franchise/IDifficultyDirector.h"
#include "franchise/IInternationalScouting.h"
#include "model/Logger.h"
#include "model/MinorTeam.h"
#include "model/PlayerProfile.h"
#include "stadium/IStadiumEngine.h"
#include "stadium/Stadium.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/IMinorTeamKeeper.h"
#include "text/BaseballPostmanEngine.h"
#include "text/INeverendingEngine.h"
#include "text/IPostmanEngine.h"

#include <stdexcept>

namespace xb {
namespace {

constexpr int kProjectionsLetterDay = 1;
constexpr int kRenewMenuDay = 2;
constexpr int kRenewMenuFirstSeason = 2;
constexpr int kUniversitiesRankingDay = 68;
constexpr int kUniversitiesNudgeDay = 72;

MinorTeam* UserMinorTeam() {
    const auto& keeper = BaseballDayEngines::GetInstance().minorTeams;
    return keeper ? keeper->GetMinorTeam() : nullptr;
}

// The chef of the user's ballpark proposes a new menu from the second season on.
void SendRenewMenuLetter(const BaseballTeam& coachTeam, const PlayerProfile* profile,
                         IPostmanEngine& postmanEngine) {
    const auto stadiums = ControllerEngines::Get().stadium;
    if (!stadiums) {
        ControllerEngines::LogSkipped("The chef's menu letter", "stadium engine");
        return;
    }
    const auto stadium = stadiums->GetStadiumOfTeam(coachTeam.Id);
    if (stadium && stadium->Chef && profile && profile->SeasonsCount >= kRenewMenuFirstSeason)
        postmanEngine.SendRenewStadiumMenuMessage(coachTeam, stadium->Name, *stadium->Chef);
}

} // namespace

void BaseballSeason::FinishCurrentGameDay(const IStringProvider* context, const std::string& playerTeamId,
                                          IPersonaEngine* personaEngine, IQuilloEngine* quilloEngine,
                                          IPostmanEngine* postmanEngine,
                                          INeverendingEngine* neverendingEngine,
                                          IAnalyticsSender* analyticsSender) {
    if (!postmanEngine) throw std::logic_error("The game day cannot be finished without an inbox engine");
    const auto profile = DataContainer::Instance().GetPlayer();
    const auto coachTeam = GetBaseballTeamById(playerTeamId);
    const bool isFranchisePlayerMode = IsFranchisePlayerMode();

    BaseballDayGames::GenerateGamesForCurrentDay(*this, playerTeamId, *postmanEngine, neverendingEngine,
                                                 analyticsSender, profile.get(), coachTeam.get());

    // The day's events: a failure skips the rest of them, never the next day.
    try {
        ManageContractOffers(playerTeamId, postmanEngine, analyticsSender);
        if (profile && coachTeam && personaEngine && quilloEngine)
            BaseballNewsRoom::SendNewsMessages(*profile, *this, *personaEngine, *quilloEngine, *postmanEngine,
                                               neverendingEngine, *coachTeam);
        else
            Logger::Log("The day's news skipped: no profile, team, feed or magazine engine");
        BaseballDayGames::ManageInjuries(*this, *postmanEngine, playerTeamId);
        if (!IsPreseason) ManageDraftClass<BaseballDraftClass>(coachTeam.get(), postmanEngine);
        if (!IsPreseason && coachTeam) {
            if (!isFranchisePlayerMode && !IsCollegeMode()) {
                if (CurrentDay == kRenewMenuDay)
                    SendRenewMenuLetter(*coachTeam, profile.get(), *postmanEngine);
                if (CurrentDay == kUniversitiesNudgeDay) postmanEngine->SendUniversitiesNudgeMessage();
                if (CurrentDay == kUniversitiesRankingDay) {
                    if (const auto& universities = BaseballCalendarEngines::GetInstance().universities)
                        universities->GenerateUniversitiesRanking(
                            *coachTeam, DataContainer::Instance().GetListLastNames(), postmanEngine, false);
                    else
                        Logger::Log("The universities' ranking skipped: no university engine is attached");
                }
            }
            if (SeasonConfig && SeasonConfig->IsRivalryEnabled && !isFranchisePlayerMode &&
                neverendingEngine && profile) {
                const auto rivalTeam =
                    coachTeam->RivalTeamId.empty() ? nullptr : GetBaseballTeamById(coachTeam->RivalTeamId);
                if (neverendingEngine->OnSeasonDayPassed(*profile, *coachTeam, rivalTeam.get(), CurrentDay,
                                                         IsInPlayoffs(), *postmanEngine))
                    GiveSpecialPlayer(*coachTeam, analyticsSender);
            }
        }
        if (IsPreseason && CurrentDay == kProjectionsLetterDay && !IsCollegeMode())
            if (auto* baseballPostman = dynamic_cast<BaseballPostmanEngine*>(postmanEngine))
                baseballPostman->SendYearProjectionsMessage(*this, playerTeamId);
        if (AreTradesOpen() && !IsOffseason && !IsPreseason && !IsCollegeMode()) {
            GenerateTradeOffers(playerTeamId, postmanEngine, analyticsSender, context);
        } else {
            auto& hub = DataContainer::Instance();
            if (!hub.getListTradeOffers().empty()) hub.saveTradeOffers({});
        }
        BaseballDayGames::BalancePitching(*this);
        if (SeasonConfig && SeasonConfig->IsDynamicDifficultyOn) {
            if (const auto& director = BaseballCalendarEngines::GetInstance().difficultyDirector)
                director->OnSeasonDayEnded(*this, playerTeamId);
            else
                Logger::Log("The difficulty director's day skipped: no director is attached");
        }
        if (isFranchisePlayerMode && coachTeam) BaseballDayGames::FinishFranchisePlayerDay(*this, *coachTeam);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }

    Logger::Log("Gamescores are safe");
    HasToFinishDay = false;
    ++CurrentDay;
    if (IsInPlayoffs()) ++PlayoffsDay;

    bool endsSpringTraining = false;
    try {
        if (IsInPlayoffs()) {
            if (CurrentPlayoffsStep == PlayoffsStep::Finished && !arePlayoffsFinished)
                FinishPlayoffs(profile.get(), coachTeam.get());
            else
                BaseballPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(*this);
        } else if (CurrentDay >= (IsPreseason ? SPRING_TRAINING_DAYS : DaysInSeason())) {
            if (IsPreseason) {
                endsSpringTraining = true;
            } else {
                StartPlayoffs();
                if (!isFranchisePlayerMode && !IsCollegeMode() && coachTeam)
                    if (const MinorTeam* minorTeam = UserMinorTeam())
                        postmanEngine->SendMinorTeamReportMessage(*coachTeam, *minorTeam);
            }
        }
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    // A spring training that cannot end would leave a season without a
    // calendar: its failure fails the day.
    if (endsSpringTraining) {
        Logger::Log("End of Spring training!");
        ++CurrentDay;
        EndSpringTraining(playerTeamId, personaEngine, postmanEngine);
    }

    ManageAwardsForPlayers(context, personaEngine, quilloEngine, postmanEngine, playerTeamId);

    if (IsInternationalScoutingOpen() && coachTeam) {
        if (const auto& scouting = BaseballCalendarEngines::GetInstance().internationalScouting)
            scouting->GenerateScoutingDay(*coachTeam, postmanEngine, CurrentDay, DaysInSeason());
        else
            Logger::Log("The international scouting day skipped: no scouting engine is attached");
    }
}

} // namespace xb
