#pragma once
// What the player card's screen tests do on it as a player would: open a
// card by its record, use an action of its corner menu, and wait until the
// toasts have gone, and read its title chips.

#include "ui/HubCareer.h"
#include "ui/framework/ToastService.h"
#include "ui/player/PlayerDetailsScreen.h"

#include <QQuickItem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace xb::test {

// The card of that record, or null when it closed itself.
inline PlayerDetailsScreen* OpenPlayerCard(HubScene& scene, std::shared_ptr<PlayerDetailsArgs> args) {
    scene.Settle();
    scene.stack.screens->LoadScreen("Lineup/PlayerDetailsScreen", std::move(args), false);
    scene.Advance(400);
    return qobject_cast<PlayerDetailsScreen*>(scene.Top());
}

inline PlayerDetailsScreen* OpenPlayerCard(HubScene& scene, const SportsTeam& team, const SportsPlayer& player) {
    return OpenPlayerCard(scene, std::make_shared<PlayerDetailsArgs>(team.Id, player.Id, false, false, false));
}

// Opens the corner menu and taps the action, which must be offered.
inline void UseCardMenu(HubScene& scene, const char* action, int settleMs = 200) {
    scene.Click("MenuButton");
    scene.Advance(200);
    ASSERT_TRUE(scene.IsShown(action)) << action;
    scene.Click(action);
    scene.Advance(settleMs);
}

// The texts of the card's title chips, in their order.
inline std::vector<QString> CardTitleChips(const PlayerDetailsScreen& card) {
    std::vector<QString> texts;
    for (QQuickItem* chip : card.AwardsContainer->childItems())
        texts.push_back(chip->property("text").toString());
    return texts;
}

// The toast on show, then the layer left empty for the next one.
inline std::string TakeToast(HubScene& scene) {
    const std::string shown = scene.stack.ShownToast().toStdString();
    scene.RunUntil([] {
        auto* toasts = ToastService::Instance();
        return !toasts || (!toasts->IsDisplayingSomething() && toasts->QueuedCount() == 0);
    });
    return shown;
}

} // namespace xb::test
