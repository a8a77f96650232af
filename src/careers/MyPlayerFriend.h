#pragma once
// A friend of the franchise player: one of the catalogue's, or a custom friend
// made from a player of the league and saved with the career.

#include <cstdint>
#include <string>

namespace xb {

class SportsPlayer;

struct MyPlayerFriend {
    int GamesPlayed() const { return Wins + Loses; }
    void OnActivityDone(bool isWin) { ++(isWin ? Wins : Loses); }
    // Takes the league player's id and the four ratings of his card, when his
    // sport gives one, on the friend's scale (rating x 100 / 80).
    void ImportStatsFromRealPlayer(const SportsPlayer& player);

    std::string Id;
    std::string PlayerId;
    std::string Name;
    std::string Subtitle;
    // Empty, "default/" + a packaged portrait name, or a picture address.
    std::string Avatar;
    std::int32_t Position = 0;
    std::int32_t Stat1 = 0;
    std::int32_t Stat2 = 0;
    std::int32_t Stat3 = 0;
    std::int32_t Stat4 = 0;
    std::int32_t Stat5 = 0;
    std::int32_t Wins = 0;
    std::int32_t Loses = 0;
    std::string BecomeFriendMessage;

    template <class Archive> void serialize(Archive& ar) {
        ar(Id, PlayerId, Name, Subtitle, Avatar, Position, Stat1, Stat2, Stat3, Stat4, Stat5, Wins, Loses,
           BecomeFriendMessage);
    }
};

} // namespace xb
