/*
 * Shows either the coach's school roster or the free agents, and runs the training, swap, reorder
 * and hire actions on them. OnNavigateTo loads the season, picks the mode and fills listPlayers
 * and listHsPlayers, and UpdateUi rebuilds the rows from both. A tapped row opens the details
 * popup, from which training and hiring pass through a second popup to HighSchoolEngine. Handlers
 * that reorder the team call ReloadTeamPlayers before UpdateUi, because listPlayers is a copy of
 * the team's list.
 */
#include "ui/highschool/HighSchoolLineupScreen.h"

#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/HighSchoolEngine.h"
#include "sports/baseball/HighSchoolSeason.h"
#include "sports/baseball/PlayerUiHelper.h"
#include "state/DataContainer.h"
#include "text/BaseProceduralTextEngine.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GamePopup.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/highschool/HighSchoolLineupCell.h"
#include "ui/highschool/HighSchoolPlayerRatingCell.h"

#include <QQmlComponent>
#include <QVariant>
#include <algorithm>

namespace xb {
namespace {

bool IsBatter(const BaseballPlayer& player) {
    return dynamic_cast<const BaseballBatter*>(&player) != nullptr;
}

// Replaces each occurrence of the token from left to right. The search goes on behind the inserted
// value, so a value that contains the token is not replaced again: "PLAYER bats" with the value
// "PLAYER Jr" gives "PLAYER Jr bats" and ends. The token must not be empty, since an empty one is
// found at every position and the loop would not finish.
std::string ReplaceAll(std::string text, const std::string& token, const std::string& value) {
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

} // namespace

HighSchoolLineupScreen::HighSchoolLineupScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(ToolbarTitle, "ToolbarTitle", WidgetKind::Text);
    BindWidget(TrainingPointsIndicator, "TrainingPointsIndicator");
    BindWidget(TrainingPointsLabel, "TrainingPointsLabel", WidgetKind::Text);
    BindWidget(AvailableFreeAgentsIndicator, "AvailableFreeAgentsIndicator");
    BindWidget(AvailableFreeAgentsCount, "AvailableFreeAgentsCount", WidgetKind::Text);
    BindWidget(FaHelpButton, "FaHelpButton");
    BindWidget(OrganizeTeamButton, "OrganizeTeamButton");
    BindWidget(Content, "LineupContent");
    BindWidget(PlayerName, "PlayerName", WidgetKind::Text);
    BindWidget(PlayerPosition, "PlayerPosition", WidgetKind::Text);
    BindWidget(DetailsContent, "DetailsContent");
    BindWidget(DetailsFaHireButton, "DetailsFaHireButton");
    BindWidget(SeeStatsButton, "SeeStatsButton");
    BindWidget(UpgradeHint, "UpgradeHint", WidgetKind::Text);
    BindWidget(UpgradeCurrentSkillLevel, "UpgradeCurrentSkillLevel", WidgetKind::Text);
    BindWidget(UpgradeNextSkillLevel, "UpgradeNextSkillLevel", WidgetKind::Text);
    BindWidget(UpgradeButton, "UpgradeButton");
    // The row templates are properties of the root item, so they stay null without a root or when
    // a property holds no component.
    if (root) {
        LineupCellPrefab = root->property("lineupCellTemplate").value<QQmlComponent*>();
        LineupSectionCellPrefab = root->property("sectionTemplate").value<QQmlComponent*>();
        RatingCellPrefab = root->property("ratingTemplate").value<QQmlComponent*>();
    }
    // These two popups are created even when their item is not found, which is why the handlers
    // below call them without a null check. The confirm popup and the picker exist only with their
    // item, so their handlers test the pointer first.
    detailsPopup = new GamePopup(qobject_cast<QQuickItem*>(FindObject("PlayerDetailsPopup")), this);
    upgradeDialog = new GamePopup(qobject_cast<QQuickItem*>(FindObject("UpgradeDialog")), this);
    if (QQuickItem* confirm = qobject_cast<QQuickItem*>(FindObject("FreeAgentConfirmPopup")))
        freeAgentConfirmPopup = new ConfirmPopup(confirm, confirm);
    if (QQuickItem* picker = qobject_cast<QQuickItem*>(FindObject("SwapPlayersPicker")))
        swapPlayersPicker = new GenericStringPickerPopup(picker, picker);

