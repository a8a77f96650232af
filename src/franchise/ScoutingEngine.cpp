// The international side of scouting: the scouting day, new prospects,
// ratings, reports, the user's decisions and the close of the season.

#include "franchise/ScoutingEngine.h"

#include "baseball/BaseballBatter.h"
#include "baseball/BaseballPitcher.h"
#include "baseball/BaseballPlayerGenerator.h"
#include "baseball/BaseballRatingHelper.h"
#include "franchise/ScoutingRatings.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/SportsTeam.h"
#include "sports/soccer/SoccerPlayer.h"
#include "sports/soccer/SoccerRatingHelper.h"
#include "state/DataContainer.h"
#include "state/WorkerPool.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>

namespace xb {
namespace {

constexpr int kBatterRollAtMost = 65;
constexpr int kStarterRollBelow = 66;
constexpr double kBadQualifierAtMost = 20;
constexpr double kBelowAverageQualifierAtMost = 40;

template <class T, class List> std::shared_ptr<T> FindById(const List& list, const std::string& id) {
    for (const auto& player : list)
        if (player && player->Id == id) return player;
    return nullptr;
}

// A phrase of a report: the template drawn first, then its qualifier.
std::string Phrase(const ScoutingEngine& engine, const std::vector<std::string>& phrases, double rating) {
    const std::string phrase = ListExtensions::Sample(phrases);
    return BaseProceduralTextEngine::ReplaceEvery(phrase, "{0}", engine.GetRatingQualifier(rating));
}

} // namespace

ScoutingEngine& ScoutingEngine::GetInstance() {
    static ScoutingEngine instance;
    return instance;
}

std::shared_ptr<ScoutingEngine> ScoutingEngine::Shared() {
    // Aliases nothing: the instance lives as long as the program.
    return std::shared_ptr<ScoutingEngine>(std::shared_ptr<void>(), &GetInstance());
}

IPersonaEngine* ScoutingEngine::Feed() {
    auto& hub = DataContainer::Instance();
    return hub.TextEngineFactory ? hub.GetPersonaEngine().get() : nullptr;
}

const ScoutingMetadata& ScoutingEngine::Metadata() const {
    static const ScoutingMetadata defaults;
    return metadata ? *metadata : defaults;
}

void ScoutingEngine::GenerateScoutingDay(SportsTeam& coachTeam, IPostmanEngine* postmanEngine, int seasonDay,
                                         int seasonLength) {
    GenerateScoutingDayOf<BaseballPlayer>(coachTeam, postmanEngine, seasonDay, seasonLength);
}

template <class T>
void ScoutingEngine::GenerateScoutingDayOf(SportsTeam& coachTeam, IPostmanEngine* postmanEngine,
                                           int seasonDay, int seasonLength) {
    const auto prospects = GetListAllProspects<T>();
    bool prospectsChanged = false;
    bool reportsChanged = false;
    // Only a missing or empty staff is created: scouts who levelled up stay.
    if (!Scouts() || listScouts->empty()) GenerateListScouts();
    const ScoutingMetadata& tuning = Metadata();

    for (const auto& scout : *listScouts) {
        if (scout->IsBusy()) {
            if (scout->IsWaitingADecision) continue;
            const auto prospect = FindById<T>(prospects, *scout->ScoutedPlayerId);
            if (!prospect) {
                // Only a damaged save loses a followed prospect: the scout is freed without a report.
                Logger::LogWarning("The prospect " + *scout->ScoutedPlayerId + " followed by " + scout->Name +
                                   " is missing; the scout is freed");
                scout->CloseScoutingSeason();
                continue;
            }
            if (scout->ContinueScouting(*prospect)) {
                GenerateScoutingReport(coachTeam, *scout, *prospect);
                scout->HasFinishedScoutingReport(tuning, postmanEngine);
                reportsChanged = true;
                Logger::Log(GetListScoutingReports().back().ReportText);
            }
            continue;
        }
        if (std::abs(seasonLength - seasonDay) < LAST_DAYS_WITHOUT_PROSPECTS) continue;
        if (!(RandomExtension::RollD100() < tuning.ProspectProbability)) continue;
        const auto continentIndex = static_cast<std::size_t>(scout->CurrentContinentId);
        if (scout->CurrentContinentId < 0 || continentIndex >= tuning.ListContinents.size()) {
            Logger::LogWarning(scout->Name + " works on no continent of the scouting tuning");
            continue;
        }
        const auto prospect = GenerateNewProspect<T>(tuning.ListContinents[continentIndex]);
        const int rating = GetProspectRating(*scout, *prospect, Accuracy::LOW).first;
        if (scout->MinPlayerSkillLevel == Scout::MinPlayerLevel::MEDIUM &&
            rating < tuning.ScoutSkillMediumThreshold)
            continue;
        if (scout->MinPlayerSkillLevel == Scout::MinPlayerLevel::HIGH &&
            rating < tuning.ScoutSkillHighThreshold)
            continue;
        AddProspect(prospect);
        scout->StartScouting(*prospect);
        scout->ScoutedPlayerBaseRating = rating;
        prospectsChanged = true;
        Logger::Log(scout->Name + " has found a prospect " + prospect->Name + " with a rating of " +
                    std::to_string(rating));
    }

    if (prospectsChanged) {
        SaveListProspects();
        Logger::Log("We have saved our prospect!");
    }
    if (reportsChanged) SaveListScoutingReports();
    SaveListScoutsSync();
}

template <>
std::shared_ptr<BaseballPlayer> ScoutingEngine::GenerateNewProspect(const Continent& continent) const {
    const std::string name = ListExtensions::Sample(continent.ListNames);
    std::shared_ptr<BaseballPlayer> prospect;
    if (RandomExtension::RollD100() <= kBatterRollAtMost)
        prospect = BaseballPlayerGenerator::GenerateBatter(
            name, ListExtensions::Sample(BaseballBatter::POSITIONS), 0, 0);
    else
        prospect = BaseballPlayerGenerator::GeneratePitcher(
            name, 0, RandomExtension::RollD100() < kStarterRollBelow, 0);
    prospect->Age = RandomExtension::NextInt(PROSPECT_MIN_AGE, PROSPECT_MAX_AGE);
    prospect->ContinentId = continent.Id;
    prospect->OriginCity = ListExtensions::Sample(continent.ListCities);
    return prospect;
}

std::pair<int, double> ScoutingEngine::GetProspectRating(const Scout& scout, const SportsPlayer& prospect,
                                                         Accuracy accuracy) const {
    const ScoutingMetadata& tuning = Metadata();
    const int draftRating = ScoutingRatings::GetDraftRating(prospect);
    const int spread = accuracy == Accuracy::HIGH     ? tuning.ScoutRatingHighAccuracy
                       : accuracy == Accuracy::MEDIUM ? tuning.ScoutRatingMediumAccuracy
                                                      : tuning.ScoutRatingLowAccuracy;
    // Each level above the first narrows the spread by five points.
    const int narrowed = std::max(spread - 5 * scout.Level + 5, 0);
    const double multiplier = RandomExtension::NextInt(99 - narrowed, 100 + narrowed) / 100.0;
    double rating = draftRating * multiplier;
    // A low-accuracy report repeats the first estimate.
    if (accuracy == Accuracy::LOW && scout.ScoutedPlayerBaseRating >= 1)
        rating = scout.ScoutedPlayerBaseRating;
    return {static_cast<int>(rating), multiplier};
}

void ScoutingEngine::GenerateScoutingReport(const SportsTeam& coachTeam, const Scout& scout,
                                            const SportsPlayer& prospect) {
    const Accuracy accuracy = scout.ScoutedPlayerDaysSpent > 2    ? Accuracy::HIGH
                              : scout.ScoutedPlayerDaysSpent == 2 ? Accuracy::MEDIUM
                                                                  : Accuracy::LOW;
    const auto [rating, multiplier] = GetProspectRating(scout, prospect, accuracy);
    ScoutingReport report(scout.Id, prospect.Id);
    report.AccuracyLevel = accuracy;
    report.Rating = std::min(MAX_REPORT_RATING, rating);
    report.ReportText = GenerateReportText(prospect, report, multiplier);
    GetListScoutingReports().push_back(std::move(report));
    if (RandomExtension::RollD100() < Metadata().ProbabilityToSendRumorMessage)
        if (auto* feed = Feed())
            feed->AddInternationalScoutingRumorMessage(prospect, coachTeam, scout.GetCompleteName());
}

std::string ScoutingEngine::GenerateReportText(const SportsPlayer& prospect, const ScoutingReport& report,
                                               double multiplier) const {
    const ScoutingMetadata& tuning = Metadata();
    std::string text = ListExtensions::Sample(tuning.ListReportIntroductions);
    if (const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&prospect)) {
        text += Phrase(*this, tuning.ListRatingPitchingReports,
                       BaseballRatingHelper::GetEraRating(*pitcher) * multiplier);
        text += ", " + Phrase(*this, tuning.ListRatingCommandReports,
                              BaseballRatingHelper::GetCommandRating(*pitcher) * multiplier);
        text += ", " + Phrase(*this, tuning.ListRatingStrikeoutsReports,
                              BaseballRatingHelper::GetStrikeoutsRating(*pitcher) * multiplier);
        text += ", " + Phrase(*this, tuning.ListRatingDefenseReports,
                              BaseballRatingHelper::GetDefenseRating(*pitcher) * multiplier);
    } else if (const auto* batter = dynamic_cast<const BaseballBatter*>(&prospect)) {
        text += Phrase(*this, tuning.ListRatingContactReports,
                       BaseballRatingHelper::GetHittingRating(*batter) * multiplier);
        text += ", " + Phrase(*this, tuning.ListRatingPowerReports,
                              BaseballRatingHelper::GetPowerRating(*batter) * multiplier);
        text += ", " + Phrase(*this, tuning.ListRatingSpeedReports,
                              BaseballRatingHelper::GetSpeedRating(*batter) * multiplier);
        text += ", " + Phrase(*this, tuning.ListRatingDefenseReports,
                              BaseballRatingHelper::GetDefenseRating(*batter) * multiplier);
    } else if (const auto* soccer = dynamic_cast<const SoccerPlayer*>(&prospect)) {
        // A goalkeeper is graded on his goalkeeping where a field player is on his finishing,
        // each rating on the draft's scale.
        const double scale = multiplier * SoccerRatingHelper::DRAFT_SCALE;
        text += soccer->IsGoalie() ? Phrase(*this, tuning.ListRatingPitchingReports, soccer->GoalkeeperRating * scale)
                                   : Phrase(*this, tuning.ListRatingContactReports, soccer->ShootingRating * scale);
        text += ", " + Phrase(*this, tuning.ListRatingPowerReports, soccer->PassingRating * scale);
        text += ", " + Phrase(*this, tuning.ListRatingSpeedReports, soccer->TechnicityRating * scale);
        text += ", " + Phrase(*this, tuning.ListRatingDefenseReports, soccer->DefenseRating * scale);
    }
    const std::string label = ListExtensions::Sample(tuning.ListRatingReportLabel);
    text += ". " + BaseProceduralTextEngine::ReplaceEvery(label, "{0}", std::to_string(report.Rating));
    text = BaseProceduralTextEngine::ReplaceGenderTexts(text, prospect);
    const auto& textEngine = DataContainer::Instance().ProceduralTextEngine;
    return textEngine ? textEngine->ReplaceAlternativeTexts(text, '|') : text;
}

