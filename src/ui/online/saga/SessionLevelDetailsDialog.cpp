/*
 * Fills the sheet for one level of a session map from that level and the metadata of its map.
 * SetLevel turns the level's applied biome ids into one joined line of texts, gets the two star
 * counts from SessionLevelStars and then shows the sheet. The text and star helpers are static, so
 * they can be called without a sheet.
 */
#include "ui/online/saga/SessionLevelDetailsDialog.h"

#include "online/SessionLevelStars.h"
#include "online/SessionMapMetadata.h"
#include "state/DataContainer.h"
#include "ui/framework/ItemProperties.h"

#include <algorithm>

namespace xb {
namespace {

// Searches the lists in the order given, so an id present in two of them resolves to the earlier
// one. The pointer refers into the metadata's own vector and is good only while that vector is
// unchanged.
const SessionBiome* FindBiome(const std::vector<const std::vector<SessionBiome>*>& lists, const std::string& id) {
    for (const auto* list : lists)
        for (const auto& biome : *list)
            if (biome.Id == id) return &biome;
    return nullptr;
}

bool IsBaseball() { return DataContainer::Instance().Type == GameType::Baseball; }

} // namespace

SessionLevelDetailsDialog::SessionLevelDetailsDialog(QQuickItem* root) : GameBottomSheet(root, root) {
    BindWidget(BattingStars, "BattingStars");
    BindWidget(PitchingStars, "PitchingStars");
    BindWidget(ModifiersLabel, "ModifiersLabel", WidgetKind::Text);
    BindWidget(OpponentName, "OpponentName", WidgetKind::Text);
}

std::string SessionLevelDetailsDialog::ModifierTexts(const SessionMapLevel<BaseballTeam>& level,
                                                     const SessionMapMetadata& metadata) {
    // The first list depends on the node: boss biomes for a boss, level biomes otherwise. The two
    // difficulty lists are searched for both kinds.
    const std::vector<const std::vector<SessionBiome>*> lists = {
        level.IsBossNode ? &metadata.ListBossBiomes : &metadata.ListLevelBiomes,
        &metadata.ListHardDifficultyBiomes, &metadata.ListExtremeDifficultyBiomes};
    std::vector<std::string> texts;
    for (const auto& id : level.ListAppliedBiomesId) {
        const SessionBiome* biome = FindBiome(lists, id);
        // An id found in no list is skipped, and biomes that share a text give it once: texts A,
        // B, A end as "A, B".
        if (biome && std::find(texts.begin(), texts.end(), biome->DescriptionFormatter) == texts.end())
            texts.push_back(biome->DescriptionFormatter);
    }
    std::string joined;
    for (const auto& text : texts)
        joined += (joined.empty() ? "" : ", ") + text;
    return joined;
}

int SessionLevelDetailsDialog::GetBattingStars(const SessionMapLevel<BaseballTeam>& level) {
    // Without a team there is nothing to rate, so the count falls back to one star. A missing
    // GameConfig is passed on as null.
    if (!IsBaseball() || !level.Team) return 1;
    return SessionLevelStars::GetBattingStars(*level.Team, level.GameConfig ? &*level.GameConfig : nullptr);
}

int SessionLevelDetailsDialog::GetPitchingStars(const SessionMapLevel<BaseballTeam>& level) {
    if (!IsBaseball() || !level.Team) return 1;
    return SessionLevelStars::GetPitchingStars(*level.Team, level.GameConfig ? &*level.GameConfig : nullptr);
}

void SessionLevelDetailsDialog::SetLevel(const SessionMapLevel<BaseballTeam>& level,
                                         const SessionMapMetadata& metadata) {
    const std::string modifiers = ModifierTexts(level, metadata);
    SetText(ModifiersLabel, modifiers.empty() ? GetString("session_games_level_no_modifiers")
                                              : GetString("session_games_level_modifiers", {modifiers}));
    if (level.Team) SetText(OpponentName, level.Team->teamCompleteName());
    if (BattingStars) BattingStars->setProperty("lit", GetBattingStars(level));
    if (PitchingStars) PitchingStars->setProperty("lit", GetPitchingStars(level));
    Show();
}

} // namespace xb
