#pragma once
// A team as the maker server plays it: decoded once through the core when it
// is saved (or read back from the store), checked against the bounds the game
// keeps, and held with its JSON text, which the game answers carry, so that
// no game parses or writes a team.

#include <memory>
#include <string>
#include <string_view>

namespace xb {
class BaseballTeam;
}

namespace xb::server {

struct SavedTeam {
    static constexpr std::size_t MAX_NAME_LENGTH = 40;
    static constexpr std::size_t MAX_LOGO_LENGTH = 64;
    static constexpr std::size_t MAX_BATTERS = 32;
    static constexpr std::size_t MAX_PITCHERS = 20;

    std::shared_ptr<const BaseballTeam> team;
    // The team in the core's JSON form.
    std::string json;

    // A team sent by a client or read from the store; HttpError 400 with the
    // reason when it is no valid team.
    static SavedTeam Decode(std::string_view text);
    static SavedTeam Of(std::shared_ptr<const BaseballTeam> team);
    // A copy of the team whose players a game may change.
    std::shared_ptr<BaseballTeam> ForGame() const;
    // Appends the team as an MpPellumTeam: its members and, in "teamJson", the team again.
    void AppendPellumJson(std::string& text) const;
};

} // namespace xb::server