std::string ScoutingEngine::GetRatingQualifier(double ratingOver80) const {
    const ScoutingMetadata& tuning = Metadata();
    if (ratingOver80 <= kBadQualifierAtMost) return ListExtensions::Sample(tuning.ListRatingBadAdjectives);
    if (ratingOver80 <= kBelowAverageQualifierAtMost)
        return ListExtensions::Sample(tuning.ListRatingBelowAverageAdjectives);
    return ListExtensions::Sample(tuning.ListRatingGreatAdjectives);
}

std::optional<ScoutingReport> ScoutingEngine::GetReportForProspect(const SportsPlayer& prospect) {
    for (const auto& report : GetListScoutingReports())
        if (report.PlayerId == prospect.Id) return report;
    return std::nullopt;
}

template <class T> std::vector<std::shared_ptr<T>> ScoutingEngine::GetListAllProspects() {
    if (!listScoutedBatters) LoadProspects();
    std::vector<std::shared_ptr<T>> prospects;
    if constexpr (std::is_same_v<T, BaseballPlayer>) {
        prospects.insert(prospects.end(), listScoutedBatters->begin(), listScoutedBatters->end());
        prospects.insert(prospects.end(), listScoutedPitchers->begin(), listScoutedPitchers->end());
    } else {
        for (const auto& player : *listScoutedPlayers)
            if (auto prospect = std::dynamic_pointer_cast<T>(player))
                prospects.push_back(std::move(prospect));
    }
    return prospects;
}

