#pragma once
// One notable event of the save since the last magazine issue. Fields that an
// event kind does not use stay empty.

#include <cereal/types/string.hpp>
#include <cstdint>
#include <string>

namespace xb {

class Chronicle {
public:
    enum class ChronicleType : std::int32_t {
        AllStar = 0,
        RecentPitcherGameScore = 1,
        Training = 2,
        Trade = 3,
        BigWin = 4,
        MirelWedding = 5
    };

    Chronicle() = default;
    explicit Chronicle(ChronicleType type) : Type(type) {}

    ChronicleType Type = ChronicleType::AllStar;
    std::string TeamId;
    std::string Team2Id;
    std::string PlayerId;
    // "winner-loser" runs of a big win.
    std::string BigWinScore;

    template <class Archive> void serialize(Archive& ar) { ar(Type, TeamId, Team2Id, PlayerId, BigWinScore); }

    friend bool operator==(const Chronicle&, const Chronicle&) = default;
};

} // namespace xb
