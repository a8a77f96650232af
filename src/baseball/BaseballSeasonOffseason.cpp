// The league between two regular seasons: the off-season days with free
// agency, spring training with its international pick, the start of the
// regular calendar, and the in-season trade offers and special player.

#include "baseball/BaseballMinorTeam.h"
#include "baseball/BaseballNewsRoom.h"
#include "baseball/BaseballPlayerGenerator.h"
#include "baseball/BaseballSeason.h"
#include "baseball/BaseballTeamBuilder.h"
#include "baseball/BaseballTeamSeasonRules.h"
#include "baseball/BaseballTrader.h"
#include "baseball/FreeAgentFinder.h"
#include "baseball/IPlayerCatalogue.h"
#include "franchise/ISeasonStartPersonalities.h"
#include "model/IStringProvider.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/MinorTeamServices.h"
#include "model/Pair.h"
#include "model/RandomExtension.h"
#include "model/ScoutingMetadata.h"
#include "state/AnalyticsConstants.h"
#include "state/DataContainer.h"
#include "state/GameDayContext.h"
#include "state/IAnalyticsSender.h"
#include "state/IMinorTeamKeeper.h"
#include "state/ISeasonEndEngine.h"
#include "text/BasePostmanEngine.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"

#include <functional>
#include <stdexcept>

