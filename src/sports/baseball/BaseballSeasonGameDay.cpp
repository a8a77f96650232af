/*
 * Carries a baseball season through the end of one day. FinishCurrentGameDay generates the games,
 * runs the day's events, advances the day counter and then checks whether the playoffs or spring
 * training change phase. The events see the number of the day just played, while the phase checks,
 * awards and scouting see the next one, so moving a step across the increment shifts its calendar.
 * Events and playoff steps are caught and logged; the games, the end of spring training, the
 * awards and the scouting let their exceptions reach the caller. Trade offers and the special
 * player are events of the same day.
 */
#include "sports/baseball/BaseballSeasonGameDay.h"

#include "careers/IUniversityRankings.h"
#include "franchise/IDifficultyDirector.h"
#include "franchise/IInternationalScouting.h"
#include "model/IStringProvider.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/MinorTeam.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballDayContext.h"
#include "sports/baseball/BaseballDayGames.h"
#include "sports/baseball/BaseballDraftClass.h"
#include "sports/baseball/BaseballNewsRoom.h"
#include "sports/baseball/BaseballOffseason.h"
#include "sports/baseball/BaseballPlayoffsEngine.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTrader.h"
#include "sports/baseball/DraftClassManager.h"
#include "sports/baseball/IPlayerCatalogue.h"
#include "stadium/IStadiumEngine.h"
#include "stadium/Stadium.h"
#include "state/AnalyticsConstants.h"
#include "state/DataContainer.h"
#include "state/GameDayContext.h"
#include "state/IAnalyticsSender.h"
#include "state/IMinorTeamKeeper.h"
#include "text/BasePostmanEngine.h"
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
constexpr int kTradeOfferLastDay = 43;
constexpr int kTradeOfferExtraDay = 41;
constexpr int kTradeOfferEvery = 5;
constexpr int kTradeBlockEvery = 10;
constexpr std::size_t kMaxMailedOffers = 3;
constexpr int kSpecialPlayerYears = 2;

MinorTeam* UserMinorTeam(const GameDayContext& day) {
    return day.minorTeams ? day.minorTeams->GetMinorTeam() : nullptr;
}

// The chef of the user's ballpark proposes a new menu from the second season on.
void SendRenewMenuLetter(const GameDayContext& day, const BaseballTeam& coachTeam) {
    if (!day.stadiums) {
        Logger::Log("The chef's menu letter skipped: no stadium engine is attached");
        return;
    }
    // The stadium and its chef are both dereferenced for the letter, so each is tested first; a
    // profile in its first season gets none.
    const auto stadium = day.stadiums->GetStadiumOfTeam(coachTeam.Id);
    if (stadium && stadium->Chef && day.profile && day.profile->SeasonsCount >= kRenewMenuFirstSeason)
        day.Mail().SendRenewStadiumMenuMessage(coachTeam, stadium->Name, *stadium->Chef);
}

template <class List>
std::shared_ptr<BaseballPlayer> DrawSpecial(const std::map<std::string, List>& catalogue) {
    // A catalogue without the special team, or with an empty list for it, yields null, and the
    // caller gives no player.
    const auto entry = catalogue.find(SportsTeam::SPECIAL_TEAM_NAME);
    if (entry == catalogue.end() || entry->second.empty()) return nullptr;
    const auto& drawn = ListExtensions::Sample(entry->second);
    if (!drawn) return nullptr;
    // The catalogue stays as packaged: the team gets a player of its own.
    auto copy = BaseballRosters::Copy(*drawn);
    // Without a new id the copy would share its id with the catalogue's player and with any other
    // copy drawn from it.
    copy->GenerateNewId();
    return copy;
}

} // namespace

BaseballSeasonGameDay::BaseballSeasonGameDay(const GameDayContext& day) : day(day), season(BaseballSeasonOf(day)) {}

