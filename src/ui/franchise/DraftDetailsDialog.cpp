#include "ui/franchise/DraftDetailsDialog.h"

#include "careers/ICareerEngines.h"
#include "franchise/IFranchiseEngines.h"
#include "franchise/ScoutingEngine.h"
#include "model/DraftClass.h"
#include "model/DraftScouts.h"
#include "model/RandomExtension.h"
#include "model/ScoutingMetadata.h"
#include "model/StringExtensions.h"
#include "model/UniversityData.h"
#include "sports/baseball/BaseballPitcher.h"
#include "state/ControllerEngines.h"
#include "text/BasePostmanEngine.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ItemProperties.h"

namespace xb {
namespace {

std::string EntryOf(const std::vector<std::string>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                       : std::string();
}

bool IsPitcher(const BaseballPlayer& player) {
    return dynamic_cast<const BaseballPitcher*>(&player) != nullptr;
}

} // namespace

DraftDetailsDialog::DraftDetailsDialog(QQuickItem* root, QObject* parent) : GameBottomSheet(root, parent) {
    BindWidget(RatingLabel, "RatingLabel", WidgetKind::Text);
    BindWidget(PlayerRankingsDetails, "PlayerRankingsDetails", WidgetKind::Text);
    BindWidget(UniversitySpecialtiesLabel, "UniversitySpecialtiesLabel", WidgetKind::Text);
    BindWidget(PotentialLabel, "PotentialLabel", WidgetKind::Text);
    BindWidget(AccuracyLabel, "AccuracyLabel", WidgetKind::Text);
    BindWidget(ArchetypeLabel, "ArchetypeLabel", WidgetKind::Text);
    BindWidget(ProjectedRoundLabel, "ProjectedRoundLabel", WidgetKind::Text);
    BindWidget(PlayerDescription, "PlayerDescription", WidgetKind::Text);
    BindWidget(RevealButtonText, "RevealButtonText", WidgetKind::Text);
    BindWidget(NoScoutLayout, "NoScoutLayout");
    BindWidget(DraftButton, "DraftButton");
    BindWidget(RevealButton, "RevealButton");
}

int DraftDetailsDialog::ProjectionIndex(bool hasScout, int knownRating, bool isPitcher) {
    if (!hasScout) return 3;
    const int rating = knownRating + (isPitcher ? 15 : 0);
    if (rating < 35) return 2;
    return rating < 55 ? 1 : 0;
}

const std::vector<std::string>& DraftDetailsDialog::DescriptionsForRating(const ScoutingMetadata& metadata,
                                                                          int rating) {
    if (rating < 15) return metadata.ListDraftReportAwfulPlayers;
    if (rating < 31) return metadata.ListDraftReportBadPlayers;
    if (rating < 46) return metadata.ListDraftReportMediumPlayers;
    if (rating < 61) return metadata.ListDraftReportGoodPlayers;
    if (rating < 76) return metadata.ListDraftReportGreatPlayers;
    return metadata.ListDraftReportAmazingPlayers;
}

std::string
DraftDetailsDialog::GetReportDescriptionFromRatingAndPotential(const SportsPlayer& player,
                                                               const std::vector<std::string>& descriptions) {
    if (descriptions.empty()) return {};
    const int potential = player.Potential();
    if (potential >= 0 && static_cast<std::size_t>(potential) < descriptions.size())
        return descriptions[static_cast<std::size_t>(potential)];
    return descriptions[static_cast<std::size_t>(
        RandomExtension::NextInt(0, static_cast<int>(descriptions.size()) - 1))];
}

std::string
DraftDetailsDialog::GetScoutingReportDescription(const SportsTeam& coachTeam, const BaseballPlayer& player,
                                                 int rating,
                                                 const std::optional<ScoutingReport>& report) const {
    std::string author = "coach " + coachTeam.CoachName;
    if (report && !report->ScoutId.empty()) {
        const auto franchise = ControllerEngines::Get().franchise;
        const auto scouts = franchise ? franchise->GetDraftScouts() : nullptr;
        if (const auto scout = scouts ? scouts->GetScoutById(report->ScoutId) : nullptr)
            author = scout->GetCompleteName();
    }
    const auto metadata = ScoutingEngine::GetInstance().GetScoutingMetadata();
    if (!metadata) return GetString("draft_not_scouted");
    const std::string entry = StringExtensions::Format(
        GetReportDescriptionFromRatingAndPotential(player, DescriptionsForRating(*metadata, rating)),
        player.Name);
    return BasePostmanEngine::ReplaceGenderTexts(
        GetString("draft_scout_report_short_formatter", {author, entry}), &player);
}

void DraftDetailsDialog::SetPlayer(const SportsTeam& coachTeam, std::shared_ptr<BaseballPlayer> player,
                                   int draftRating, bool isRevealed, bool isDraftDay,
                                   const std::optional<ScoutingReport>& report) {
    selectedPlayer = std::move(player);
    if (!selectedPlayer) return;
    const int rating = report ? report->Rating : draftRating;
    if (isRevealed) {
        SetText(RatingLabel, std::to_string(rating));
        SetText(PlayerDescription, GetScoutingReportDescription(coachTeam, *selectedPlayer, rating, report));
        SetText(PotentialLabel, GetString("draft_potential_formatter", {selectedPlayer->Potential()}));
    } else {
        SetText(RatingLabel, "?");
        SetText(PlayerDescription, GetString("draft_not_scouted"));
        SetText(PotentialLabel, std::string());
    }
    const bool canPay = coachTeam.TrainingPoints() > DraftClass::DRAFT_REVEAL_PRICE - 1;
    SetVisible(RevealButton, isDraftDay && !isRevealed);
    if (RevealButton) RevealButton->setProperty("enabled", canPay);
    if (RevealButtonText) {
        AnimationUtils::Tween(RevealButtonText, "opacity", canPay ? 1.0 : 0.5, REVEAL_FADE_MS,
                              AnimationUtils::GetShowEase());
        SetText(RevealButtonText, GetString("draft_reveal", {DraftClass::DRAFT_REVEAL_PRICE}));
    }
    SetVisible(DraftButton, isDraftDay);
    const auto accuracy = GetStringArray("scouting_accuracy_levels_short");
    if (report) {
        DisplayScoutingReport(*selectedPlayer, *report, rating);
    } else {
        SetText(AccuracyLabel, EntryOf(accuracy, 1));
        SetText(ProjectedRoundLabel, EntryOf(GetStringArray("draft_projections"), 3));
        SetText(ArchetypeLabel, GetString("draft_archetype_unknown"));
    }
    SetVisible(NoScoutLayout, !report || report->ScoutId.empty());
    UpdateUniversitySpecialtiesUi();
}

void DraftDetailsDialog::SetCanDraft(bool canDraft) {
    if (DraftButton) DraftButton->setProperty("enabled", canDraft);
}

void DraftDetailsDialog::DisplayScoutingReport(const BaseballPlayer& player, const ScoutingReport& report,
                                               int knownPlayerRating) {
    SetText(AccuracyLabel, EntryOf(GetStringArray("scouting_accuracy_levels_short"),
                                   static_cast<int>(report.AccuracyLevel)));
    const bool hasScout = !report.ScoutId.empty();
    SetText(ProjectedRoundLabel, EntryOf(GetStringArray("draft_projections"),
                                         ProjectionIndex(hasScout, knownPlayerRating, IsPitcher(player))));
    SetText(ArchetypeLabel, hasScout ? EntryOf(GetStringArray(IsPitcher(player) ? "draft_archetypes_pitchers"
                                                                                : "draft_archetypes_batters"),
                                               static_cast<int>(player.GetPlayerArchetype()))
                                     : GetString("draft_archetype_unknown"));
}

void DraftDetailsDialog::UpdateUniversitySpecialtiesUi() {
    std::shared_ptr<UniversityData> university;
    if (const auto careers = ControllerEngines::Get().careers; careers && selectedPlayer)
        for (const auto& entry : careers->GetListUniversities())
            if (entry && entry->Id == selectedPlayer->UniversityId) university = entry;
    if (!university) {
        SetText(UniversitySpecialtiesLabel, std::string());
        return;
    }
    const auto specialties = GetStringArray("draft_university_specialties");
    std::string first = GetString("university_coach_status_unknown");
    std::string second = first;
    if (university->Friendship() > 0) first = EntryOf(specialties, university->FirstStrategy);
    if (university->Friendship() > 1) second = EntryOf(specialties, university->SecondStrategy);
    SetText(UniversitySpecialtiesLabel, GetString("draft_university_specialties", {first, second}));
}

} // namespace xb