template <class T> std::vector<std::shared_ptr<T>> ScoutingEngine::GetListAvailableProspectsAsGeneric() {
    auto prospects = GetListAllProspects<T>();
    if (const auto scouts = Scouts()) {
        std::erase_if(prospects, [&scouts](const std::shared_ptr<T>& prospect) {
            return std::any_of(scouts->begin(), scouts->end(),
                               [&prospect](const std::shared_ptr<Scout>& scout) {
                                   return scout->ScoutedPlayerId == prospect->Id;
                               });
        });
    }
    return prospects;
}

std::vector<std::shared_ptr<BaseballPlayer>> ScoutingEngine::GetListAvailableProspects() {
    return GetListAvailableProspectsAsGeneric<BaseballPlayer>();
}

template <class T> std::shared_ptr<T> ScoutingEngine::GetScoutProspectAsGeneric(const Scout& scout) {
    if (!scout.ScoutedPlayerId) return nullptr;
    return FindById<T>(GetListAllProspects<T>(), *scout.ScoutedPlayerId);
}

std::shared_ptr<BaseballPlayer> ScoutingEngine::GetScoutProspect(const Scout& scout) {
    return GetScoutProspectAsGeneric<BaseballPlayer>(scout);
}

bool ScoutingEngine::IsAnyScoutBusy() {
    const auto scouts = Scouts();
    return scouts &&
           std::any_of(scouts->begin(), scouts->end(), [](const auto& scout) { return scout->IsBusy(); });
}

