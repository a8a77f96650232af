// The international side of scouting: the scouting day, new prospects,
// ratings, reports, the user's decisions and the close of the season.

#include "franchise/ScoutingEngine.h"

#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/SportsTeam.h"
#include "store/WorkerPool.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <cstdlib>

namespace xb {
namespace {

// Turns the days a scout spent on a prospect into a graded report. GenerateScoutingReport picks
// the accuracy from those days, GetProspectRating draws a random multiplier for it, and
// GenerateReportText scales the prospect's skills by the multiplier it is handed. Finished reports
// collect in one cached list, which GetReportForProspect reads and the season's close empties.
// SetMinSkillLevel and CloseScoutingSeason change and save the records inside a single pool task,
// so a caller waits on the returned future before relying on the result.
constexpr double kBadQualifierAtMost = 20;
constexpr double kBelowAverageQualifierAtMost = 40;

// A phrase of a report: the template drawn first, then its qualifier.
std::string Phrase(const ScoutingEngine& engine, const std::vector<std::string>& phrases, double rating) {
    const std::string phrase = ListExtensions::Sample(phrases);
    // One qualifier is drawn per phrase, so a template that holds "{0}" twice repeats the same
    // word.
    return BaseProceduralTextEngine::ReplaceEvery(phrase, "{0}", engine.GetRatingQualifier(rating));
}

// The returned reference points into the tuning, which has to outlive it. Defense leaves the
// switch for the final return, as would a value that matches no case.
const std::vector<std::string>& PhrasesOf(const ScoutingMetadata& tuning, ScoutedRatings::Skill skill) {
    using Skill = ScoutedRatings::Skill;
    switch (skill) {
    case Skill::Pitching:
        return tuning.ListRatingPitchingReports;
    case Skill::Command:
        return tuning.ListRatingCommandReports;
    case Skill::Strikeouts:
        return tuning.ListRatingStrikeoutsReports;
    case Skill::Contact:
        return tuning.ListRatingContactReports;
    case Skill::Power:
        return tuning.ListRatingPowerReports;
    case Skill::Speed:
        return tuning.ListRatingSpeedReports;
    case Skill::Defense:
        break;
    }
    return tuning.ListRatingDefenseReports;
}

} // namespace

// The kept instance starts without a host; SetHost supplies it before anything here reaches
// through it.
ScoutingEngine::ScoutingEngine() = default;

ScoutingEngine::ScoutingEngine(IFranchiseHost& handed) : host(handed) {}

ScoutingEngine& ScoutingEngine::GetInstance() {
    static ScoutingEngine instance;
    return instance;
}

// The pointer is not null but owns nothing, so its use count is 0 and a weak_ptr made from it
// locks to null. Holders keep the shared_ptr itself.
std::shared_ptr<ScoutingEngine> ScoutingEngine::Shared() {
    // Aliases nothing: the instance lives as long as the program.
    return std::shared_ptr<ScoutingEngine>(std::shared_ptr<void>(), &GetInstance());
}

IPersonaEngine* ScoutingEngine::Feed() const {
    return host->Feed();
}

const ScoutingMetadata& ScoutingEngine::Metadata() const {
    static const ScoutingMetadata defaults;
    // Before InitMetadata the record's defaults answer, so callers need no null check.
    // InitMetadata may release the former tuning, so the reference is taken afresh after it.
    return metadata ? *metadata : defaults;
}

std::pair<int, double> ScoutingEngine::GetProspectRating(const Scout& scout, const SportsPlayer& prospect,
                                                         Accuracy accuracy) const {
    const ScoutingMetadata& tuning = Metadata();
    const int draftRating = prospect.GetDraftRating();
    const int spread = accuracy == Accuracy::HIGH     ? tuning.ScoutRatingHighAccuracy
                       : accuracy == Accuracy::MEDIUM ? tuning.ScoutRatingMediumAccuracy
                                                      : tuning.ScoutRatingLowAccuracy;
    // Each level above the first narrows the spread by five points.
    const int narrowed = std::max(spread - 5 * scout.Level + 5, 0);
    // With a spread of 20, a level 3 scout narrows it to 20 - 15 + 5 = 10, and the draw runs
    // between 89 and 110, a multiplier between 0.89 and 1.10. The floor of 0 above keeps the lower
    // bound under the upper one at high levels.
    const double multiplier = RandomExtension::NextInt(99 - narrowed, 100 + narrowed) / 100.0;
    double rating = draftRating * multiplier;
    // A low-accuracy report repeats the first estimate.
    if (accuracy == Accuracy::LOW && scout.ScoutedPlayerBaseRating >= 1)
        rating = scout.ScoutedPlayerBaseRating;
    // A draft rating of 55 at 0.90 gives 49.5, cut to 49. The multiplier goes back as drawn even
    // where the first estimate replaced the rating. No cap is applied here: GenerateScoutingReport
    // and OnDraftProspectScouted do that.
    return {static_cast<int>(rating), multiplier};
}

void ScoutingEngine::GenerateScoutingReport(const SportsTeam& coachTeam, const Scout& scout,
                                            const SportsPlayer& prospect) {
    // Three days or more give HIGH, two give MEDIUM, and one or none gives LOW.
    const Accuracy accuracy = scout.ScoutedPlayerDaysSpent > 2    ? Accuracy::HIGH
                              : scout.ScoutedPlayerDaysSpent == 2 ? Accuracy::MEDIUM
                                                                  : Accuracy::LOW;
    const auto [rating, multiplier] = GetProspectRating(scout, prospect, accuracy);
    ScoutingReport report(scout.Id, prospect.Id);
    report.AccuracyLevel = accuracy;
    report.Rating = std::min(MAX_REPORT_RATING, rating);
    // The text needs the capped rating, so it is written after Rating is set. The multiplier is
    // passed uncapped.
    report.ReportText = GenerateReportText(prospect, report, multiplier);
    // Adds to the cached list without saving it; the report is moved from and must not be read
    // below.
    GetListScoutingReports().push_back(std::move(report));
    if (RandomExtension::RollD100() < Metadata().ProbabilityToSendRumorMessage)
        if (auto* feed = Feed())
            feed->AddInternationalScoutingRumorMessage(prospect, coachTeam, scout.GetCompleteName());
}

std::string ScoutingEngine::GenerateReportText(const SportsPlayer& prospect, const ScoutingReport& report,
                                               double multiplier) const {
    const ScoutingMetadata& tuning = Metadata();
    std::string text = ListExtensions::Sample(tuning.ListReportIntroductions);
    if (const auto graded = prospect.GetScoutedRatings()) {
        // A skill of 70 with a scale of 0.8 and a multiplier of 0.9 is judged as 50.4.
        const double scale = multiplier * graded->scale;
        for (std::size_t i = 0; i < graded->ratings.size(); ++i) {
            const auto [skill, rating] = graded->ratings[i];
            text += (i == 0 ? "" : ", ") + Phrase(*this, PhrasesOf(tuning, skill), rating * scale);
        }
    }
    const std::string label = ListExtensions::Sample(tuning.ListRatingReportLabel);
    text += ". " + BaseProceduralTextEngine::ReplaceEvery(label, "{0}", std::to_string(report.Rating));
    // Gender words are settled first, then the alternatives marked with '|'. Without a text engine
    // the text is returned with those marks still in it.
    text = BaseProceduralTextEngine::ReplaceGenderTexts(text, prospect);
    const BaseProceduralTextEngine* textEngine = host->ProceduralText();
    return textEngine ? textEngine->ReplaceAlternativeTexts(text, '|') : text;
}

std::string ScoutingEngine::GetRatingQualifier(double ratingOver80) const {
    const ScoutingMetadata& tuning = Metadata();
    // The bounds are inclusive and the rating is not rounded: 20 is bad, 20.5 is below average,
    // and anything above 40 draws from the great adjectives.
    if (ratingOver80 <= kBadQualifierAtMost) return ListExtensions::Sample(tuning.ListRatingBadAdjectives);
    if (ratingOver80 <= kBelowAverageQualifierAtMost)
        return ListExtensions::Sample(tuning.ListRatingBelowAverageAdjectives);
    return ListExtensions::Sample(tuning.ListRatingGreatAdjectives);
}

std::optional<ScoutingReport> ScoutingEngine::GetReportForProspect(const SportsPlayer& prospect) {
    // The first match in list order wins, so an earlier report hides a later one on the same
    // prospect. The caller gets a copy, and changing it leaves the record alone.
    for (const auto& report : GetListScoutingReports())
        if (report.PlayerId == prospect.Id) return report;
    return std::nullopt;
}

bool ScoutingEngine::IsAnyScoutBusy() {
    // The local pointer keeps the list alive during the search; having no list counts as nobody
    // busy.
    const auto scouts = Scouts();
    return scouts &&
           std::any_of(scouts->begin(), scouts->end(), [](const auto& scout) { return scout->IsBusy(); });
}

bool ScoutingEngine::IsAnyScoutWaiting() {
    const auto scouts = Scouts();
    return scouts && std::any_of(scouts->begin(), scouts->end(),
                                 [](const auto& scout) { return scout->IsWaitingADecision; });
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
            // The credit comes before the loop that closes every scout's season and before the
            // save, so it is stored with them. The task shares ownership of the scout, but
            // postmanEngine is a bare pointer and must outlive the task.
            if (scoutWithPick) scoutWithPick->OnProspectDrafted(Metadata(), postmanEngine);
            if (const auto scouts = Scouts())
                for (const auto& scout : *scouts)
                    scout->CloseScoutingSeason();
            SaveListScoutsSync();
            // SaveListProspects writes every list and deletes the key of one that is not cached.
            // Loading first keeps the other sports' list, which is not cleared here.
            LoadProspects();
            for (const auto& sport : SportsProspects())
                sport.second->Clear();
            SaveListProspects();
            GetListScoutingReports().clear();
            SaveListScoutingReports();
        })
        .share();
}

} // namespace xb
