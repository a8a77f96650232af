#pragma once
// What the farm-team screens show and accept, apart from any widget: the
// record and its feedback, the players in their order with their training
// progress, and an edit of the farm team's name, city, colour and logo.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xb {

class BaseballMinorTeam;
class BaseballPlayer;
class MinorTeam;

namespace FarmTeamRules {

// Feedback lines only once the farm has a few games behind it.
constexpr int GAMES_BEFORE_FEEDBACK = 4;
// Recalling everyone is offered once there are more players than this.
constexpr std::size_t PLAYERS_BEFORE_RECALL_ALL = 2;
// Shorter city texts keep the old city.
constexpr std::size_t MIN_CITY_LENGTH = 2;

enum class Feedback { Hint, Winning, Losing };

Feedback FeedbackFor(const MinorTeam& minorTeam, bool hasPlayers);
// "wins-losses".
std::string RecordText(const MinorTeam& minorTeam);
// The batters, then the pitchers, each by name.
std::vector<std::shared_ptr<BaseballPlayer>> PlayersInOrder(const BaseballMinorTeam& minorTeam);
// A rookie who can still be trained shows his progress.
bool ShowsProgress(const BaseballPlayer& player);
// The bar's maximum, and its value held to it (0 for a player not in the map).
std::pair<int, int> Progress(const MinorTeam& minorTeam, const BaseballPlayer& player);

std::string Trimmed(std::string_view text);
// Refused when empty or one of the league's own team names, blanks around it aside.
bool IsAcceptedName(const std::string& name);

struct Edit {
    std::string name;
    std::string city;
    std::optional<std::string> logo;
    std::optional<std::string> color;
};
// False, and nothing changed, for a refused name; the name is kept as typed.
bool Apply(MinorTeam& minorTeam, const Edit& edit);

} // namespace FarmTeamRules
} // namespace xb
