/*
 * Fills and animates a panel that lists the players who could take one player's place. Show stores
 * the player, fades the scrim and panel in, and turns the roster into a plain list of positions,
 * from which CandidateIndices picks and orders the rows to build. Close fades both groups out
 * again, whether called by a click on the scrim or by OnSwap.
 */
#include "ui/player/LineupSwapCard.h"

#include "sports/basketball/BasketballTeam.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ObjectTreeUtils.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <algorithm>
#include <cstdlib>

namespace xb {

LineupSwapCard::LineupSwapCard(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(SwapScrim, "SwapScrim");
    BindWidget(SwapPlayerLayout, "SwapPlayerLayout");
    BindWidget(SwapPlayerTitle, "SwapPlayerTitle", WidgetKind::Text);
    BindWidget(SwapScrollContent, "SwapScrollContent");
    if (root) RowTemplate = root->property("rowTemplate").value<QQmlComponent*>();
    if (SwapScrim) connect(SwapScrim, SIGNAL(clicked()), this, SLOT(Close()));
}

// Works on positions alone, and a starter's slot is his index, not his own entry in the list. With
// positions {0,1,2,3,4,2,1} and player 2, the result is 5, 1, 3, 6: index 5 is at distance 0, the
// others at distance 1.
std::vector<std::size_t> LineupSwapCard::CandidateIndices(const std::vector<int>& positions,
                                                          std::size_t playerIndex) {
    const bool isStarter = playerIndex < static_cast<std::size_t>(BasketballTeam::STARTERS);
    // A bench player has no slot, which sits just before the point guard.
    const int slot = isStarter ? static_cast<int>(playerIndex) : -1;
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (i != playerIndex && (!isStarter || std::abs(positions[i] - slot) < 2)) candidates.push_back(i);
    // The sort must be stable to keep roster order among equal distances. For a bench player the
    // distance is position + 1, so the rows run from the lowest position up.
    std::stable_sort(candidates.begin(), candidates.end(), [&](std::size_t a, std::size_t b) {
        return std::abs(slot - positions[a]) < std::abs(slot - positions[b]);
    });
    return candidates;
}

void LineupSwapCard::Show(std::shared_ptr<BasketballPlayer> shownPlayer, const BasketballTeam& team) {
    player = std::move(shownPlayer);
    for (QQuickItem* group : {SwapScrim.data(), SwapPlayerLayout.data()}) {
        if (!group) continue;
        // Close leaves the groups invisible, so they must be made visible again before the fade
        // can be seen.
        group->setVisible(true);
        group->setOpacity(0);
        AnimationUtils::Tween(group, "opacity", 1, AnimationUtils::MEDIUM_ANIMATION_TIME_MS,
                              AnimationUtils::GetShowEase());
    }
    if (SwapPlayerLayout) {
        SwapPlayerLayout->setProperty("slideOffset", SLIDE_DISTANCE);
        AnimationUtils::Tween(SwapPlayerLayout, "slideOffset", 0, AnimationUtils::MEDIUM_ANIMATION_TIME_MS,
                              AnimationUtils::GetShowEase());
    }
    const QColor teamColor = ColorUtils::ParseColor(team.Color);
    if (player) SetText(SwapPlayerTitle, player->Name);
    if (SwapPlayerTitle) SwapPlayerTitle->setProperty("color", teamColor);
    // Rows of the previous player would otherwise stay above the new ones.
    if (SwapScrollContent) ObjectTreeUtils::DeleteChildItems(SwapScrollContent);

    const auto& roster = team.ListPlayers;
    const auto found = std::find(roster.begin(), roster.end(), player);
    const std::size_t index = static_cast<std::size_t>(found - roster.begin());
    std::vector<int> positions;
    positions.reserve(roster.size());
    // An empty roster entry still gets a position, because the candidates index both this list and
    // the roster.
    for (const auto& member : roster) positions.push_back(member ? member->Position : BasketballPlayer::POINT_GUARD);
    for (const std::size_t candidate : CandidateIndices(positions, index))
        AddLineupCell(roster[candidate], teamColor);
}

void LineupSwapCard::AddLineupCell(const std::shared_ptr<BasketballPlayer>&, const QColor&) {
    if (QQuickItem* row = InstantiateTemplate(RowTemplate, SwapScrollContent, true)) row->setScale(1);
}

void LineupSwapCard::OnSwap(const std::shared_ptr<BasketballPlayer>&) {
    Close();
}

void LineupSwapCard::Close() {
    for (QQuickItem* group : {SwapScrim.data(), SwapPlayerLayout.data()}) {
        if (!group) continue;
        // The item may be destroyed before the fade ends, so the callback holds a guarded pointer.
        // Hiding waits for the end, and is needed because a fully transparent item can still take
        // clicks.
        const QPointer<QQuickItem> fading(group);
        AnimationUtils::Tween(group, "opacity", 0, AnimationUtils::MEDIUM_ANIMATION_TIME_MS,
                              AnimationUtils::GetHideEase(), [fading] { if (fading) fading->setVisible(false); });
    }
}

} // namespace xb
