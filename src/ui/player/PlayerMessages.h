#pragma once
// The texts of the player screens that name a player: the key's text with the
// player's gender words put in first, then his name as {0}, so that a typed
// name is never read as a gender word.

#include "model/SportsPlayer.h"
#include "model/StringExtensions.h"
#include "text/BaseProceduralTextEngine.h"
#include "ui/framework/VelkornComponent.h"

#include <string>

namespace xb {

inline std::string PlayerMessage(const VelkornComponent& component, const std::string& key,
                                 const SportsPlayer* player) {
    if (!player) return component.GetString(key);
    return StringExtensions::Format(BaseProceduralTextEngine::ReplaceGenderTexts(component.GetString(key), *player),
                                    player->Name);
}

} // namespace xb
