/*
 * Fills one row of the draft list from a prospect and turns taps on it into listener calls.
 * SetPlayer stores all that the row needs and Draw writes the texts from those stored fields, so
 * RefreshCell can redraw without new arguments. The click handlers are connected once, in the
 * constructor, and look up the current prospect when the tap comes, so one cell can be bound to
 * one prospect after another. The favourite and revealed flags meet in StatusOf, whose result
 * picks the rating, status and button texts.
 */
#include "ui/franchise/DraftPlayerCell.h"

#include "careers/UniversityEngine.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballDraftClass.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballRatingHelper.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/StatsChip.h"

#include <algorithm>

namespace xb {
namespace {

// Empty when there is no catalogue or no entry for the id. Callers take the empty name as "no
// university": the subtitle shows the age alone and the tap does nothing.
std::string UniversityName(int universityId) {
    const auto& catalogue = UniversityEngine::GetInstance().UniversityMetadatas;
    const UniversityMetadata* entry = catalogue ? catalogue->GetMetadataById(universityId) : nullptr;
    return entry ? entry->Name : std::string();
}

} // namespace

DraftPlayerCell::DraftPlayerCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(PlayerName, "PlayerName", WidgetKind::Text);
    BindWidget(PlayerUniversity, "PlayerUniversity", WidgetKind::Text);
    BindWidget(PlayerRankingsDetails, "PlayerRankingsDetails", WidgetKind::Text);
    BindWidget(RatingLabel, "RatingLabel", WidgetKind::Text);
    BindWidget(ScoutingStatusButtonText, "ScoutingStatusButtonText", WidgetKind::Text);
    BindWidget(ScoutingStatusLabel, "ScoutingStatusLabel", WidgetKind::Text);
    BindWidget(FavoriteButton, "FavoriteButton", WidgetKind::Image);
    BindWidget(StatsChips, "StatsChips");
    BindWidget(ScoutingStatusButtonBackground, "ScoutingStatusButtonBackground");
    // Only direct children are looked at, and their order is the index that UpdateStatsChips uses.
    // Each wrapper is a child of its own chip item, so the two go together.
    if (StatsChips)
        for (QQuickItem* chip : StatsChips->childItems())
            if (chip->objectName() == QLatin1String("StatsChip")) Chips.push_back(new StatsChip(chip, chip));
    ClickRelay::Connect(
        root, [this] { OnPlayerClick(); }, this);
    ClickRelay::Connect(
        FavoriteButton, [this] { OnFavoriteClick(); }, this);
    ClickRelay::Connect(
        PlayerUniversity, [this] { OnUniversityClick(); }, this);
}

// Revealed wins over favourite: a revealed favourite is Revealed, not Waiting.
DraftPlayerCell::Status DraftPlayerCell::StatusOf(bool favorite, bool revealed) {
    if (revealed) return Status::Revealed;
    return favorite ? Status::Waiting : Status::NotScouted;
}

// Changes the flag and the icon only. The status texts follow with the next Draw, which both
// SetPlayer and OnFavoriteClick run afterwards.
void DraftPlayerCell::SetIsFavorite(bool favorite) {
    isFavorite = favorite;
    if (FavoriteButton)
        FavoriteButton->setProperty("name", Root()->property(favorite ? "favoriteIcon" : "notFavoriteIcon"));
}

void DraftPlayerCell::SetPlayer(IDraftPlayerCellListener* cellListener,
                                std::shared_ptr<BaseballPlayer> prospect, bool favorite, bool revealed,
                                bool draftDay, int title, std::optional<ScoutingReport> report,
                                bool animate) {
    // A plain pointer that the row does not own: the listener has to outlive the row or be
    // replaced by another SetPlayer.
    listener = cellListener;
    player = std::move(prospect);
    isRevealed = revealed;
    isDraftDay = draftDay;
    playerTitle = title;
    scoutingReport = std::move(report);
    SetIsFavorite(favorite);
    // Comes last because Draw reads the fields set above.
    Draw(animate);
}

