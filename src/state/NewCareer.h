#pragma once
// The rules of a new career: what the creation screen refuses, in which order,
// the league options built from the choices, the user's team, and the creation
// itself (profile, league, saves and the slot's summary). Typed names are
// stored cleaned, as the screen's preview shows them. A scenario's options
// are copied, so the catalogue stays as packaged for the next career. The
// sport is the hub's game type; its keeper makes the team and the options,
// and its registration the league.

#include "model/City.h"
#include "model/TeamColor.h"
#include "model/TeamData.h"
#include "mods/CustomRoster.h"
#include "mods/ModsService.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class IAnalyticsSender;
class Season;
class SeasonConfig;
class SportsTeam;
struct Scenario;

class NewCareer {
public:
    enum class ConfigurationDifficulty : int { REGULAR = 0, HARD = 1, EXTREME = 2, DYNAMIC = 3 };
    enum class GameMode : int {
        REGULAR = 0,
        CHALLENGE = 1,
        CAREER = 2,
        MY_PLAYER = 3,
        EPIC = 4,
        COLLEGE = 5
    };

    // Everything the user chose on the creation screen and its options sheet.
    struct Choices {
        City city;
        // The inputs as typed.
        std::string typedCity;
        std::string teamName;
        std::string coachName;
        std::string customLogo;
        std::optional<TeamColor> customColor;
        int customConference = 0;
        ConfigurationDifficulty difficulty = ConfigurationDifficulty::REGULAR;
        GameMode mode = GameMode::REGULAR;
        bool isWomenLeague = false;
        bool useFullyRandomRoster = false;
        bool areLegendsAllowed = true;
        bool isGodMode = false;
        bool isUsingFantasyDraft = false;
        bool areDefaultAvatarsOn = false;
        bool areSkillsForced = false;
        bool isShortSeason = false;
        bool isSmallLeague = false;
        bool areInjuriesOn = false;
        const Scenario* scenario = nullptr;
        // The mod chosen for a modded scenario (0 for none), and its roster when it could be read.
        int modId = 0;
        std::string modName;
        std::shared_ptr<const CustomRoster> modRoster;
    };

    // The string key of the first reason the choices cannot start a career,
    // empty when they can.
    static std::string Refusal(const Choices& choices);

    // The league options: a copy of the scenario's, with the choices applied
    // when the scenario lets the user configure it. A sport that starts no
    // new careers throws std::invalid_argument, as BuildTeam and Create do.
    static std::shared_ptr<SeasonConfig> BuildConfig(const Choices& choices);

    // The user's team. A custom city typed as a catalogue city's name takes
    // that city's colour and conference and keeps the custom logo.
    static std::shared_ptr<SportsTeam> BuildTeam(const Choices& choices, const TeamData& catalogue);

    // The analytics events of a creation, in the order they are sent.
    static std::vector<std::string> CreationEvents(const Choices& choices, const SeasonConfig& config,
                                                   bool areInjuriesOn);

    // Creates the career in the current slot: the profile and the league,
    // stored in one commit, then the slot listed as the last one with its
    // summary; returns the season. Throws, saving no
    // league, when the choices are refused, the slot already holds a profile
    // or a season (readable or not), or the league cannot be built.
    static std::shared_ptr<Season> Create(const Choices& choices, IAnalyticsSender* analytics);

    // The roster of mod `modId` among the installed ones: its install folder's
    // first document, read by the sport. Null with `error` set when the mod is
    // not installed or its document is missing, too large or of the wrong
    // types and sizes.
    struct ModRoster {
        std::shared_ptr<const CustomRoster> roster;
        std::string error;
    };
    static ModRoster LoadModRoster(const std::vector<InstalledMod>& installed, int modId);
};

} // namespace xb