void BaseballSeasonGameDay::FinishCurrentGameDay() {
    IPostmanEngine& postmanEngine = day.Mail();
    PlayerProfile* profile = day.profile;
    BaseballTeam* coachTeam = BaseballUserTeamOf(day);
    const std::string& playerTeamId = day.userTeamId;
    const bool isFranchisePlayerMode = season.IsFranchisePlayerMode();

    // Stands outside the try block: if it throws, the day counter has not moved and the day
    // remains unfinished.
    BaseballDayGames::GenerateGamesForCurrentDay(day);

    // The day's events: a failure skips the rest of them, never the next day.
    try {
        // The steps in this block share one handler, so a throw here also skips the news,
        // injuries, trades and everything else up to the handler.
        season.ManageContractOffers(day);
        if (profile && coachTeam && day.feed && day.magazine)
            BaseballNewsRoom::SendNewsMessages(day);
        else
            Logger::Log("The day's news skipped: no profile, team, feed or magazine engine");
        BaseballDayGames::ManageInjuries(day);
        if (!season.IsPreseason)
            DraftClassManager::ManageDraftClass<BaseballDraftClass>(coachTeam, &postmanEngine, day.franchise);
        if (!season.IsPreseason && coachTeam) {
            if (!isFranchisePlayerMode && !season.IsCollegeMode()) {
                if (season.CurrentDay == kRenewMenuDay) SendRenewMenuLetter(day, *coachTeam);
                if (season.CurrentDay == kUniversitiesNudgeDay) postmanEngine.SendUniversitiesNudgeMessage();
                if (season.CurrentDay == kUniversitiesRankingDay) {
                    if (day.universities)
                        day.universities->GenerateUniversitiesRanking(
                            *coachTeam, DataContainer::Instance().GetListLastNames(), &postmanEngine, false);
                    else
                        Logger::Log("The universities' ranking skipped: no university engine is attached");
                }
            }
            if (season.SeasonConfig && season.SeasonConfig->IsRivalryEnabled && !isFranchisePlayerMode &&
                day.storyline && profile) {
                // The rival stays null when none is set or when its id is not found in the league,
                // and the storyline is called either way.
                const auto rivalTeam = coachTeam->RivalTeamId.empty()
                                           ? nullptr
                                           : season.GetBaseballTeamById(coachTeam->RivalTeamId);
                // A true result from the storyline is what earns the user the special player.
                if (day.storyline->OnSeasonDayPassed(*profile, *coachTeam, rivalTeam.get(), season.CurrentDay,
                                                     season.IsInPlayoffs(), postmanEngine))
                    GiveSpecialPlayer();
            }
        }
        if (season.IsPreseason && season.CurrentDay == kProjectionsLetterDay && !season.IsCollegeMode())
            if (auto* baseballPostman = dynamic_cast<BaseballPostmanEngine*>(&postmanEngine))
                baseballPostman->SendYearProjectionsMessage(season, playerTeamId);
        if (season.AreTradesOpen() && !season.IsOffseason && !season.IsPreseason && !season.IsCollegeMode()) {
            GenerateTradeOffers();
        } else {
            auto& hub = DataContainer::Instance();
            // Stored offers are dropped once trading closes, so the user cannot be left with
            // offers from the open period. The test avoids saving an already empty list every day.
            if (!hub.getListTradeOffers().empty()) hub.saveTradeOffers({});
        }
        BaseballDayGames::BalancePitching(season);
        if (season.SeasonConfig && season.SeasonConfig->IsDynamicDifficultyOn) {
            if (day.difficultyDirector)
                day.difficultyDirector->OnSeasonDayEnded(season, playerTeamId);
            else
                Logger::Log("The difficulty director's day skipped: no director is attached");
        }
        if (isFranchisePlayerMode && coachTeam) BaseballDayGames::FinishFranchisePlayerDay(day);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }

    Logger::Log("Gamescores are safe");
    season.HasToFinishDay = false;
    // From here on CurrentDay is the coming day. The playoff day counter advances only if the
    // playoffs are already running, so the day on which StartPlayoffs is called below does not
    // count.
    ++season.CurrentDay;
    if (season.IsInPlayoffs()) ++season.PlayoffsDay;

    bool endsSpringTraining = false;
    try {
        if (season.IsInPlayoffs()) {
            // A finished bracket is closed only while arePlayoffsFinished is unset; on other
            // playoff days the engine checks whether another day is needed.
            if (season.CurrentPlayoffsStep == BaseballSeason::PlayoffsStep::Finished &&
                !season.arePlayoffsFinished)
                season.FinishPlayoffs(day);
            else
                BaseballPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(day);
        } else if (season.CurrentDay >=
                   (season.IsPreseason ? BaseballOffseason::SPRING_TRAINING_DAYS : season.DaysInSeason())) {
            if (season.IsPreseason) {
                // Only a flag is set here, because the handler below would swallow a failure of
                // the real work.
                endsSpringTraining = true;
            } else {
                season.StartPlayoffs();
                if (!isFranchisePlayerMode && !season.IsCollegeMode() && coachTeam)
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
        // The counter moves a second time in this call: a spring training that ends after day 10
        // would hand EndSpringTraining a counter of 12.
        ++season.CurrentDay;
        season.EndSpringTraining(day);
    }

    season.ManageAwardsForPlayers(day);

    // Scouting receives the advanced day number, and without a user team it is passed over
    // silently.
    if (season.IsInternationalScoutingOpen() && coachTeam) {
        if (day.internationalScouting)
            day.internationalScouting->GenerateScoutingDay(GameType::Baseball, *coachTeam, &postmanEngine,
                                                           season.CurrentDay, season.DaysInSeason());
        else
            Logger::Log("The international scouting day skipped: no scouting engine is attached");
    }
}

void BaseballSeasonGameDay::GenerateTradeOffers() {
    const std::string& playerTeamId = day.userTeamId;
    IPostmanEngine* postmanEngine = day.mail;
    const IStringProvider* context = day.strings;
    const int today = season.CurrentDay;
    // Offer days are 5, 10 and so on up to 40, and then 41. On other days the method returns at
    // once and the stored offers stay as they are.
    const bool isOfferDay = (today >= 1 && today <= kTradeOfferLastDay && today % kTradeOfferEvery == 0) ||
                            today == kTradeOfferExtraDay;
    if (!isOfferDay) return;
    try {
        // Days 10, 20, 30 and 40 refresh the trade block, before the offers are generated with it.
        if (today % kTradeBlockEvery == 0) {
            Logger::Log("Sending players to the block");
            BaseballTrader::AddBadPlayersToTeamBlock(season, season.ListTeams, playerTeamId);
        }
        Logger::Log("Creating new trade offers");
        std::vector<std::shared_ptr<TradeOffer>> kept;
        for (const auto& offer : BaseballTrader::GenerateTradeOffersBetweenTeams(
                 season.ListTeams, &season.TradeBlock, playerTeamId)) {
            // Trades between two computer teams are carried out at once if both teams are found.
            // Those aimed at the user wait for his answer, and in franchise player mode they are
            // dropped.
            if (offer->secondTeamId != playerTeamId) {
                const auto first = season.GetBaseballTeamById(offer->proposingTeamId);
                const auto second = season.GetBaseballTeamById(offer->secondTeamId);
                if (first && second) BaseballTrader::AcceptTrade(day, *offer, *first, *second);
            } else if (!season.IsFranchisePlayerMode()) {
                kept.push_back(offer);
            }
        }
        // Three offers or fewer all stay. Of seven, for example, the shuffle decides which ones
        // survive the cut, so the order of generation favours no team.
        if (kept.size() > kMaxMailedOffers) {
            ListExtensions::Shuffle(kept);
            kept.resize(
                static_cast<std::size_t>(RandomExtension::NextInt(1, static_cast<int>(kMaxMailedOffers))));
        }
        // Offers whose hash is already in listMadeTradeOffers are removed after the cut and are
        // not replaced: three kept offers with one known hash leave two. The letter below must
        // therefore count them after this step.
        std::erase_if(kept, [&](const auto& offer) {
            return std::find(season.listMadeTradeOffers.begin(), season.listMadeTradeOffers.end(),
                             offer->GetOfferHash()) != season.listMadeTradeOffers.end();
        });
        const auto userTeam = season.GetBaseballTeamById(playerTeamId);
        if (!kept.empty() && postmanEngine && context && userTeam) {
            Logger::Log("We have trade offers for the player!");
            const std::string body =
                kept.size() == 1 ? context->GetString("trade_one_offer")
                                 : context->GetString("trade_several_offers", std::to_string(kept.size()));
            postmanEngine->SendGenericMessage(context->GetString("trade_inbox_sender", userTeam->City),
                                              context->GetString("trade_offers"), body,
                                              BasePostmanEngine::TRADES_TAG, false);
        }
        // Saved even when the list is empty or no letter could be sent, so that offers from an
        // earlier day are replaced.
        DataContainer::Instance().saveTradeOffers(kept);
    } catch (const std::exception& e) {
        // A failure before the save leaves the stored offers untouched, but trades already
        // accepted in the loop are not rolled back.
        Logger::LogException(e);
        if (day.analytics) day.analytics->OnCrash(e);
    }
}

void BaseballSeasonGameDay::GiveSpecialPlayer() {
    IPlayerCatalogue* catalogue = day.catalogue;
    if (!catalogue) {
        Logger::Log("The special player skipped: no player catalogue is attached");
        return;
    }
    // The next statement binds a reference to this team, so its absence has to be ruled out first.
    if (!BaseballUserTeamOf(day)) {
        Logger::Log("The special player skipped: the user has no team in the season");
        return;
    }
    BaseballTeam& coachTeam = *BaseballUserTeamOf(day);
    // A coin toss picks the batters or the pitchers; if that side has no special player, the other
    // is not tried.
    const auto player = RandomExtension::GetRandomBool() ? DrawSpecial(catalogue->GetExistingBatters())
                                                         : DrawSpecial(catalogue->GetExistingPitchers());
    if (!player) {
        Logger::LogWarning("The catalogue holds no special player");
        return;
    }
    player->CurrentContract = std::make_shared<SportsContract>(kSpecialPlayerYears, 0, false, false);
    // Takes the gender of the first batter to match the roster; the test keeps front() from being
    // called on an empty list.
    player->Gender =
        coachTeam.listBatters.empty() ? SportsPlayer::GENDER_FEMALE : coachTeam.listBatters.front()->Gender;
    // DrawSpecial returns both kinds as a plain BaseballPlayer, so the cast is what tells a
    // pitcher from a batter.
    coachTeam.AddNewPlayer(player, std::dynamic_pointer_cast<BaseballPitcher>(player) != nullptr);
    if (day.analytics) day.analytics->SendEvent(AnalyticsConstants::EVENT_NEVER_SPECIAL_PLAYER);
}

} // namespace xb
