#pragma once
// The bottom sheet of one draft prospect: the rating (a question mark until
// revealed), the potential, the scout's description, the report's accuracy,
// the projected round and the archetype, the university's specialties as far
// as the club is friends with it, and on draft day the reveal and draft
// buttons. Without a scout's report a panel says nobody on the staff saw him.

#include "model/ScoutingReport.h"
#include "ui/framework/GameBottomSheet.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class BaseballPlayer;
class ScoutingMetadata;
class SportsPlayer;
class SportsTeam;

class DraftDetailsDialog : public GameBottomSheet {
    Q_OBJECT

public:
    static constexpr int REVEAL_FADE_MS = 250;

    explicit DraftDetailsDialog(QQuickItem* root, QObject* parent = nullptr);

    // The index in "draft_projections": 3 without a scout, else by the known
    // rating (15 more for a pitcher): 2 below 35, 1 below 55, else 0.
    static int ProjectionIndex(bool hasScout, int knownRating, bool isPitcher);
    // The tuning's description list of the rating's band.
    static const std::vector<std::string>& DescriptionsForRating(const ScoutingMetadata& metadata,
                                                                 int rating);
    // The entry at the prospect's potential, else a random one; empty for an empty list.
    static std::string
    GetReportDescriptionFromRatingAndPotential(const SportsPlayer& player,
                                               const std::vector<std::string>& descriptions);

    void SetPlayer(const SportsTeam& coachTeam, std::shared_ptr<BaseballPlayer> player, int draftRating,
                   bool isRevealed, bool isDraftDay, const std::optional<ScoutingReport>& report);
    // The draft button answers only on the user's turn.
    void SetCanDraft(bool canDraft);
    std::string GetScoutingReportDescription(const SportsTeam& coachTeam, const BaseballPlayer& player,
                                             int rating, const std::optional<ScoutingReport>& report) const;
    void DisplayScoutingReport(const BaseballPlayer& player, const ScoutingReport& report,
                               int knownPlayerRating);
    void UpdateUniversitySpecialtiesUi();

    const std::shared_ptr<BaseballPlayer>& SelectedPlayer() const { return selectedPlayer; }

    QPointer<QQuickItem> RatingLabel;
    QPointer<QQuickItem> PlayerRankingsDetails;
    QPointer<QQuickItem> UniversitySpecialtiesLabel;
    QPointer<QQuickItem> PotentialLabel;
    QPointer<QQuickItem> AccuracyLabel;
    QPointer<QQuickItem> ArchetypeLabel;
    QPointer<QQuickItem> ProjectedRoundLabel;
    QPointer<QQuickItem> PlayerDescription;
    QPointer<QQuickItem> RevealButtonText;
    QPointer<QQuickItem> NoScoutLayout;
    QPointer<QQuickItem> DraftButton;
    QPointer<QQuickItem> RevealButton;

private:
    std::shared_ptr<BaseballPlayer> selectedPlayer;
};

} // namespace xb
