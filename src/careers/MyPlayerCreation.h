#pragma once
// The making of a franchise player: the typed names made safe to store and
// show, the new player joining his team, and the starting bonuses of his
// college years.

#include <memory>
#include <string>
#include <string_view>

namespace xb {

class MyPlayerMetadata;
class MyFranchisePlayer;
class Season;
class SportsPlayer;
class SportsTeam;

class MyPlayerCreation {
public:
    static constexpr std::size_t MAX_NAME_LENGTH = 20;
    static constexpr std::size_t MAX_NICKNAME_LENGTH = 16;
    static constexpr const char* PITCHER_POSITION = "P";
    static constexpr int CREATION_AGE = 18;
    static constexpr int HOBBY_POINTS = 200;

    struct Choices {
        // "P" or a fielding position.
        std::string position;
        std::string name;
        std::string nickname;
        bool isLeftHanded = false;
    };

    // Markup tags, stray angle brackets and ! | $ ? " \ / removed, white space
    // trimmed, then cut to `maxLength` characters (never inside a character).
    static std::string CleanTypedName(std::string_view typed, std::size_t maxLength);

    // The new player of the choices, his names cleaned. A pitcher takes the
    // place of the team's last starter, who leaves the team. The franchise
    // player is made for baseball: std::invalid_argument, changing nothing,
    // for a team of another sport.
    static std::shared_ptr<SportsPlayer> AddPlayerToTeam(SportsTeam& team, const Choices& choices);

    // The college years: the university is the player's, a role raises one
    // rating for free, a hobby brings franchise points or a common item.
    static void ApplyCollegeBonuses(MyFranchisePlayer& record, SportsPlayer& player,
                                    const MyPlayerMetadata& metadata, int universityId, int role, int hobby);
};

} // namespace xb
