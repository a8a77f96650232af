/*
 * Lists the retired players and opens the details of a Hall of Famer. The list is read on forward
 * entry and kept, and both the model and the taps rely on its order; with nobody to list, the
 * screen closes itself.
 */
#include "ui/stadium/StadiumRetiredNumbersScreen.h"

#include "stadium/RetiredNumberRules.h"
#include "state/DataContainer.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/UiTasks.h"

#include <QVariantList>
#include <QVariantMap>
#include <algorithm>

namespace xb {

StadiumRetiredNumbersScreen::StadiumRetiredNumbersScreen(QQuickItem* root) : StadiumBaseScreen(root) {
    BindWidget(Content, "Content");
    if (Content) connect(Content, SIGNAL(rowTapped(int)), this, SLOT(OnRowTapped(int)));
}

void StadiumRetiredNumbersScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    StadiumBaseScreen::OnNavigateTo(args, fromBack);
    // Coming back from a player's card keeps the list and the rows already shown.
    if (fromBack) return;
    listRetiredPlayers = RetiredNumberRules::Retired(DataContainer::Instance().GetListRetiredPlayers());
    if (!listRetiredPlayers.empty()) {
        UpdateUi();
        return;
    }
    // The close is put off by 32 ms so that it runs after OnNavigateTo has returned, not in the
    // middle of the navigation.
    UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
}

std::string StadiumRetiredNumbersScreen::GetPosition(const RetiredPlayer& player) const {
    if (player.Position == "SP") return GetString("starter");
    if (player.Position == "RP") return GetString("reliever");
    const auto acronyms = GetStringArray("batter_positions_acronyms");
    const auto names = GetStringArray("batter_positions");
    // The two arrays run in parallel: an acronym found at index 2 gives names[2]. An unknown
    // acronym, or one with no matching name, is shown as it is.
    const auto found = std::find(acronyms.begin(), acronyms.end(), player.Position);
    const auto index = static_cast<std::size_t>(found - acronyms.begin());
    return found != acronyms.end() && index < names.size() ? names[index] : player.Position;
}

void StadiumRetiredNumbersScreen::UpdateUi() {
    QVariantList rows;
    for (const auto& player : listRetiredPlayers)
        rows.append(QVariantMap{
            {QStringLiteral("number"), player->JerseyNumber},
            {QStringLiteral("name"), QString::fromStdString(RetiredNumberRules::DisplayName(*player))},
            {QStringLiteral("subtitle"), QString::fromStdString(GetPosition(*player))},
            {QStringLiteral("isHallOfFame"), player->IsHallOfFame},
        });
    if (Content) Content->setProperty("model", rows);
}

void StadiumRetiredNumbersScreen::OnRowTapped(int row) {
    if (row < 0 || row >= static_cast<int>(listRetiredPlayers.size())) return;
    const auto& player = listRetiredPlayers[static_cast<std::size_t>(row)];
    // Other rows ignore the tap.
    if (player->IsHallOfFame) OnHoferClick(*player);
}

void StadiumRetiredNumbersScreen::OnHoferClick(const RetiredPlayer& player) {
    FxManager::Play(FxManager::CLICK);
    // With no coached team the id goes out empty.
    NavigateToScreen("Lineup/PlayerDetails",
                     std::make_shared<PlayerDetailsArgs>(coachTeam ? coachTeam->Id : std::string(), player.Id,
                                                         false, false, true));
}

} // namespace xb
