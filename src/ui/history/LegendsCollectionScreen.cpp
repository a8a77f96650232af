/*
 * Shows the legendary players of the packaged catalogue by position and marks those the user's
 * profile has collected. On a forward visit OnNavigateTo first adds the coached team's legends to
 * the profile, then groups the catalogue's free agents by position, and last has UpdateUi flatten
 * the groups into rows_. The order matters because the unlocked counts are taken from the
 * profile's list. BindRow later reads rows_ by index and recognises a title by its null player.
 */
#include "ui/history/LegendsCollectionScreen.h"

#include "model/Logger.h"
#include "model/SportsTeam.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/PackagedPlayers.h"
#include "state/DataContainer.h"
#include "text/OutsideText.h"
#include "ui/history/CollectionSectionLegendCell.h"
#include "ui/history/HistoryTexts.h"

#include <algorithm>

namespace xb {
namespace {

// Gives a pointer into the catalogue, not a copy, so it is valid only as long as the map entry;
// null means there is no entry for free agents.
template <class Players> const Players* FreeAgents(const std::map<std::string, Players>& catalogue) {
    const auto entry = catalogue.find(SportsTeam::FREE_AGENTS_NAME);
    return entry == catalogue.end() ? nullptr : &entry->second;
}

} // namespace

LegendsCollectionScreen::LegendsCollectionScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(TotalCountLabel, "TotalCountLabel", WidgetKind::Text);
    if (root) root->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

void LegendsCollectionScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (fromBack) return;
    FillMissingLegends();
    // The two arrays run in parallel: SectionTitle finds an acronym in the first and takes the
    // label at the same index of the second.
    positionAcronyms = GetStringArray("batter_positions_acronyms");
    positionLabels = GetStringArray("batter_positions");
    mapPositionAndPlayers.clear();
    try {
        auto& catalogue = *PackagedPlayers::Shared();
        const auto* batters = FreeAgents(catalogue.GetExistingBatters());
        // Sections follow the order of POSITIONS_LIST, and one is stored even when it has no
        // legends; UpdateUi drops the empty ones. A batter whose preferred position is not in the
        // list appears in no section.
        for (const char* position : BaseballBatter::POSITIONS_LIST) {
            PositionAndPlayers section{position, {}};
            if (batters)
                for (const auto& batter : *batters)
                    if (batter && batter->IsLegendary() && batter->preferedPosition == position)
                        section.second.push_back(batter);
            mapPositionAndPlayers.push_back(std::move(section));
        }
        // Pitchers are not split by position: they share one last section under "P", a key that
        // SectionTitle handles by itself.
        PositionAndPlayers pitchers{"P", {}};
        if (const auto* list = FreeAgents(catalogue.GetExistingPitchers()))
            for (const auto& pitcher : *list)
                if (pitcher && pitcher->IsLegendary()) pitchers.second.push_back(pitcher);
        mapPositionAndPlayers.push_back(std::move(pitchers));
    } catch (const std::exception& e) {
        // A section is stored only once it is filled, so after an exception the sections finished
        // so far are still shown.
        Logger::LogException(e);
    }
    UpdateUi();
}

void LegendsCollectionScreen::FillMissingLegends() {
    if (!playerProfile || !coachTeam) return;
    bool isChanged = false;
    // Searching before adding keeps an id from being added twice, however often the screen is
    // opened with the same team. The flag records whether there is anything to save.
    const auto collect = [&](const SportsPlayer& player) {
        if (!player.IsLegendary()) return;
        auto& collected = playerProfile->ListLegendaryPlayersCollected;
        if (std::find(collected.begin(), collected.end(), player.UniqueId) != collected.end()) return;
        collected.push_back(player.UniqueId);
        isChanged = true;
    };
    for (const auto& batter : coachTeam->listBatters)
        if (batter) collect(*batter);
    for (const auto& pitcher : coachTeam->listPitchers)
        if (pitcher) collect(*pitcher);
    // The profile is written only when a legend was added, so an ordinary visit causes no save.
    if (!isChanged) return;
    try {
        DataContainer::Instance().SavePlayer(playerProfile);
    } catch (const std::exception& e) {
        // If saving throws, the new ids stay in the profile in memory, and the screen shows those
        // legends as unlocked all the same.
        Logger::LogException(e);
    }
}