void DraftPlayerCell::Draw(bool animate) {
    if (!player) return;
    const std::string hand =
        GetString(player->hand == BaseballPlayer::HAND_LEFT ? "hand_left_acronym" : "hand_right_acronym");
    SetText(PlayerName, player->Name + " - " + hand + " " + player->GetPositionLetter());
    const std::string university = UniversityName(player->UniversityId);
    SetText(PlayerUniversity, university.empty()
                                  ? GetString("draft_player_age_formatter", {player->Age})
                                  : GetString("draft_player_subtitle_formatter", {university, player->Age}));
    if (PlayerUniversity) PlayerUniversity->setProperty("isLink", !university.empty());
    // The rating, the status and the button text hang on this one label: a layout without it gets
    // none of the three.
    if (ScoutingStatusLabel) {
        const Status status = StatusOf(isFavorite, isRevealed);
        // The report's rating goes before the computed one, and either is shown only once the
        // prospect is revealed.
        const int rating =
            scoutingReport ? scoutingReport->Rating : BaseballDraftClass::GetDraftRating(*player);
        SetText(RatingLabel, status == Status::Revealed
                                 ? GetString("draft_rating_formatter", {rating, player->Potential()})
                                 : std::string());
        SetText(ScoutingStatusLabel,
                status == Status::Revealed ? std::string()
                : status == Status::Waiting
                    ? GetString(isDraftDay ? "draft_status_interesting" : "draft_status_waiting")
                    : GetString("draft_status_not_scouted"));
        // The first match wins: a revealed prospect offers his report even on draft day, and a
        // favourite on draft day offers details rather than cancel.
        const char* action = status == Status::Revealed  ? "draft_scouting_report_short"
                             : isDraftDay                ? "draft_details_action"
                             : status == Status::Waiting ? "cancel"
                                                         : "draft_scout_action";
        SetText(ScoutingStatusButtonText, GetString(action));
        // The layout colours the status from its own colours, in either look.
        if (Root()) Root()->setProperty("animateStatus", animate);
        // Set after `animateStatus`, so the layout already knows whether to animate when the
        // status changes. The number is the position in Status (0 revealed, 1 waiting, 2 not
        // scouted), so reordering the enum changes what the layout receives.
        if (Root()) Root()->setProperty("status", static_cast<int>(status));
    }
    UpdateStatsChips();
    if (PlayerRankingsDetails) {
        const auto titles = GetStringArray("draft_player_titles");
        // With three titles, 0 to 2 are shown on draft day, while -1 and 3 hide the line.
        const bool shown =
            isDraftDay && playerTitle >= 0 && static_cast<std::size_t>(playerTitle) < titles.size();
        PlayerRankingsDetails->setVisible(shown);
        SetText(PlayerRankingsDetails, shown ? titles[static_cast<std::size_t>(playerTitle)] : std::string());
    }
}

void DraftPlayerCell::UpdateStatsChips() {
    // Indexes 0 to 3 are used unchecked below, so a row with fewer chips fills none of them.
    if (!player || Chips.size() < 4) return;
    // The rating formulas go below zero for the weakest prospects; the chip shows no less than 0.
    const auto chip = [this](std::size_t index, const char* key, int rating) {
        rating = std::max(rating, 0);
        Chips[index]->SetDetailsWithColor(GetString(key) + " " + std::to_string(rating), rating, false);
    };
    // The first three chips depend on the kind of player; the fourth, defence, is filled for both
    // kinds.
    if (const auto* pitcher = dynamic_cast<const BaseballPitcher*>(player.get())) {
        chip(0, "draft_era", BaseballRatingHelper::GetEraRating(*pitcher));
        chip(1, "draft_command", BaseballRatingHelper::GetCommandRating(*pitcher));
        chip(2, "draft_strikeouts", BaseballRatingHelper::GetStrikeoutsRating(*pitcher));
    } else if (const auto* batter = dynamic_cast<const BaseballBatter*>(player.get())) {
        chip(0, "draft_hitting", BaseballRatingHelper::GetHittingRating(*batter));
        chip(1, "draft_power", BaseballRatingHelper::GetPowerRating(*batter));
        chip(2, "draft_speed", BaseballRatingHelper::GetSpeedRating(*batter));
    }
    chip(3, "draft_defense", BaseballRatingHelper::GetDefenseRating(*player));
}

void DraftPlayerCell::OnPlayerClick() {
    if (!player) return;
    // Before draft day a tap anywhere on the row counts as a tap on the favourite button.
    if (!isDraftDay) {
        OnFavoriteClick();
        return;
    }
    if (listener) listener->OnPlayerClick(player);
}

void DraftPlayerCell::OnFavoriteClick() {
    if (!player) return;
    SetIsFavorite(!isFavorite);
    // The screen may refuse the change; the row keeps the flipped mark until bound again.
    if (listener) listener->OnFavoriteClick(player);
    // The status and button follow the new flag, for example from not scouted to waiting with
    // "cancel". If the listener bound the row again during its call, the newly bound values are
    // drawn.
    RefreshCell();
}

void DraftPlayerCell::OnUniversityClick() {
    // The same test as for `isLink` in Draw, so a name that is not drawn as a link does not react.
    if (player && listener && !UniversityName(player->UniversityId).empty())
        listener->OnUniversityClick(player);
}

void DraftPlayerCell::RefreshCell() {
    Draw(true);
}

} // namespace xb
