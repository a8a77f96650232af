// One hockey day in the league's fixed order, and the season's playoff steps.
#include "careers/IUniversityRankings.h"
#include "franchise/DraftClassUpkeep.h"
#include "franchise/LeagueDay.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "sports/hockey/HockeyDayEngines.h"
#include "sports/hockey/HockeyDayEvents.h"
#include "sports/hockey/HockeyDraftClass.h"
#include "sports/hockey/HockeyLeagueDraft.h"
#include "sports/hockey/HockeyMinorTeam.h"
#include "sports/hockey/HockeyPlayoffsEngine.h"
#include "sports/hockey/HockeyPostmanEngine.h"
#include "sports/hockey/HockeySeason.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "text/INeverendingEngine.h"
#include "text/IPostmanEngine.h"

#include <stdexcept>

namespace xb {
namespace {

// Supplies hockey's side steps, phase change and awards to the shared league day. One object
// serves one finished day: FinishCurrentGameDay builds it, runs Finish and drops it.
class HockeyLeagueDay : public SportLeagueDay<HockeySeason, HockeyDayEngines> {
public:
    using SportLeagueDay::SportLeagueDay;

protected:
    // The preseason branch returns early, so trades, the draft, the universities and the storyline
    // run only outside preseason. Contract offers, news and injuries come before that return and
    // are reached on preseason days too.
    void RunSideSteps() override {
        season.ManageContractOffers(day.userTeamId, day.mail);
        if (day.events && playerTeam) day.events->SendNewsMessages(season, day, *playerTeam);
        if (day.events) day.events->ManageInjuries(season, day);
        if (season.IsPreseason) {
            // The projections letter exists only on the hockey inbox, so another kind of mail
            // engine throws here and stops the day. A day without mail skips the letter.
            if (season.CurrentDay == HockeySeason::YEAR_PROJECTIONS_DAY && day.mail) {
                auto* hockeyMail = dynamic_cast<HockeyPostmanEngine*>(day.mail);
                if (!hockeyMail) throw std::logic_error("The year's projections need the hockey inbox");
                hockeyMail->SendYearProjectionsMessage(season, day.userTeamId);
            }
            return;
        }
        if (season.AreTradesOpen() && !season.IsOffseason) {
            season.GenerateTradeOffers(day);
        } else {
            auto& hub = DataContainer::Instance();
            // While trading is closed, leftover offers are removed so that none can be taken up
            // late. The check for an empty list spares a save on each such day.
            if (!hub.getListTradeOffers().empty()) hub.saveTradeOffers({});
        }
        // Draft days and the draft class are handled even when there is no player's club; the
        // steps after the null check all need one.
        HockeyLeagueDraft::ManageDraftDays(season, day.userTeamId,
                                           HockeyLeagueDraft::Draft::DraftYear(season, day.profile));
        season.manageDraftClass(playerTeam, day.mail);
        if (!playerTeam) return;
        if (season.CurrentDay == HockeySeason::UNIVERSITIES_RANKING_DAY) {
            if (day.universities)
                day.universities->GenerateUniversitiesRanking(
                    *playerTeam, DataContainer::Instance().GetListLastNames(), day.mail, false);
        } else if (season.CurrentDay == HockeySeason::UNIVERSITIES_NUDGE_DAY && day.mail) {
            day.mail->SendUniversitiesNudgeMessage();
        }
        if (day.storyline && day.profile && day.mail) {
            // The rival is null for a club that has none, and the storyline gets that null
            // pointer. The local shared pointer keeps the rival alive during the call.
            const auto rival =
                playerTeam->RivalTeamId.empty() ? nullptr : season.getTeamById(playerTeam->RivalTeamId);
            day.storyline->OnSeasonDayPassed(*day.profile, *playerTeam, rival.get(), season.CurrentDay,
                                             season.IsInPlayoffs(), *day.mail);
        }
    }

    void ChangePhase() override {
        if (season.seasonType == Season::SEASON_TYPE_LEAGUE) {
            // The phase ends once the day number reaches the limit: with a limit of 10, day 9
            // returns and day 10 goes on.
            const int limit = season.IsPreseason ? HockeySeason::PRESEASON_DAYS : season.DaysInSeason();
            if (season.CurrentDay < limit) return;
            if (season.IsPreseason) {
                season.EndSpringTraining(day.userTeamId, day.feed, day.mail);
                return;
            }
            // StartPlayoffs changes the season type, so the next call takes the playoff branch
            // below. Returning here keeps PlayoffsDay at 1 on the day the playoffs start.
            season.StartPlayoffs();
            SendMinorTeamReport();
            return;
        }
        if (season.seasonType != Season::SEASON_TYPE_PLAYOFFS) return;
        ++season.PlayoffsDay;
        // FinishPlayoffs sets arePlayoffsFinished, so the champion is decided once. All other
        // playoff days go to the engine's check.
        if (season.CurrentPlayoffsStep == HockeySeason::PlayoffsStep::Finished && !season.arePlayoffsFinished)
            season.FinishPlayoffs();
        else
            HockeyPlayoffsEngine().CheckIfPlayoffsDayIsNeeded(season);
    }

    void GiveAwards() override {
        if (day.events) day.events->ManageAwardsForPlayers(season, day);
    }

private:
    void SendMinorTeamReport() const {
        if (!day.mail || !playerTeam) return;
        if (const auto minorTeam = DataContainer::Instance().GetMinorTeam<HockeyMinorTeam>())
            day.mail->SendMinorTeamReportMessage(*playerTeam, *minorTeam);
    }
};

} // namespace

void HockeySeason::FinishCurrentGameDay(const HockeyDayEngines& day) {
    HockeyLeagueDay(*this, day).Finish(*this);
}

void HockeySeason::manageDraftClass(const HockeyTeam* playerTeam, IPostmanEngine* postmanEngine) {
    DraftClassUpkeep::ManageDraftClass<HockeyDraftClass>(DataContainer::Instance(), playerTeam, postmanEngine,
                                                         ControllerEngines::Get().franchise.get());
}

void HockeySeason::StartPlayoffs() {
    // The draft order is set while the season type is still the league's. The engine is called
    // last, when the step is Wildcard, the day is 1 and the former champion is cleared.
    SetDraftOrder();
    Logger::Log("Starting the Playoffs");
    arePlayoffsFinished = false;
    seasonType = SEASON_TYPE_PLAYOFFS;
    SetCurrentPlayoffsStep(PlayoffsStep::Wildcard);
    PlayoffsChampionTeamId.clear();
    PlayoffsDay = 1;
    HockeyPlayoffsEngine().StartPlayoffs(*this);
}

void HockeySeason::FinishPlayoffs() {
    Logger::Log("Finishing playoffs");
    // The check must come before the two list reads below, which would otherwise go past the end
    // of a shorter list.
    if (ListPlayoffsFinaleTeamIds.size() < 2)
        throw std::logic_error("The playoffs end without two finalists");
    // A finalist without a stats record counts as having 0 playoff wins.
    const auto wins = [this](const std::string& teamId) {
        const auto record = GetTeamStatsById(teamId);
        return record ? record->PlayoffsWins : 0;
    };
    const auto& first = ListPlayoffsFinaleTeamIds[0];
    const auto& second = ListPlayoffsFinaleTeamIds[1];
    // The finalist with more PlayoffsWins is champion: 16 against 14 takes the 16. Equal counts go
    // to the second finalist.
    PlayoffsChampionTeamId = wins(second) >= wins(first) ? second : first;
    arePlayoffsFinished = true;
}

} // namespace xb