bool LegendsCollectionScreen::IsPlayerUnlocked(const BaseballPlayer& player) const {
    // Without a profile every legend counts as locked.
    if (!playerProfile) return false;
    const auto& collected = playerProfile->ListLegendaryPlayersCollected;
    return std::find(collected.begin(), collected.end(), player.UniqueId) != collected.end();
}

std::string LegendsCollectionScreen::SectionTitle(const std::string& positionAcronym) const {
    if (positionAcronym == "P") return GetString("pitcher");
    const auto found = std::find(positionAcronyms.begin(), positionAcronyms.end(), positionAcronym);
    // An acronym that is not found gives an index equal to the array's size. With 9 acronyms and 9
    // labels that is 9, which fails the range test, so the acronym itself becomes the title. This
    // relies on there being no more labels than acronyms.
    const auto index = static_cast<std::size_t>(found - positionAcronyms.begin());
    return index < positionLabels.size() ? positionLabels[index] : positionAcronym;
}

void LegendsCollectionScreen::UpdateUi() {
    rows_.clear();
    int total = 0;
    int unlocked = 0;
    for (const auto& [position, players] : mapPositionAndPlayers) {
        // An empty section gets no title row and adds nothing to the totals.
        if (players.empty()) continue;
        // The players can be dereferenced here because nulls were filtered out when the sections
        // were built.
        const int sectionUnlocked =
            static_cast<int>(std::count_if(players.begin(), players.end(),
                                           [this](const auto& player) { return IsPlayerUnlocked(*player); }));
        // The title row carries the section's counts and a null player; the player rows after it
        // carry zeros. Sections of 3 players with 1 unlocked and 2 players with 2 unlocked make 7
        // rows and totals of 3 unlocked out of 5.
        rows_.push_back({position, nullptr, static_cast<int>(players.size()), sectionUnlocked});
        for (const auto& player : players)
            rows_.push_back({position, player, 0, 0});
        total += static_cast<int>(players.size());
        unlocked += sectionUnlocked;
    }
    SetText(TotalCountLabel, CollectionSectionLegendCell::CountText(unlocked, total).toStdString());
    if (Content) Content->setProperty("model", static_cast<int>(rows_.size()));
}

void LegendsCollectionScreen::BindRow(QQuickItem* row, int index) {
    if (!row || index < 0 || index >= static_cast<int>(rows_.size())) return;
    const Row& entry = rows_[static_cast<std::size_t>(index)];
    row->setObjectName(QStringLiteral("LegendRow_") + QString::number(index));
    row->setProperty("isSection", entry.player == nullptr);
    if (!entry.player) {
        CollectionSectionLegendCell::SetInfo(row, SectionTitle(entry.position), entry.total, entry.unlocked);
        return;
    }
    // The state is looked up at each binding rather than stored in the row, so it follows the
    // profile's current list.
    const bool isUnlocked = IsPlayerUnlocked(*entry.player);
    const bool isSuperLegend = std::find(listSuperLegendsId.begin(), listSuperLegendsId.end(),
                                         entry.player->UniqueId) != listSuperLegendsId.end();
    row->setProperty("isUnlocked", isUnlocked);
    row->setProperty("isSuperLegend", isSuperLegend);
    row->setProperty("position", QString::fromStdString(entry.position));
    // A locked legend's name is withheld, and the row's own "lockedLabel" property is shown
    // instead. The row item has to define that property, since a missing one reads as an empty
    // text.
    row->setProperty("name", isUnlocked
                                 ? QString::fromStdString(entry.player->FirstName + " " + entry.player->Name)
                                 : row->property("lockedLabel").toString());
}

} // namespace xb
