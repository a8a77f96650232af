#pragma once
// How a session-map run moves: a won node becomes the current one, a lost
// game costs a life, heals give one back; lives stay within 0 and 10.

#include "model/SessionMapState.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace xb {

struct SessionMapProgress {
    static constexpr std::int32_t MAX_LIVES = 10;

    static void OnLevelPlayed(SessionMapState& state, const std::string& nodeId, bool isWin) {
        if (isWin) {
            state.CurrentNodeId = nodeId;
            state.ListPlayedNodesId.push_back(nodeId);
        } else {
            AddLives(state, -1);
        }
    }
    static void HealMe(SessionMapState& state) { AddLives(state, 1); }
    static void AddLives(SessionMapState& state, std::int32_t bonus) {
        state.Lives = std::clamp(state.Lives + bonus, 0, MAX_LIVES);
    }
    static void Win(SessionMapState& state) { state.HasWon = true; }
    static bool HasLost(const SessionMapState& state) { return state.Lives < 1; }
    // The template's reward, once on Regular (0), twice on Hard, three times on Extreme.
    static std::int64_t GetMapReward(std::int64_t winReward, std::int32_t difficultyIndex) {
        return winReward * (difficultyIndex + 1);
    }
};

} // namespace xb
