/*
 * Turns the event-player collections into one flat list of rows, headings and players mixed, and
 * hands it to the layout as the model of Content. OnNavigateTo refreshes PlayersCollections on a
 * first entry, and UpdateUi then walks it once. Both the counts and the player cells go through
 * IsObtained, so a heading's number agrees with the cells under it.
 */
#include "ui/online/MpEventPlayersCollectionScreen.h"

#include "model/GlobalPlayerProfile.h"
#include "ui/framework/ItemProperties.h"
#include "ui/history/CollectionSectionLegendCell.h"
#include "ui/online/MpLiveShopCell.h"

#include <algorithm>

namespace xb {

MpEventPlayersCollectionScreen::MpEventPlayersCollectionScreen(QQuickItem* root) : AbstractMpScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(TotalCountLabel, "TotalCountLabel", WidgetKind::Text);
}

void MpEventPlayersCollectionScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    if (!fromBack) {
        try {
            // A refresh that throws is logged and the list is still filled from what
            // PlayersCollections then holds.
            PlayersCollections.RefreshPlayersCollections();
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
    }
    UpdateUi();
}

// Without a loaded profile no player counts as obtained, so each heading shows zero owned.
bool MpEventPlayersCollectionScreen::IsObtained(const MpEventPlayer& player) const {
    return globalPlayerProfile && globalPlayerProfile->HasUnlockedEventPlayer(player.EventId);
}

// Rebuilds the whole model: collections with 3 of 5 and 1 of 4 players obtained give 2 + 9 = 11
// rows and a total of 4 out of 9.
void MpEventPlayersCollectionScreen::UpdateUi() {
    QVariantList rows;
    int owned = 0;
    int total = 0;
    for (const MpEventPlayers& collection : PlayersCollections.ListCollections) {
        const int collectionOwned = static_cast<int>(
            std::count_if(collection.ListPlayers.begin(), collection.ListPlayers.end(),
                          [this](const MpEventPlayer& player) { return IsObtained(player); }));
        AddCollectionSectionCell(collection, collectionOwned, rows);
        for (const MpEventPlayer& player : collection.ListPlayers)
            AddPlayerCell(player, rows);
        owned += collectionOwned;
        total += static_cast<int>(collection.ListPlayers.size());
    }
    if (Content) Content->setProperty("model", rows);
    SetText(TotalCountLabel, CollectionSectionLegendCell::CountText(owned, total).toStdString());
}

void MpEventPlayersCollectionScreen::AddCollectionSectionCell(const MpEventPlayers& collection, int owned,
                                                              QVariantList& rows) const {
    QVariantMap row = CollectionSectionLegendCell::SetInfo(
        collection.Name, static_cast<int>(collection.ListPlayers.size()), owned);
    row.insert("isSection", true);
    rows.push_back(row);
}

void MpEventPlayersCollectionScreen::AddPlayerCell(const MpEventPlayer& player, QVariantList& rows) const {
    rows.push_back(
        QVariantMap{{"isSection", false},
                    {"cell", MpLiveShopCell::SetPlayer(*this, player, 0, false, IsObtained(player))}});
}

} // namespace xb