    ConnectClick("OrganizeTeamButton", [this] { OnOrganizeClick(); });
    ConnectClick("FaHelpButton", [this] { OnFaInfoClick(); });
    ConnectClick("SeeStatsButton", [this] { OnSeeStatsClick(); });
    ConnectClick("DetailsFaHireButton", [this] { OnHireFreeAgentClick(); });
    ConnectClick("UpgradeButton", [this] { OnUpgradeConfirmClick(); });
    ConnectClick("CancelUpgradeButton", [this] { upgradeDialog->Hide(); });
    ConnectClick("CloseDetailsButton", [this] { detailsPopup->Hide(); });
    // Connects the buttons UpgradeQuantity1, UpgradeQuantity5 and UpgradeQuantity10, each with its
    // own copy of the number.
    for (const int quantity : {1, 5, 10})
        ConnectClick(("UpgradeQuantity" + std::to_string(quantity)).c_str(),
                     [this, quantity] { OnUpgradeChangeQuantityClick(quantity); });
}

// A failed save is logged and does not stop the caller, so the swap and the return to this screen
// still go on to redraw the list.
void HighSchoolLineupScreen::SaveSeason() {
    try {
        HighSchoolEngine::GetInstance().SaveSeason();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void HighSchoolLineupScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back keeps the season, mode and list already loaded. It saves and redraws, so ratings
    // changed meanwhile appear, but the player order is not read again from the team.
    if (fromBack) {
        SaveSeason();
        UpdateUi();
        return;
    }
    schoolSeason = HighSchoolEngine::GetInstance().GetSeason();
    coachSchoolTeam = schoolSeason ? schoolSeason->GetCoachTeam() : nullptr;
    // Without a season or a coach's team nothing is loaded or redrawn.
    if (!schoolSeason || !coachSchoolTeam) return;
    const auto lineupArgs = std::dynamic_pointer_cast<LineupArgs>(args);
    // Arguments of another type, or none, make the cast null and select the roster.
    isFreeAgents = lineupArgs && lineupArgs->IsFreeAgents;
    if (isFreeAgents) {
        // The list is copied, so sorting by position leaves the season's own order as it was. The
        // stable sort keeps players of the same position in their season order.
        listPlayers = schoolSeason->ListFreeAgents;
        std::stable_sort(listPlayers.begin(), listPlayers.end(), [](const auto& a, const auto& b) {
            return a->GetPositionLetter() < b->GetPositionLetter();
        });
        // This points to the season's live records rather than a copy, so UpdateUi sees at once
        // when a hired player's record has gone from it.
        listHsPlayers = &schoolSeason->ListFreeAgentsHighSchoolData;
        SetText(ToolbarTitle, GetString("highschool_free_agents_title"));
    } else {
        // The team is filled before its players and records are read, so both lists include what
        // the call changes.
        schoolSeason->FillCoachHighSchoolTeam(*coachSchoolTeam, false);
        ReloadTeamPlayers();
        listHsPlayers = &schoolSeason->CoachHighSchoolTeam->ListPlayers;
    }
    UpdateUi();
}

void HighSchoolLineupScreen::ReloadTeamPlayers() {
    listPlayers.clear();
    for (const auto& player : coachSchoolTeam->GetListAllPlayers())
        if (auto baseball = std::dynamic_pointer_cast<BaseballPlayer>(player))
            listPlayers.push_back(std::move(baseball));
}

// Finds the school record that carries the ratings of a player, matched by Id in a linear search.
// Null means that no list is loaded or that the player has no record; AddLineupCell then leaves
// the row out, and the swap list shows an empty rating.
std::shared_ptr<HighSchoolPlayer> HighSchoolLineupScreen::RecordOf(const BaseballPlayer& player) const {
    if (!listHsPlayers) return nullptr;
    for (const auto& record : *listHsPlayers)
        if (record && record->PlayerId == player.Id) return record;
    return nullptr;
}

// Rebuilds all rows from listPlayers, so it has to run after that list or the records change. The
// early return also covers a screen that has not loaded a season yet.
void HighSchoolLineupScreen::UpdateUi() {
    if (!schoolSeason || !Content) return;
    ObjectTreeUtils::DeleteChildItems(Content);
    // Free agents drop off the list once hired.
    if (isFreeAgents) std::erase_if(listPlayers, [this](const auto& player) { return !RecordOf(*player); });
    // Section headers are placed on the assumption that batters come first. With 13 batters and 5
    // pitchers on the roster, the bench header goes above index 9 and the pitchers' header above
    // index 13. With exactly 9 batters, index 9 is already a pitcher, so the first branch wins and
    // no bench header appears. A list that starts with a pitcher gets no headers.
    bool battersShown = !listPlayers.empty() && IsBatter(*listPlayers.front());
    for (std::size_t i = 0; i < listPlayers.size(); ++i) {
        const auto& player = listPlayers[i];
        if (battersShown && !IsBatter(*player)) {
            // Clearing the flag keeps the pitchers' header from being added a second time.
            battersShown = false;
            AddSectionCell(GetString("pitchers"));
        } else if (battersShown && !isFreeAgents && i == BENCH_AFTER) {
            AddSectionCell(GetString("lineup_bench"));
        }
        AddLineupCell(player, static_cast<int>(i));
    }
    const auto& coach = *schoolSeason->CoachHighSchoolTeam;
    SetVisible(FaHelpButton, isFreeAgents);
    SetVisible(OrganizeTeamButton, !isFreeAgents);
    SetVisible(AvailableFreeAgentsIndicator, isFreeAgents);
    SetVisible(TrainingPointsIndicator, !isFreeAgents);
    SetText(AvailableFreeAgentsCount, GetString("highschool_hires_left", {coach.RemainingHirableFreeAgents}));
    SetText(TrainingPointsLabel, GetString("highschool_training_points", {coach.TrainingPoints}));
}

void HighSchoolLineupScreen::AddSectionCell(const std::string& title) {
    QQuickItem* cell = InstantiateTemplate(LineupSectionCellPrefab, Content, true);
    if (cell) cell->setProperty("title", QString::fromStdString(title));
}

void HighSchoolLineupScreen::AddLineupCell(const std::shared_ptr<BaseballPlayer>& player, int index) {
    const auto record = RecordOf(*player);
    if (!record) return;
    QQuickItem* cell = InstantiateTemplate(LineupCellPrefab, Content, true);
    if (!cell) return;
    // The number is the position in listPlayers, not the count of rows made, so a player without a
    // record leaves a gap in the names.
    cell->setObjectName(QStringLiteral("PlayerRow") + QString::number(index));
    auto* row = new HighSchoolLineupCell(cell);
    row->SetPlayer(*player, *record, isFreeAgents);
    // The handler holds shared pointers to player and record, so both outlive a later rebuild of
    // listPlayers for as long as the handler exists.
    ClickRelay::Connect(
        row->CellButton, [this, player, record] { OpenPlayerDetails(player, record); }, cell);
    if (!isFreeAgents)
        ClickRelay::Connect(
            row->SwapButton, [this, player] { OnSwapPlayersClick(player); }, cell);
}

// Fills and shows the details popup, both for a tapped row and again after training, when the
// ratings have changed. It also sets selectedPlayer, which the stats and hire handlers work on.
void HighSchoolLineupScreen::OpenPlayerDetails(const std::shared_ptr<BaseballPlayer>& player,
                                               const std::shared_ptr<HighSchoolPlayer>& hsPlayer) {
    selectedPlayer = player;
    SetText(PlayerName, player->Name);
    SetText(PlayerPosition,
            GetString("draft_player_subtitle_formatter",
                      {PlayerUiHelper::GetPlayerPositionLabel(*TranslationService::Instance(), player.get()),
                       player->Age}));
    // The rows of the player shown before are removed first, or the new ratings would be added
    // below them.
    if (DetailsContent) ObjectTreeUtils::DeleteChildItems(DetailsContent);
    const bool isPitcher = !IsBatter(*player);
    const auto labels =
        GetStringArray(isPitcher ? "highschool_player_stats_pitchers" : "highschool_player_stats");
    for (int i = 0; i < HighSchoolPlayer::RATINGS_COUNT; ++i) {
        QQuickItem* row = InstantiateTemplate(RatingCellPrefab, DetailsContent, true);
        if (!row) continue;
        row->setObjectName(QStringLiteral("RatingRow") + QString::number(i));
        const auto index = static_cast<std::size_t>(i);
        // When the translation has fewer labels than there are ratings, the label stays empty. The
        // icon's substr(0, 1) accepts an empty string, so the row is still shown with its number.
        const std::string label = index < labels.size() ? labels[index] : std::string();
        const int rating = hsPlayer->GetRatingByIndex(i);
        const auto* cell = new HighSchoolPlayerRatingCell(row);
        SetText(cell->StatsLabel, label);
        SetText(cell->StatsRating, std::to_string(rating));
        if (cell->Icon) {
            cell->Icon->setProperty("text", QString::fromStdString(label.substr(0, 1)));
            cell->Icon->setProperty("isPitcher", isPitcher);
        }
        // Maps ratings 1 to 99 onto 0 to 1: 1 gives 0, 50 gives 49 / 98 = 0.5 and 99 gives 1.
        if (cell->StatsProgressBar) cell->StatsProgressBar->setProperty("value", (rating - 1) / 98.0);
        SetVisible(cell->TrainButton, !isFreeAgents);
        if (!isFreeAgents)
            ClickRelay::Connect(
                cell->TrainButton, [this, hsPlayer, player, i] { OnUpgradeStatClick(hsPlayer, player, i); },
                row);
    }
    SetVisible(DetailsFaHireButton, isFreeAgents);
    SetVisible(SeeStatsButton, !isFreeAgents);
    detailsPopup->Show();
}

void HighSchoolLineupScreen::OnSeeStatsClick() {
    if (!selectedPlayer || !coachSchoolTeam) return;
    detailsPopup->Hide();
    auto args =
        std::make_shared<PlayerDetailsArgs>(coachSchoolTeam->Id, selectedPlayer->Id, false, false, false);
    args->IsWorldCup = true;
    args->IsHighSchool = true;
    NavigateToScreen("Lineup/PlayerDetailsScreen", args);
}

void HighSchoolLineupScreen::OnOrganizeClick() {
    // The check for an empty list also matters for the random pick below, which needs a player to
    // name in the toast.
    if (isFreeAgents || !coachSchoolTeam || listPlayers.empty()) return;
    coachSchoolTeam->OrganizePositions();
    ReloadTeamPlayers();
    UpdateUi();
    const auto& picked = RandomExtension::GetRandomElementOfList(listPlayers);
    // The name goes in first, so the procedural engine receives the text with the player already
    // in it.
    std::string text = ReplaceAll(GetString("highschool_lineup_organize"), "PLAYER", picked->Name);
    if (const auto& procedural = DataContainer::Instance().ProceduralTextEngine)
        text = procedural->ReplaceAllProceduralText(text);
    Toast(text);
}

void HighSchoolLineupScreen::OnSwapPlayersClick(const std::shared_ptr<BaseballPlayer>& originalPlayer) {
    Logger::Log("Swap click");
    const auto batter = std::dynamic_pointer_cast<BaseballBatter>(originalPlayer);
    // Pitchers end here, because the cast to a batter gives null.
    if (!batter || !swapPlayersPicker) return;
    std::vector<std::shared_ptr<BaseballBatter>> candidates;
    for (const auto& player : listPlayers)
        if (auto other = std::dynamic_pointer_cast<BaseballBatter>(player); other && other->Id != batter->Id)
            candidates.push_back(std::move(other));
    const std::string position = batter->GetPositionLetter();
    // Batters of the same position come first, then the rest, with names in order inside both
    // groups. For a batter at "C", the candidates Young (C), Adams (SS) and Bell (C) are listed as
    // Bell, Young, Adams.
    std::stable_sort(candidates.begin(), candidates.end(), [&position](const auto& a, const auto& b) {
        const bool aSame = a->GetPositionLetter() == position;
        const bool bSame = b->GetPositionLetter() == position;
        if (aSame != bSame) return aSame;
        return a->Name < b->Name;
    });
    std::vector<std::string> items;
    for (const auto& candidate : candidates) {
        const auto record = RecordOf(*candidate);
        items.push_back(GetString("highschool_swap_item",
                                  {candidate->Name, candidate->GetPositionLetter(),
                                   record ? std::to_string(record->GetAverageRating()) : std::string()}));
    }
    // The answer indexes the very list the rows were made from.
    swapPlayersPicker->Show(GetString("lineup_replace_by", batter->Name), items, -1)
        .then(this, [this, batter, candidates](int picked) {
            // The handler has its own copy of the candidates, so the index still fits if
            // listPlayers is rebuilt while the picker is open. An index outside the list, such as
            // -1, changes nothing.
            if (picked < 0 || static_cast<std::size_t>(picked) >= candidates.size() || !coachSchoolTeam)
                return;
            coachSchoolTeam->SwapBatters(batter, candidates[static_cast<std::size_t>(picked)]);
            SaveSeason();
            ReloadTeamPlayers();
            UpdateUi();
        });
}

void HighSchoolLineupScreen::OnUpgradeStatClick(const std::shared_ptr<HighSchoolPlayer>& hsPlayer,
                                                const std::shared_ptr<BaseballPlayer>& player, int index) {
    if (HasGameInProgress()) {
        ToastWithTranslation("game_in_progress_error");
        return;
    }
    // A rating already at the maximum has nothing left to train, so the dialog does not open.
    if (hsPlayer->GetRatingByIndex(index) >= HighSchoolPlayer::MAX_RATING) return;
    selectedPlayer = player;
    // The dialog starts at one point each time. This state has to be set before
    // UpdateUpgradePriceUi, which reads the record and the quantity from the fields.
    upgradeQuantity = 1;
    upgradeSelectedPlayer = hsPlayer;
    selectedUpgradeIndex = index;
    UpdateUpgradePriceUi(index);
    upgradeDialog->Show();
}

void HighSchoolLineupScreen::OnUpgradeChangeQuantityClick(int quantity) {
    upgradeQuantity = quantity;
    UpdateUpgradePriceUi(selectedUpgradeIndex);
}

void HighSchoolLineupScreen::UpdateUpgradePriceUi(int index) {
    if (!upgradeSelectedPlayer || !schoolSeason) return;
    const int rating = upgradeSelectedPlayer->GetRatingByIndex(index);
    // The quantity is cut to the points left below the maximum and stored back, so the price shown
    // and the training confirmed later use the same number. With a rating 3 below the maximum,
    // choosing 10 becomes 3, while choosing 1 stays 1.
    if (rating + upgradeQuantity > HighSchoolPlayer::MAX_RATING)
        upgradeQuantity = HighSchoolPlayer::MAX_RATING - rating;
    const int price =
        upgradeSelectedPlayer->GetUpgradePrice(index, upgradeQuantity, *schoolSeason->Metadatas);
    // The button is enabled when the points just cover the price: 40 points are enough for a price
    // of 40, and 39 are not.
    if (UpgradeButton)
        UpgradeButton->setProperty("enabled", schoolSeason->CoachHighSchoolTeam->TrainingPoints >= price);
    SetText(UpgradeHint, GetString("highschool_upgrade_hint", {upgradeQuantity, price}));
    SetText(UpgradeCurrentSkillLevel, std::to_string(rating));
    SetText(UpgradeNextSkillLevel,
            std::to_string(std::min(HighSchoolPlayer::MAX_RATING, rating + upgradeQuantity)));
}

void HighSchoolLineupScreen::OnUpgradeConfirmClick() {
    if (!upgradeSelectedPlayer || !selectedPlayer) return;
    upgradeDialog->Hide();
    HighSchoolEngine::GetInstance().TrainPlayer(selectedUpgradeIndex, upgradeQuantity, *upgradeSelectedPlayer,
                                                *selectedPlayer, false);
    UpdateUi();
    // Opening the details again rebuilds the rating rows, which would otherwise keep the values
    // from before the training.
    OpenPlayerDetails(selectedPlayer, upgradeSelectedPlayer);
}

void HighSchoolLineupScreen::OnHireFreeAgentClick() {
    if (!selectedPlayer || !schoolSeason) return;
    // Counts the hires left before this one, so the hint shows 1 when the last hire is about to be
    // used. At 0 a toast explains the refusal and no question is asked.
    const int remaining = schoolSeason->CoachHighSchoolTeam->RemainingHirableFreeAgents;
    if (remaining < 1) {
        ToastWithTranslation("highschool_free_agents_error_no_spot");
        return;
    }
    if (!freeAgentConfirmPopup) return;
    freeAgentConfirmPopup->Root()->setProperty("title", QString::fromStdString(selectedPlayer->Name));
    freeAgentConfirmPopup->Root()->setProperty(
        "hint",
        QString::fromStdString(GetString("highschool_free_agents_hint", {selectedPlayer->Name, remaining})));
    // The answer comes later and selectedPlayer can change until then, so the handler keeps the
    // player the question was about.
    const auto player = selectedPlayer;
    freeAgentConfirmPopup->ShowForAnswer().then(this, [this, player](bool accepted) {
        if (!accepted) return;
        detailsPopup->Hide();
        HighSchoolEngine::GetInstance().HireFreeAgent(player);
        // The redraw follows the hire, as it drops players whose free-agent record is gone and
        // shows the hires that remain.
        UpdateUi();
        Toast(GetString("highschool_free_agents_success", player->Name));
        SendEvent("EVENT_HIGHSCHOOL_HIRE");
        if (FxManager::Instance()) FxManager::Instance()->PlaySound(FxManager::SUCCESS);
    });
}

void HighSchoolLineupScreen::OnFaInfoClick() {
    ToastWithTranslation("highschool_free_agents_count_info");
}

} // namespace xb
