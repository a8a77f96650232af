// The game-day pipeline: today's games, the day's league events (contracts,
// news, injuries, the draft class, letters, trades), the next day, then the
// end of spring training, of the regular season or of a playoff day, and last
// the day's awards and the international scouting day.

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
#include "state/DataContainer.h"
#include "state/DraftClassManager.h"
#include "state/GameDayContext.h"
#include "state/IMinorTeamKeeper.h"
#include "text/BaseballPostmanEngine.h"
#include "text/INeverendingEngine.h"
#include "text/IPostmanEngine.h"

#include <stdexcept>

namespace xb {
namespace {

// These days are compared with CurrentDay while the day's events run, before FinishCurrentGameDay
// moves it on, so 2 means the day being finished. The projections letter counts days of spring
// training, the others days outside it.
constexpr int kProjectionsLetterDay = 1;
constexpr int kRenewMenuDay = 2;
constexpr int kRenewMenuFirstSeason = 2;
constexpr int kUniversitiesRankingDay = 68;
constexpr int kUniversitiesNudgeDay = 72;

// Null when no keeper is attached as well as when the keeper has no team, so callers need a single
// check.
MinorTeam* UserMinorTeam(const GameDayContext& day) {
    return day.minorTeams ? day.minorTeams->GetMinorTeam() : nullptr;
}

// The chef of the user's ballpark proposes a new menu from the second season on.
void SendRenewMenuLetter(const GameDayContext& day, const BaseballTeam& coachTeam) {
    if (!day.stadiums) {
        Logger::Log("The chef's menu letter skipped: no stadium engine is attached");
        return;
    }
    const auto stadium = day.stadiums->GetStadiumOfTeam(coachTeam.Id);
    // The letter needs a stadium, a chef and a profile, and goes without a word when one is
    // missing. A SeasonsCount of 1 sends nothing, 2 is the first that does.
    if (stadium && stadium->Chef && day.profile && day.profile->SeasonsCount >= kRenewMenuFirstSeason)
        day.Mail().SendRenewStadiumMenuMessage(coachTeam, stadium->Name, *stadium->Chef);
}

} // namespace

// Errors from the day's events and from the playoff handling are logged and the day goes on. Those
// from the games, the end of spring training, the awards and the scouting reach the caller.
void BaseballSeason::FinishCurrentGameDay(const GameDayContext& day) {
    if (&day.season != this) throw std::invalid_argument("The game day is one of another season");
    IPostmanEngine& postmanEngine = day.Mail();
    PlayerProfile* profile = day.profile;
    BaseballTeam* coachTeam = day.userTeam;
    const std::string& playerTeamId = day.userTeamId;
    const bool isFranchisePlayerMode = IsFranchisePlayerMode();

    // Stands outside the try: if the games fail, the exception leaves before CurrentDay moves, so
    // the day does not count as finished.
    BaseballDayGames::GenerateGamesForCurrentDay(day);

    // The day's events: a failure skips the rest of them, never the next day.
    try {
        ManageContractOffers(day);
        if (profile && coachTeam && day.feed && day.magazine)
            BaseballNewsRoom::SendNewsMessages(day);
        else
            Logger::Log("The day's news skipped: no profile, team, feed or magazine engine");
        BaseballDayGames::ManageInjuries(day);
        if (!IsPreseason)
            DraftClassManager::ManageDraftClass<BaseballDraftClass>(coachTeam, &postmanEngine, day.franchise);
        if (!IsPreseason && coachTeam) {
            if (!isFranchisePlayerMode && !IsCollegeMode()) {
                if (CurrentDay == kRenewMenuDay) SendRenewMenuLetter(day, *coachTeam);
                if (CurrentDay == kUniversitiesNudgeDay) postmanEngine.SendUniversitiesNudgeMessage();
                if (CurrentDay == kUniversitiesRankingDay) {
                    if (day.universities)
                        day.universities->GenerateUniversitiesRanking(
                            *coachTeam, DataContainer::Instance().GetListLastNames(), &postmanEngine, false);
                    else
                        Logger::Log("The universities' ranking skipped: no university engine is attached");
                }
            }
            if (SeasonConfig && SeasonConfig->IsRivalryEnabled && !isFranchisePlayerMode && day.storyline &&
                profile) {
                const auto rivalTeam =
                    coachTeam->RivalTeamId.empty() ? nullptr : GetBaseballTeamById(coachTeam->RivalTeamId);
                // A true result hands the user a special player on the same day. A rival that is
                // not set is passed on as null.
                if (day.storyline->OnSeasonDayPassed(*profile, *coachTeam, rivalTeam.get(), CurrentDay,
                                                     IsInPlayoffs(), postmanEngine))
                    GiveSpecialPlayer(day);
            }
        }
        // The projections letter is sent through the baseball mail engine's own type, hence the
        // cast; with another mail engine the letter is left out silently.
        if (IsPreseason && CurrentDay == kProjectionsLetterDay && !IsCollegeMode())
            if (auto* baseballPostman = dynamic_cast<BaseballPostmanEngine*>(&postmanEngine))
                baseballPostman->SendYearProjectionsMessage(*this, playerTeamId);
        if (AreTradesOpen() && !IsOffseason && !IsPreseason && !IsCollegeMode()) {
            GenerateTradeOffers(day);
        } else {
            // Offers outlive the days between two offer days, because GenerateTradeOffers returns
            // early on those. Once trading is closed they are dropped here, and the test for an
            // empty list spares a save on each later day.
            auto& hub = DataContainer::Instance();
            if (!hub.getListTradeOffers().empty()) hub.saveTradeOffers({});
        }
        BaseballDayGames::BalancePitching(*this);
        if (SeasonConfig && SeasonConfig->IsDynamicDifficultyOn) {
            if (day.difficultyDirector)
                day.difficultyDirector->OnSeasonDayEnded(*this, playerTeamId);
            else
                Logger::Log("The difficulty director's day skipped: no director is attached");
        }
        if (isFranchisePlayerMode && coachTeam) BaseballDayGames::FinishFranchisePlayerDay(day);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }

    Logger::Log("Gamescores are safe");
    HasToFinishDay = false;
    ++CurrentDay;
    // Counts only days that began in the playoffs. StartPlayoffs, further down, sets PlayoffsDay
    // to 1 itself, and the first increment comes when that day is finished.
    if (IsInPlayoffs()) ++PlayoffsDay;

    // Declared outside the try so that EndSpringTraining can run after it; inside, its exception
    // would be logged and swallowed.
    bool endsSpringTraining = false;
    try {
        if (IsInPlayoffs()) {
            // FinishPlayoffs sets arePlayoffsFinished, so the closing is not repeated on later
            // days.
            if (CurrentPlayoffsStep == PlayoffsStep::Finished && !arePlayoffsFinished)
                FinishPlayoffs(day);
            else
                BaseballPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(day);
        } else if (CurrentDay >= (IsPreseason ? SPRING_TRAINING_DAYS : DaysInSeason())) {
            // CurrentDay has already moved on here: with a limit of 10, it is finishing day 9 that
            // ends the phase.
            if (IsPreseason) {
                endsSpringTraining = true;
            } else {
                StartPlayoffs();
                if (!isFranchisePlayerMode && !IsCollegeMode() && coachTeam)
                    if (const MinorTeam* minorTeam = UserMinorTeam(day))
                        postmanEngine.SendMinorTeamReportMessage(*coachTeam, *minorTeam);
            }
        }
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    // A spring training that cannot end would leave a season without a
    // calendar: its failure fails the day.
    if (endsSpringTraining) {
        Logger::Log("End of Spring training!");
        // This extra step does not last: EndSpringTraining sets CurrentDay back to 0 when it lays
        // out the regular calendar.
        ++CurrentDay;
        EndSpringTraining(day);
    }

    // Runs after the change of phase, so on the day that ends spring training it already meets
    // IsPreseason false and CurrentDay 0.
    ManageAwardsForPlayers(day);

    // The scouting is given the day that has just begun, not the one just finished.
    if (IsInternationalScoutingOpen() && coachTeam) {
        if (day.internationalScouting)
            day.internationalScouting->GenerateScoutingDay(*coachTeam, &postmanEngine, CurrentDay,
                                                           DaysInSeason());
        else
            Logger::Log("The international scouting day skipped: no scouting engine is attached");
    }
}

} // namespace xb
