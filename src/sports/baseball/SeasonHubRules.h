#pragma once
// What the season hub reads off the season to draw itself and to decide how
// the season moves on: the next step of the calendar, the play button's
// label, the user's game of the day, standings places by conference, and
// whether the user's team is out of the playoffs. Nothing here changes the
// season.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class BaseballGameScore;
class BaseballSeason;
class SportsTeam;

// A text key with the numbers it is formatted with.
struct HubText {
    HubText() = default;
    HubText(std::string key, std::vector<int> args = {}) : key(std::move(key)), args(std::move(args)) {}
    std::string key;
    std::vector<int> args;
    bool operator==(const HubText&) const = default;
};

// The next-steps card: a title, a hint and the day line.
struct HubNextStep {
    HubText title;
    HubText text;
    HubText dayLine;
    bool operator==(const HubNextStep&) const = default;
};

class SeasonHubRules {
public:
    // The card counts spring training as this many days.
    static constexpr int PRESEASON_DAYS = 8;
    // The loading overlay of a day stays at least this long; the day's work
    // starts after the short wait that lets the overlay fade in.
    static constexpr int MIN_LOADING_MS = 1000;
    static constexpr int DAY_START_WAIT_MS = 300;
    static constexpr int BACKUP_EVERY_DAYS = 10;
    // A team's custom logo address that names its stored avatar.
    static constexpr const char* CUSTOM_LOGO_AVATAR_TAG = "avatar";

    // None in the off-season, whose card has texts of its own.
    static std::optional<HubNextStep> GetNextStep(const BaseballSeason& season);
    // The label key of the play button, by the same order of rules as its tap:
    // the pick day counts only when a scouted prospect waits to be signed (the
    // tap passes over an empty one to the next rule).
    static std::string PlayButtonKey(const BaseballSeason& season, bool isFranchisePlayerMode,
                                     bool hasProspectToSign);
    // "game_in_progress", "preseason_title" or "next_game".
    static std::string NextGameTitleKey(const BaseballSeason& season, bool hasGameInProgress);
    // The slot folder is backed up after finishing into days 10, 20, 30...
    static bool ShouldBackUp(int dayAfterAdvance);

    // Today's game of the team, none on an off day or without a current game day.
    static std::shared_ptr<BaseballGameScore> TodaysGame(BaseballSeason& season, const std::string& teamId);
    // In the playoffs and no longer in them: the team missed them, or a later
    // round has begun without it.
    static bool IsEliminated(const BaseballSeason& season, const std::string& teamId);

    // The size of the league's largest conference (0 for an empty league).
    static int TeamsPerConference(const BaseballSeason& season);
    // Each team's 1-based place in its own conference, in the order given.
    static std::vector<int> ConferencePlaces(const BaseballSeason& season, const std::vector<std::string>& teamIds);
    // "3rd - 12-9": the place as an ordinal, then the wins and losses.
    static std::string RecordLine(int place, int wins, int losses);

    // The picture address a team's logo drawn from its stored avatar is
    // fetched again from: a team whose logo is "avatar" and whose stored
    // address is a picture address; none otherwise.
    static std::optional<std::string> CustomLogoRefreshAddress(const SportsTeam& team);
};

} // namespace xb