namespace xb {
namespace {

// The batter and starter limits are inclusive: a team with 11 batters or 4 starters still
// searches, one with 12 or 5 does not. Relievers are tested with a strict less-than, so 2 lead to
// a search and 3 do not.
constexpr int kMaxBattersForSearch = 11;
constexpr std::size_t kMaxStartersForSearch = 4;
constexpr std::size_t kMinRelievers = 3;
constexpr double kBigSigningMoney = 5.0;
// Together these make days 5, 10, 15 and so on up to 40 offer days, with 41 added on its own. The
// trade block gets new players on days 10, 20, 30 and 40.
constexpr int kTradeOfferLastDay = 43;
constexpr int kTradeOfferExtraDay = 41;
constexpr int kTradeOfferEvery = 5;
constexpr int kTradeBlockEvery = 10;
constexpr std::size_t kMaxMailedOffers = 3;
constexpr int kStarterRollBelow = 66;
constexpr int kSpecialPlayerYears = 2;

int LeagueGender(const Season& season) {
    return season.IsWomenLeague() ? SportsPlayer::GENDER_FEMALE : SportsPlayer::GENDER_MALE;
}

// A one-year contract without money, neither an extension nor a farm deal.
void JoinOnRookieTerms(BaseballTeam& team, const std::shared_ptr<BaseballPlayer>& player, int gender) {
    // Replaces whatever contract the player came with, so this is meant for players who are new to
    // the league.
    player->CurrentContract = std::make_shared<SportsContract>(1, 0, false, false);
    player->Gender = gender;
    // The pitcher flag is read from the object's real type, so a caller holding only a base
    // pointer need not know it.
    team.AddNewPlayer(player, std::dynamic_pointer_cast<BaseballPitcher>(player) != nullptr);
}

// The names are loaded once and shared by the whole pass instead of once per team.
void FillEveryRoster(BaseballSeason& season) {
    const auto names = PlayerNames::LoadPackaged();
    for (const auto& team : season.ListTeams)
        BaseballTeamBuilder::FillEmptyPlayerSpots(*team, names, season.IsCollegeMode());
}

// Serves the batter and the pitcher catalogue alike. The result is null when the special entry is
// missing, its list is empty or the drawn item is null, and GiveSpecialPlayer then gives nothing.
template <class List>
std::shared_ptr<BaseballPlayer> DrawSpecial(const std::map<std::string, List>& catalogue) {
    const auto entry = catalogue.find(SportsTeam::SPECIAL_TEAM_NAME);
    if (entry == catalogue.end() || entry->second.empty()) return nullptr;
    const auto& drawn = ListExtensions::Sample(entry->second);
    if (!drawn) return nullptr;
    // The catalogue stays as packaged: the team gets a player of its own.
    auto copy = BaseballRosters::Copy(*drawn);
    // A fresh id keeps two draws of the same packaged player apart.
    copy->GenerateNewId();
    return copy;
}

} // namespace

// Players retire in two waves, last year's free agents and then the old players of each roster.
// Both go through the retire lambda, which gathers the admitted ones so that a single letter can
// name them all at the end.
void BaseballSeason::StartOffseason(const GameDayContext& day) {
    const std::string& playerTeamId = day.userTeamId;
    IPostmanEngine* postmanEngine = day.mail;
    IsOffseason = true;
    OffseasonDay = 0;
    TradeBlock.clear();

    const BaseballTeam* coachTeam = day.userTeam;
    IPostmanEngine::TeamAndPlayerList admitted;
    // Letters only for the user's own players.
    const auto retire = [&](const std::shared_ptr<BaseballTeam>& team,
                            const std::shared_ptr<SportsPlayer>& player) {
        if (!coachTeam) return;
        const bool isUserTeam = team->Id == playerTeamId;
        if (OnPlayerRetiring(day, *team, *coachTeam, player, isUserTeam)) admitted.push_back({team, player});
    };

    // Last year's free agents leave the league.
    const auto pool = GetFreeAgentsTeam();
    // A free agent is judged with the last team played for. If LastTeamId is empty or matches no
    // team of the season, the player leaves without that check.
    for (const auto& player : pool->GetListAllPlayers())
        if (const auto lastTeam =
                player->LastTeamId.empty() ? nullptr : GetBaseballTeamById(player->LastTeamId))
            retire(lastTeam, player);
    // Cleared only after the loop has handed the players on; clearing earlier would leave nobody
    // to consider.
    pool->listBatters.clear();
    pool->listPitchers.clear();

    const bool isFranchisePlayerMode = IsFranchisePlayerMode();
    for (const auto& team : ListTeams) {
        const bool isUserTeam = team->Id == playerTeamId;
        // Extensions on the user's team are left to the user, except in franchise player mode,
        // where that team is handled like the others.
        if (!isUserTeam || isFranchisePlayerMode)
            BaseballTeamSeasonRules::OffersExtensionToBestPlayers(*team);
        const auto retired = BaseballTeamSeasonRules::RetireOldPlayers(*team, isUserTeam);
        if (retired.empty()) continue;
        if (isUserTeam && !isFranchisePlayerMode && postmanEngine)
            postmanEngine->SendRetiringPlayersMessage(*team, {retired.begin(), retired.end()});
        for (const auto& player : retired)
            retire(team, player);
    }
    if (!admitted.empty() && postmanEngine) postmanEngine->SendNewHofNewPlayersMessage(admitted);

    if (day.seasonStartPersonalities)
        day.seasonStartPersonalities->SaveWillTraits();
    else
        Logger::Log("Storing the traits skipped: no personality engine is attached");
}

void BaseballSeason::AdvanceOffseason(const GameDayContext& day, BaseballMinorTeam* minorTeam) {
    const std::string& playerTeamId = day.userTeamId;
    const auto pool = GetFreeAgentsTeam();
    const bool everyTeamSearches = IsFranchisePlayerMode();
    const int offseasonDay = OffseasonDay;
    for (const auto& team : ListTeams) {
        // The user signs free agents personally, so the user's team is skipped unless the mode is
        // franchise player.
        if (team->Id == playerTeamId && !everyTeamSearches) continue;
        const bool searchesBatters = static_cast<int>(team->listBatters.size()) <= kMaxBattersForSearch;
        const bool searchesStarters = team->ListStarters().size() <= kMaxStartersForSearch;
        if (searchesBatters)
            FreeAgentFinder::SearchForPotentialFreeAgents(*team, pool->listBatters, offseasonDay, false);
        if (searchesStarters)
            FreeAgentFinder::SearchForPotentialFreeAgents(*team, pool->ListStarters(), offseasonDay, false);
        // The else belongs to the reliever test, so the big signing is tried only by a team that
        // is short of nothing: at least 12 batters, 5 starters and 3 relievers, and 5.0 or more to
        // spend.
        if (team->ListRelievers().size() < kMinRelievers)
            FreeAgentFinder::SearchForPotentialFreeAgents(*team, pool->ListRelievers(), offseasonDay, false);
        else if (!searchesBatters && !searchesStarters && team->moneyForFreeAgents() >= kBigSigningMoney)
            FreeAgentFinder::SearchForPotentialFreeAgents(*team, pool->listBatters, offseasonDay, true);
    }
    ManageContractOffers(day);

    ++OffseasonDay;
    // Tested after the increment, so free agency opens as the counter reaches the day, at the end
    // of the day before it. The counter passes the value once per off-season, so it opens once.
    if (OffseasonDay == FREE_AGENCY_DAY) StartFreeAgency(day, minorTeam, pool);
}

void BaseballSeason::EndOffseason(const GameDayContext& day, BaseballMinorTeam* minorTeam) {
    // The days left are played one by one through AdvanceOffseason, so jumping to the end brings
    // the same signings, contract offers and start of free agency as waiting would. With no days
    // left the loop does nothing.
    while (OffseasonDay < LAST_OFFSEASON_DAY)
        AdvanceOffseason(day, minorTeam);
    // Comes before the rosters are filled, so that FillEveryRoster closes only the gaps that
    // remain after the signings.
    SignRemainingBigFreeAgents(day.userTeamId);
    FillEveryRoster(*this);
    OffseasonDay = 0;
    IsOffseason = false;
    if (!IsCollegeMode() && day.mail) BaseballNewsRoom::SendBiggestFaSignatures(*this, *day.mail);
    StartSpringTraining(day.feed, day.mail);
}

void BaseballSeason::StartSpringTraining(IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine) {
    IsPreseason = true;
    // The old calendar has to go first, or its days would stand among the spring games.
    DeleteAllGameDays();
    // Games are laid on days 1, 3, 5 and so on below SPRING_TRAINING_DAYS. Even days get none, and
    // neither does day 0, when the international pick is due.
    for (int day = 1; day < SPRING_TRAINING_DAYS; day += 2)
        GenerateGameDayForDay(day);
    if (IsCollegeMode()) return;
    if (personaEngine) personaEngine->AddEndOffseasonMessages();
    if (postmanEngine) postmanEngine->SendSpringTrainingBeginningMessage();
}

void BaseballSeason::EndSpringTraining(const GameDayContext& day) {
    IPersonaEngine* personaEngine = day.feed;
    IPostmanEngine* postmanEngine = day.mail;
    // The work is cut into steps so that the loop below can resume in the middle. A return inside
    // a step leaves that step alone and the next one still runs, as when there is no minor team to
    // upgrade.
    const std::vector<std::function<void()>> steps = {
        [&] {
            IsPreseason = false;
            if (personaEngine) personaEngine->CreateNewSeasonMessage();
        },
        [&] {
            // Deleting first also serves the retry: if the generation throws halfway, the step
            // runs again from its start and begins with an empty calendar.
            DeleteAllGameDays();
            CurrentDay = 0;
            GenerateDaysForSeason(DaysInSeason());
        },
        [&] {
            if (day.seasonEnd)
                day.seasonEnd->UpgradeTeamsAfterSeason(day, true);
            else
                Logger::Log("The pre-season upgrade skipped: no season-end engine is attached");
        },
        [&] {
            IMinorTeamKeeper* keeper = day.minorTeams;
            // The cast yields null for a missing minor team and for one that is not a baseball
            // team, and both cases skip the upgrade.
            auto* minorTeam = keeper ? dynamic_cast<BaseballMinorTeam*>(keeper->GetMinorTeam()) : nullptr;
            if (!minorTeam) return;
            auto& hub = DataContainer::Instance();
            MinorTeamServices services;
            services.lastNames = &hub.GetListLastNames();
            if (hub.ProceduralTextEngine)
                services.firstNames = hub.ProceduralTextEngine->GetProceduralTextMetadata().get();
            services.letters = postmanEngine;
            minorTeam->UpgradeTeamAfterSeason(true, services);
            keeper->SaveMinorTeam();
        },
        [&] {
            if (!IsCollegeMode() && postmanEngine) postmanEngine->SendSpringTrainingEndMessage();
        },
        [&] { FillEveryRoster(*this); },
        [&] {
            if (IsFranchisePlayerMode()) return;
            MinorTeam* minorTeam = day.minorTeams ? day.minorTeams->GetMinorTeam() : nullptr;
            BaseballTeam* coachTeam = day.userTeam;
            if (!minorTeam || !coachTeam) return;
            if (day.seasonStartPersonalities)
                day.seasonStartPersonalities->OnNewSeasonStarted(*coachTeam, *minorTeam);
            else
                Logger::Log("The moods' new season skipped: no personality engine is attached");
        },
    };
    // A retry goes on from the step that failed, so nothing is done twice.
    std::size_t next = 0;
    // One retry covers the whole list, not each step: if the second step fails once and the fifth
    // fails once later, the fifth ends in the runtime_error. The index moves only after a step
    // returns, so a failed step is repeated whole, and a new step must bear being run again after
    // a partial failure.
    for (int attempt = 0;; ++attempt) {
        try {
            for (; next < steps.size(); ++next)
                steps[next]();
            return;
        } catch (const std::exception& e) {
            Logger::LogException(e);
            if (attempt > 0)
                throw std::runtime_error(std::string("The regular season could not start: ") + e.what());
        }
    }
}

bool BaseballSeason::IsInternationalPickDay() const {
    // OnInternationalPickDone sets the flag that turns this false, so the pick is not offered
    // again on the same day.
    return IsPreseason && CurrentDay == 0 && !HasPickedInternationalProspect && !IsCollegeMode();
}

// A null prospect means the user signs nobody; the other teams still get their players and the
// pick still counts as done.
void BaseballSeason::OnInternationalPickDone(BaseballTeam& coachTeam,
                                             const std::shared_ptr<BaseballPlayer>& prospect,
                                             const ScoutingMetadata& metadata) {
    const int gender = LeagueGender(*this);
    if (prospect) JoinOnRookieTerms(coachTeam, prospect, gender);
    // Sampling needs at least one continent, so without any the other teams get no newcomer.
    if (!metadata.ListContinents.empty()) {
        for (const auto& team : ListTeams) {
            // Compared by address, not by Id: coachTeam has to be the very object held in
            // ListTeams, since a copy would let the user's team draw a generated player as well.
            if (team.get() == &coachTeam) continue;
            const Continent& continent = ListExtensions::Sample(metadata.ListContinents);
            const std::string name =
                continent.ListNames.empty() ? std::string() : ListExtensions::Sample(continent.ListNames);
            std::shared_ptr<BaseballPlayer> player;
            // A random yes or no picks batter or pitcher. For a pitcher the second roll decides
            // the role: 65 makes a starter, 66 a reliever.
            if (RandomExtension::GetRandomBool())
                player = BaseballPlayerGenerator::GenerateBatter(
                    name, ListExtensions::Sample(BaseballBatter::POSITIONS), 0, 0);
            else
                player = BaseballPlayerGenerator::GeneratePitcher(
                    name, 0, RandomExtension::RollD100() < kStarterRollBelow, 0);
            player->ContinentId = continent.Id;
            if (!continent.ListCities.empty())
                player->OriginCity = ListExtensions::Sample(continent.ListCities);
            JoinOnRookieTerms(*team, player, gender);
        }
    }
    HasPickedInternationalProspect = true;
}

// Errors are logged and reported here instead of being passed on, so a failed round of offers does
// not cost the day its remaining events.
void BaseballSeason::GenerateTradeOffers(const GameDayContext& day) {
    const std::string& playerTeamId = day.userTeamId;
    IPostmanEngine* postmanEngine = day.mail;
    const IStringProvider* context = day.strings;
    const int today = CurrentDay;
    const bool isOfferDay = (today >= 1 && today <= kTradeOfferLastDay && today % kTradeOfferEvery == 0) ||
                            today == kTradeOfferExtraDay;
    if (!isOfferDay) return;
    try {
        if (today % kTradeBlockEvery == 0) {
            Logger::Log("Sending players to the block");
            // Fills the block before the offers are made, because the generator below is handed
            // TradeBlock.
            BaseballTrader::AddBadPlayersToTeamBlock(*this, ListTeams, playerTeamId);
        }
        Logger::Log("Creating new trade offers");
        std::vector<std::shared_ptr<TradeOffer>> kept;
        for (const auto& offer :
             BaseballTrader::GenerateTradeOffersBetweenTeams(ListTeams, &TradeBlock, playerTeamId)) {
            // Offers between two other teams are carried out at once. Those addressed to the user
            // are kept for an answer, or dropped in franchise player mode.
            if (offer->secondTeamId != playerTeamId) {
                const auto first = GetBaseballTeamById(offer->proposingTeamId);
                const auto second = GetBaseballTeamById(offer->secondTeamId);
                if (first && second) BaseballTrader::AcceptTrade(day, *offer, *first, *second);
            } else if (!IsFranchisePlayerMode()) {
                kept.push_back(offer);
            }
        }
        // Three offers or fewer all stay. Four or more are shuffled and cut to a random size, so 5
        // may end as 2, and the shuffle gives later offers the same chance as the first.
        if (kept.size() > kMaxMailedOffers) {
            ListExtensions::Shuffle(kept);
            kept.resize(
                static_cast<std::size_t>(RandomExtension::NextInt(1, static_cast<int>(kMaxMailedOffers))));
        }
        // Runs after the cut, so a repeated offer has already used up a place: of three kept
        // offers with one found in listMadeTradeOffers, two remain. If none remain, no letter goes
        // out.
        std::erase_if(kept, [&](const auto& offer) {
            return std::find(listMadeTradeOffers.begin(), listMadeTradeOffers.end(), offer->GetOfferHash()) !=
                   listMadeTradeOffers.end();
        });
        const auto userTeam = GetBaseballTeamById(playerTeamId);
        if (!kept.empty() && postmanEngine && context && userTeam) {
            Logger::Log("We have trade offers for the player!");
            const std::string body =
                kept.size() == 1 ? context->GetString("trade_one_offer")
                                 : context->GetString("trade_several_offers", std::to_string(kept.size()));
            postmanEngine->SendGenericMessage(context->GetString("trade_inbox_sender", userTeam->City),
                                              context->GetString("trade_offers"), body,
                                              BasePostmanEngine::TRADES_TAG, false);
        }
        // Saved even when the list is empty, so that the offers of the previous offer day do not
        // linger.
        DataContainer::Instance().saveTradeOffers(kept);
    } catch (const std::exception& e) {
        Logger::LogException(e);
        if (day.analytics) day.analytics->OnCrash(e);
    }
}

void BaseballSeason::GiveSpecialPlayer(const GameDayContext& day) {
    IPlayerCatalogue* catalogue = day.catalogue;
    if (!catalogue) {
        Logger::Log("The special player skipped: no player catalogue is attached");
        return;
    }
    if (!day.userTeam) {
        Logger::Log("The special player skipped: the user has no team in the season");
        return;
    }
    BaseballTeam& coachTeam = *day.userTeam;
    // One draw picks the catalogue and the other is not tried afterwards, so the result can be
    // null although the other one holds a special player.
    const auto player = RandomExtension::GetRandomBool() ? DrawSpecial(catalogue->GetExistingBatters())
                                                         : DrawSpecial(catalogue->GetExistingPitchers());
    if (!player) {
        Logger::LogWarning("The catalogue holds no special player");
        return;
    }
    player->CurrentContract = std::make_shared<SportsContract>(kSpecialPlayerYears, 0, false, false);
    // The gender follows the first batter on the team, since the packaged player's own may not
    // fit; a team without batters gets a female player.
    player->Gender =
        coachTeam.listBatters.empty() ? SportsPlayer::GENDER_FEMALE : coachTeam.listBatters.front()->Gender;
    coachTeam.AddNewPlayer(player, std::dynamic_pointer_cast<BaseballPitcher>(player) != nullptr);
    if (day.analytics) day.analytics->SendEvent(AnalyticsConstants::EVENT_NEVER_SPECIAL_PLAYER);
}

} // namespace xb
