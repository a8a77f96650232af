#pragma once
// What the players' personalities remember, as the coach's chats recall it.

#include <cstdint>
#include <optional>
#include <string>

namespace xb {

class SportsPlayer;

struct PlayerMemory {
    // Memory types below this one are about the game itself.
    static constexpr std::int32_t FIRST_PRIVATE_TYPE = 7;

    std::int32_t Type = 0;
    // The team the memory names; empty for none.
    std::string OtherEntityTeamId;
    // The person the memory names; empty for none.
    std::string OtherEntityNpcName;
    // 1 for a man.
    std::int32_t OtherEntityNpcGender = 0;

    bool IsAboutTheGame() const { return Type < FIRST_PRIVATE_TYPE; }
};

class IPlayerMemories {
public:
    virtual ~IPlayerMemories() = default;
    // The percent chance that a day may bring a memory chat.
    virtual int GetProbabilityToSendMemoryMessage() = 0;
    // The player's weightiest memory; none without a personality record or
    // without memories.
    virtual std::optional<PlayerMemory> GetBestMemory(const SportsPlayer& player) = 0;
    // A reply that fits the memory, its tokens not yet replaced.
    virtual std::string GetMemoryReplyMessage(const SportsPlayer& player, const PlayerMemory& memory) = 0;
};

} // namespace xb
