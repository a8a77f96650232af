// The draft side of scouting: the staff and its candidates, the reports on
// revealed draft prospects, the post-draft letter and the season change.

#include "franchise/ScoutingEngine.h"
#include "model/DraftClass.h"
#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "model/SportsTeam.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <cstdlib>

namespace xb {
namespace {

// Grades draft prospects through a staff of up to three scouts and keeps a pool of candidates to
// replace them. A revealed prospect first credits the leader, then the specialist his scouting
// data names, and that specialist's skill, attitude and accuracy decide how far the reported
// rating strays. After the draft the leader's letter sets those reports against the true ratings.
// Everything works on the one cached staff from GetDraftScouts; some methods save it themselves,
// while OnPlayerRetires and OnDraftProspectScouted leave that to the caller.
constexpr int kCandidateMinAge = 32;
constexpr int kCandidateMaxAge = 64;
// From this total skill on, the skill and attitude error is skipped and the factor stays 1.
constexpr int kPerfectEyeSkill = 99;
// A scout of positive attitude still underrates a prospect on this roll or above.
constexpr int kUnderrateRollAtLeast = 96;
// A fixed step taken off a factor above 1 or added to one below 1.
constexpr float kHighAccuracyPull = 0.05f;
constexpr int kLeadershipPerLevel = 5;
constexpr int kSpecialtyPerLevel = 7;
constexpr int kMvpLeadership = 10;
constexpr int kMvpSpecialty = 16;
// The post-draft letter praises the staff when its average misses by less.
constexpr int kPostDraftLetterPositiveBelow = 8;

using ScoutType = DraftScouts::ScoutType;

// Who is credited with a revealed prospect, and whether he also signs the report.
struct Specialist {
    // Null when the post is vacant or the prospect has no specialty.
    std::shared_ptr<DraftScout> scout;
    ScoutType job = ScoutType::LEADER;
    // Copies isGraded without looking at the scout, so it can be true while the post is vacant;
    // readers check both.
    bool signsReport = false;
};

Specialist SpecialistFor(const DraftScouts& staff, const DraftScouting& scouting) {
    switch (scouting.specialty) {
    case DraftScouting::Specialty::Batting:
        return {staff.BattingScout, ScoutType::BATTING, scouting.isGraded};
    case DraftScouting::Specialty::Pitching:
        return {staff.PitchingScout, ScoutType::PITCHING, scouting.isGraded};
    case DraftScouting::Specialty::None:
        break;
    }
    return {};
}

} // namespace

std::vector<std::shared_ptr<DraftScout>>
ScoutingEngine::GenerateListDraftScouts(const std::vector<std::string>& listNames,
                                        const std::vector<std::string>& listCities,
                                        int maxUniversityId) const {
    std::vector<std::shared_ptr<DraftScout>> candidates;
    // The candidates are only returned; placing them on a staff and saving it is up to the caller.
    for (int i = 0; i < DRAFT_CANDIDATES; ++i)
        candidates.push_back(GenerateDraftCandidate(listNames, listCities, maxUniversityId));
    return candidates;
}

std::shared_ptr<DraftScout> ScoutingEngine::GenerateDraftCandidate(const std::vector<std::string>& listNames,
                                                                   const std::vector<std::string>& listCities,
                                                                   int maxUniversityId) const {
    // Each draw has its own statement because C++ leaves the order of function arguments open.
    // Nested in the call below, the draws could come in a different order from one build to the
    // next.
    const std::string name = ListExtensions::Sample(listNames);
    const int universityId = RandomExtension::NextInt(0, maxUniversityId);
    const int age = RandomExtension::NextInt(kCandidateMinAge, kCandidateMaxAge);
    const std::string city = ListExtensions::Sample(listCities);
    return GenerateDraftScout(name, universityId, age, city);
}

std::shared_ptr<DraftScout> ScoutingEngine::GenerateDraftScout(const std::string& name, int universityId,
                                                               int age, const std::string& originCity) const {
    auto scout = std::make_shared<DraftScout>(name, universityId, age, originCity);
    GenerateGenericScout(*scout);
    return scout;
}

bool ScoutingEngine::OnPlayerRetires(const SportsPlayer& player, const std::vector<std::string>& listCities) {
    const ScoutingMetadata& tuning = Metadata();
    // The chance itself still passes: with a chance of 5, a roll of 5 makes a scout and 6 does
    // not.
    if (RandomExtension::RollD100() > tuning.ProbabilityForRetiredToScout) return false;
    const std::string city =
        player.OriginCity.empty() ? ListExtensions::Sample(listCities) : player.OriginCity;
    auto scout = std::make_shared<DraftScout>(player.Name, player.UniversityId, player.Age, city);
    GenerateGenericScout(*scout);
    // The generated bio already quotes the drawn nickname, so taking over the player's own means
    // writing the bio again, this time from the templates for retired players. A player without a
    // nickname keeps the generated pair.
    if (!player.Nickname.empty()) {
        scout->Nickname = player.Nickname;
        scout->Bio = GenerateScoutBio(*scout, ListExtensions::Sample(tuning.ListRetiredPlayerScoutBios),
                                      scout->Nickname);
    }
    // A level 3 batter brings 5 * 3 = 15 leadership and 7 * 3 = 21 batting. As an MVP he adds 10
    // leadership and 16 to both specialties: 25, 37 and 16 pitching.
    scout->ImproveLeadership(kLeadershipPerLevel * player.PlayerLevel);
    if (player.IsPitcher())
        scout->ImprovePitching(kSpecialtyPerLevel * player.PlayerLevel);
    else
        scout->ImproveBatting(kSpecialtyPerLevel * player.PlayerLevel);
    if (player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR)
        scout->AddTitle(DraftScout::TITLE_ALL_STAR);
    if (player.IsMvp()) {
        scout->ImproveLeadership(kMvpLeadership);
        scout->ImprovePitching(kMvpSpecialty);
        scout->ImproveBatting(kMvpSpecialty);
        scout->AddTitle(DraftScout::TITLE_MVP);
    }
    // Joins the pool in memory and is not saved here. He fills a place that OnSeasonEnds would
    // otherwise give to a generated candidate.
    GetDraftScouts()->ListAvailableScouts.push_back(std::move(scout));
    return true;
}

std::optional<ScoutingReport> ScoutingEngine::OnDraftProspectScouted(const SportsPlayer& player,
                                                                     const SportsTeam* coachTeam,
                                                                     IPostmanEngine* postmanEngine) {
    const ScoutingMetadata& tuning = Metadata();
    const auto staff = GetDraftScouts();
    if (staff->LeaderScout) staff->LeaderScout->OnProspectScouted(tuning, postmanEngine);
    // The prospect is told whether a batting scout exists, and that can shape the specialty and
    // grading it answers with.
    const DraftScouting scouting = player.GetDraftScouting(staff->BattingScout != nullptr);
    const Specialist specialist = SpecialistFor(*staff, scouting);
    if (specialist.scout) specialist.scout->OnProspectScouted(tuning, postmanEngine);
    // No roll is made without a team. The feed is looked up after the roll, so a missing feed does
    // not change the sequence of draws.
    if (coachTeam && RandomExtension::RollD100() < tuning.ProbabilityToSendRumorMessage && staff->LeaderScout)
        if (auto* feed = Feed())
            feed->AddScoutingRumorMessage(player, *coachTeam, staff->LeaderScout->GetCompleteName());
    // The scouts have been credited and the rumour may have gone out by now; an ungraded prospect
    // merely yields no report.
    if (!scouting.isGraded) return std::nullopt;

    ScoutingReport report(std::string(), player.Id);
    float factor = 1;
    // A graded prospect whose specialist post is vacant has no author and takes the rough estimate
    // in the else branch, with an empty scout id.
    const DraftScout* author = specialist.signsReport ? specialist.scout.get() : nullptr;
    if (author) {
        // Each specialist judges by the skill of his own job.
        const int baseSkill =
            specialist.job == ScoutType::BATTING ? author->BattingSkill : author->PitchingSkill;
        const int totalSkill = staff->GetScoutTotalSkill(baseSkill);
        report.ScoutId = author->Id;
        report.AccuracyLevel = author->ScoutingAccuracy;
        if (totalSkill < kPerfectEyeSkill) {
            // A total skill of 60 gives 40 / 100 / 5 = 0.08, and a skill of 0 would give 0.2.
            const float error = static_cast<float>(100 - totalSkill) / 100.0f / 5.0f;
            float signedError = -error;
            // A scout without a positive attitude always underrates. With one he overrates, except
            // on a roll of 96 or more. For an error of 0.08 the factor is thus about 0.92 or 1.08,
            // before the further five percent of noise either way.
            if (author->HasPositiveAttitude())
                signedError = RandomExtension::RollD100() >= kUnderrateRollAtLeast ? -error : error;
            factor = static_cast<float>(RandomExtension::NextDouble(0.95f, 1.05f)) * (1 + signedError);
        }
        // Brings a careful scout closer to the estimate: 1.12 becomes 1.07 and 0.88 becomes 0.93.
        // A factor of exactly 1 stays.
        if (author->ScoutingAccuracy == Accuracy::HIGH) {
            if (factor > 1)
                factor -= kHighAccuracyPull;
            else if (factor < 1)
                factor += kHighAccuracyPull;
        }
        // This estimate carries its own random spread, on top of the factor. Its multiplier is
        // dropped, so VariationFactor below records the factor alone.
        const int estimate = GetProspectRating(*author, player, author->ScoutingAccuracy).first;
        // A factor of 1.25 on an estimate of 50 gives 62.5, cut to 62; on 70 it gives 87.5, capped
        // at 80.
        report.Rating = std::min(MAX_REPORT_RATING, static_cast<int>(factor * static_cast<float>(estimate)));
    } else {
        // With nobody to sign, the true draft rating is off by up to half either way and the
        // accuracy is LOW.
        factor = static_cast<float>(RandomExtension::NextDouble(0.5f, 1.5f));
        const auto draftRating = static_cast<float>(player.GetDraftRating());
        report.Rating = std::min(MAX_REPORT_RATING, static_cast<int>(factor * draftRating));
        report.AccuracyLevel = Accuracy::LOW;
    }
    report.VariationFactor = factor;
    return report;
}

void ScoutingEngine::AddScoutOfYearTitle(const SportsTeam& coachTeam, IPostmanEngine* postmanEngine) {
    const auto scout = GetDraftScouts()->AddScoutOfYearTitle();
    // With no scout chosen there is nothing to save or announce. Otherwise the title is stored
    // before the message goes out.
    if (!scout) return;
    SaveDraftScouts();
    if (postmanEngine) postmanEngine->SendScoutOfYearMessage(coachTeam, *scout);
}

void ScoutingEngine::RetireDraftScout(const std::shared_ptr<DraftScout>& scout) {
    GetDraftScouts()->RetireDraftScout(scout);
    SaveDraftScouts();
}

void ScoutingEngine::OnSeasonEnds(const std::vector<std::string>& listNames,
                                  const std::vector<std::string>& listCities, int maxUniversityId,
                                  IPostmanEngine* postmanEngine) {
    const auto staff = GetDraftScouts();
    // The staff ages before the pool is filled, so places freed by ageing are taken in the same
    // pass and newcomers do not age at once. A pool already larger than DRAFT_CANDIDATES is left
    // as it is.
    staff->OnSeasonEnds(postmanEngine);
    auto& candidates = staff->ListAvailableScouts;
    while (candidates.size() < static_cast<std::size_t>(DRAFT_CANDIDATES))
        candidates.push_back(GenerateDraftCandidate(listNames, listCities, maxUniversityId));
    SaveDraftScouts();
}

void ScoutingEngine::GeneratePostDraftScoutingReport(
    const SportsTeam& coachTeam, const DraftClass& draftClass,
    const std::vector<std::shared_ptr<SportsPlayer>>& listDraftedPlayers, IPostmanEngine* postmanEngine) {
    const auto leader = GetDraftScouts()->LeaderScout;
    if (!leader || !postmanEngine) return;
    int reportedTotal = 0;
    int trueTotal = 0;
    int count = 0;
    for (const auto& player : listDraftedPlayers) {
        if (!player) continue;
        const auto report = draftClass.GetProspectScoutingReport(*player);
        // A player without a usable report is left out of both sums, so the two averages cover the
        // same players.
        if (!report || report->Rating < 1) continue;
        reportedTotal += report->Rating;
        trueTotal += player->GetDraftRating();
        ++count;
    }
    // Also rules out a division by zero when no draftee had a report.
    if (reportedTotal < 1 || trueTotal < 1 || count < 1) return;
    // Whole-number averages: true ratings 60 and 67 give 63, reported ones 61 and 64 give 62. They
    // differ by 1, so the letter is positive; a difference of 8 no longer is.
    const int trueAverage = trueTotal / count;
    int reportedAverage = reportedTotal / count;
    // Equal averages are set one point apart, so the letter always has a difference to speak of.
    if (trueAverage == reportedAverage) --reportedAverage;
    postmanEngine->SendPostDraftScoutingReport(coachTeam, leader->GetCompleteName(),
                                               std::abs(trueAverage - reportedAverage) <
                                                   kPostDraftLetterPositiveBelow,
                                               trueAverage, reportedAverage);
}

} // namespace xb