bool ScoutingEngine::IsAnyScoutWaiting() {
    const auto scouts = Scouts();
    return scouts && std::any_of(scouts->begin(), scouts->end(),
                                 [](const auto& scout) { return scout->IsWaitingADecision; });
}

template <class T>
void ScoutingEngine::SetScoutingDecision(const SportsTeam& coachTeam, Scout& scout, Accuracy accuracy,
                                         IPostmanEngine* postmanEngine) {
    if (!scout.GetsDecisionOnProspect(accuracy)) return;
    LoadProspects();
    if (const auto prospect = GetScoutProspectAsGeneric<T>(scout))
        GenerateScoutingReport(coachTeam, scout, *prospect);
    scout.HasFinishedScoutingReport(Metadata(), postmanEngine);
    SaveListScoutingReports();
}

std::shared_future<void> ScoutingEngine::SetMinSkillLevel(Scout::MinPlayerLevel level, WorkerPool& pool) {
    return pool
        .Submit([this, level] {
            if (const auto scouts = Scouts())
                for (const auto& scout : *scouts)
                    scout->MinPlayerSkillLevel = level;
            // Already on a worker: the save runs here rather than waiting on another.
            SaveListScoutsSync();
        })
        .share();
}

std::shared_future<void> ScoutingEngine::CloseScoutingSeason(std::shared_ptr<Scout> scoutWithPick,
                                                             IPostmanEngine* postmanEngine,
                                                             WorkerPool& pool) {
    return pool
        .Submit([this, scoutWithPick = std::move(scoutWithPick), postmanEngine] {
            if (scoutWithPick) scoutWithPick->OnProspectDrafted(Metadata(), postmanEngine);
            if (const auto scouts = Scouts())
                for (const auto& scout : *scouts)
                    scout->CloseScoutingSeason();
            SaveListScoutsSync();
            LoadProspects();
            ClearBaseballProspects();
            SaveListProspects();
            GetListScoutingReports().clear();
            SaveListScoutingReports();
        })
        .share();
}

void ScoutingEngine::AddProspect(const std::shared_ptr<SportsPlayer>& prospect) {
    if (!listScoutedBatters) LoadProspects();
    if (auto batter = std::dynamic_pointer_cast<BaseballBatter>(prospect))
        listScoutedBatters->push_back(std::move(batter));
    else if (auto pitcher = std::dynamic_pointer_cast<BaseballPitcher>(prospect))
        listScoutedPitchers->push_back(std::move(pitcher));
    else
        listScoutedPlayers->push_back(prospect);
}

void ScoutingEngine::ClearBaseballProspects() {
    if (listScoutedBatters) listScoutedBatters->clear();
    if (listScoutedPitchers) listScoutedPitchers->clear();
}

template void ScoutingEngine::GenerateScoutingDayOf<BaseballPlayer>(SportsTeam&, IPostmanEngine*, int, int);
template std::vector<std::shared_ptr<BaseballPlayer>> ScoutingEngine::GetListAllProspects<BaseballPlayer>();
template std::vector<std::shared_ptr<SportsPlayer>> ScoutingEngine::GetListAllProspects<SportsPlayer>();
template std::vector<std::shared_ptr<BaseballPlayer>>
ScoutingEngine::GetListAvailableProspectsAsGeneric<BaseballPlayer>();
template std::shared_ptr<BaseballPlayer>
ScoutingEngine::GetScoutProspectAsGeneric<BaseballPlayer>(const Scout&);
template void ScoutingEngine::SetScoutingDecision<BaseballPlayer>(const SportsTeam&, Scout&, Accuracy,
                                                                  IPostmanEngine*);
template void ScoutingEngine::GenerateScoutingDayOf<SoccerPlayer>(SportsTeam&, IPostmanEngine*, int, int);
template std::vector<std::shared_ptr<SoccerPlayer>> ScoutingEngine::GetListAllProspects<SoccerPlayer>();
template std::vector<std::shared_ptr<SoccerPlayer>>
ScoutingEngine::GetListAvailableProspectsAsGeneric<SoccerPlayer>();
template std::shared_ptr<SoccerPlayer> ScoutingEngine::GetScoutProspectAsGeneric<SoccerPlayer>(const Scout&);
template void ScoutingEngine::SetScoutingDecision<SoccerPlayer>(const SportsTeam&, Scout&, Accuracy,
                                                                IPostmanEngine*);

} // namespace xb
