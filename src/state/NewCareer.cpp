/*
 * Turns the choices of the creation screen into a stored career. Create drives the rest: it
 * refuses bad choices and occupied slots first, then builds the team and the options, and only
 * then opens the commit in which the league is generated and saved. The hub's game type picks both
 * the keeper, which makes the team and options, and the registration, which makes the league, so
 * it must be set beforehand. Analytics, the slot listing and the summary follow the commit, so a
 * failed creation reports and lists nothing.
 */
#include "state/NewCareer.h"

#include "franchise/Scenario.h"
#include "model/GameSaveMetadata.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "model/Season.h"
#include "model/SeasonConfig.h"
#include "model/SportsTeam.h"
#include "model/Strings.h"
#include "state/AnalyticsConstants.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"
#include "state/ISportDataContainer.h"
#include "state/NewLeagueRequest.h"
#include "state/SportRegistry.h"
#include "store/SlotChanges.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

using Difficulty = NewCareer::ConfigurationDifficulty;
using Mode = NewCareer::GameMode;

// Expects a name that is already cleaned and compares it exactly, letter case included. The two
// reserved names belong to teams the game makes itself.
bool IsReservedTeamName(const std::string& name) {
    return name.empty() || name == SportsTeam::FREE_AGENTS_NAME || name == SportsTeam::SPECIAL_TEAM_NAME;
}

const char* DifficultyEvent(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::HARD:
        return AnalyticsConstants::EVENT_HARD_MODE;
    case Difficulty::EXTREME:
        return AnalyticsConstants::EVENT_EXTREME_MODE;
    case Difficulty::DYNAMIC:
        return AnalyticsConstants::EVENT_DYNAMIC_MODE;
    default:
        // The regular difficulty has no event of its own, so callers have to test for null.
        return nullptr;
    }
}

const char* ModeEvent(Mode mode) {
    switch (mode) {
    case Mode::CHALLENGE:
        return AnalyticsConstants::EVENT_MODE_CHALLENGE;
    case Mode::CAREER:
        return AnalyticsConstants::EVENT_MODE_CAREER;
    case Mode::MY_PLAYER:
        return AnalyticsConstants::EVENT_MODE_MY_PLAYER;
    case Mode::EPIC:
        return AnalyticsConstants::EVENT_MODE_EPIC_TIERS;
    case Mode::COLLEGE:
        return AnalyticsConstants::EVENT_MODE_COLLEGE;
    default:
        // The regular mode ends up here, so unlike DifficultyEvent this gives an event for every
        // mode and CreationEvents adds it untested.
        return AnalyticsConstants::EVENT_MODE_REGULAR;
    }
}

// Overwrites the options it covers, whatever the sport or scenario had set. The three difficulty
// flags come from one value, so at most one is true, and none for the regular difficulty.
void ApplyChoices(const NewCareer::Choices& choices, SeasonConfig& config) {
    config.IsChallengeMode = choices.mode == Mode::CHALLENGE;
    config.IsExtremeMode = choices.difficulty == Difficulty::EXTREME;
    config.IsHardMode = choices.difficulty == Difficulty::HARD;
    config.IsWomenLeague = choices.isWomenLeague;
    config.IsUsingRandomRosters = choices.useFullyRandomRoster;
    config.IsDynamicDifficultyOn = choices.difficulty == Difficulty::DYNAMIC;
    // The choice says allowed and the option says disabled, hence the negation.
    config.AreLegendsDisabledInDailyBonus = !choices.areLegendsAllowed;
    config.IsCoachCareerMode = choices.mode == Mode::CAREER;
    config.IsGodMode = choices.isGodMode;
    config.IsUsingFantasyDraft = choices.isUsingFantasyDraft;
    config.AreAutoPortraitsEnabled = choices.areDefaultAvatarsOn;
    config.IsMyFranchisePlayerMode = choices.mode == Mode::MY_PLAYER;
    config.AreSkillsForcedEnabled = choices.areSkillsForced;
    config.IsShortSeason = choices.isShortSeason;
    config.Is16TeamsLeague = choices.isSmallLeague;
    // Runs after the plain assignments because it overrides some of them: a college career gets
    // random rosters and a full season even when the user chose a short season and no random
    // rosters.
    if (choices.mode == Mode::COLLEGE) {
        config.AreHardInjuriesEnabled = true;
        config.CanPlayMpMode = false;
        config.IsRivalryEnabled = false;
        config.SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::College;
        config.IsUsingRandomRosters = true;
        config.IsShortSeason = false;
    } else if (choices.mode == Mode::EPIC) {
        // CanPlayMpMode is only ever switched off in this function, so a false set by the caller
        // survives it.
        config.CanPlayMpMode = false;
        config.IsRivalryEnabled = false;
        config.SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::EpicTiers;
    }
}

// The result points into the catalogue's own list, so it is good only while that list lives
// unchanged; BuildTeam copies the city at once. The name has to match exactly, and the first match
// wins.
const City* FindCatalogueCity(const TeamData& catalogue, const std::string& name) {
    const auto found = std::find_if(catalogue.listCities.begin(), catalogue.listCities.end(),
                                    [&](const City& city) { return city.name == name; });
    return found == catalogue.listCities.end() ? nullptr : &*found;
}

[[noreturn]] void ThrowNoCareers(GameType type) {
    throw std::invalid_argument("No sport starts new careers of game type " +
                                std::to_string(static_cast<int>(type)));
}

// The keeper of the hub's sport, which makes the new career's team and options.
std::shared_ptr<ISportDataContainer> CareerKeeper() {
    const auto& hub = DataContainer::Instance();
    auto keeper = hub.FindSportDataContainer(hub.Type);
    // Stops here with an exception, so callers can use the keeper without a null test.
    if (!keeper) ThrowNoCareers(hub.Type);
    return keeper;
}

} // namespace

std::string NewCareer::Refusal(const Choices& choices) {
    // The first failing test decides the message: with both the coach's name and the custom logo
    // missing, the coach's key is returned. Names are cleaned before the test because BuildTeam
    // stores them cleaned.
    if (IsReservedTeamName(Strings::CleanInput(choices.teamName))) return "create_team_error_name";
    if (Strings::CleanInput(choices.coachName).empty()) return "create_team_error_coach";
    // The typed city and the logo are asked for only with a custom city, as a catalogue city
    // brings its own name and logo.
    if (choices.city.IsCustom() && Strings::CleanInput(choices.typedCity).empty())
        return "create_team_error_city";
    if (choices.city.IsCustom() && choices.customLogo.empty()) return "create_team_error_logo";
    if (choices.isGodMode && choices.mode == Mode::MY_PLAYER) return "create_team_error_my_player_god";
    return {};
}

std::shared_ptr<SeasonConfig> NewCareer::BuildConfig(const Choices& choices) {
    auto config = CareerKeeper()->NewLeagueConfig(choices.scenario);
    if (!config) throw std::invalid_argument("The sport makes no options for a new career");
    if (choices.scenario) {
        config->CanPlayMpMode = false;
        config->ScenarioId = choices.scenario->Id;
        // The mod is loaded before the choices are applied, so where both set the same option the
        // user's choice stands.
        if (config->IsModdedConfig && choices.modId > 0) config->LoadMod(choices.modId, choices.modName);
        // For a scenario that cannot be configured, the choices of difficulty, mode and league
        // size leave the options as the scenario set them.
        if (config->CanConfigureSave) ApplyChoices(choices, *config);
    } else {
        ApplyChoices(choices, *config);
    }
    // Comes after both branches, since god mode can be set by the user's choice or by the
    // scenario's own options.
    if (config->IsGodMode) config->CanPlayMpMode = false;
    return config;
}

std::shared_ptr<SportsTeam> NewCareer::BuildTeam(const Choices& choices, const TeamData& catalogue) {
    City city = choices.city;
    // Remembered before the city may be replaced by a catalogue entry, after which city.IsCustom()
    // answers for that entry and no longer for what the user picked.
    const bool isCustom = city.IsCustom();
    const std::string cityName = isCustom ? Strings::CleanInput(choices.typedCity) : city.name;
    if (isCustom)
        if (const City* known = FindCatalogueCity(catalogue, cityName)) city = *known;

    auto team = CareerKeeper()->NewUserTeam(cityName, Strings::CleanInput(choices.teamName), city.color);
    if (!team) throw std::invalid_argument("The sport makes no team for a new career");
    team->CoachName = Strings::CleanInput(choices.coachName);
    // The logo follows what the user picked, while the conference below follows the city as
    // resolved. So a typed name found in the catalogue keeps the custom logo but takes the
    // catalogue's conference, and an unknown name takes both from the choices.
    team->Logo = isCustom ? choices.customLogo : city.logo;
    team->Conference = city.IsCustom() ? choices.customConference : city.conference;
    // Applied last, so a chosen colour replaces the city's colour, for catalogue cities too.
    if (choices.customColor) team->Color = choices.customColor->code;
    return team;
}

std::vector<std::string> NewCareer::CreationEvents(const Choices& choices, const SeasonConfig& config,
                                                   bool areInjuriesOn) {
    std::vector<std::string> events;
    // Difficulty and mode are reported as chosen, but god mode as it stands in the finished
    // options, which can differ when a scenario does not let the user configure it.
    if (const char* difficulty = DifficultyEvent(choices.difficulty)) events.emplace_back(difficulty);
    events.emplace_back(ModeEvent(choices.mode));
    if (areInjuriesOn) events.emplace_back(AnalyticsConstants::EVENT_ENABLE_INJURIES);
    if (config.IsGodMode) events.emplace_back(AnalyticsConstants::EVENT_GOD_MODE);
    if (choices.scenario) {
        events.emplace_back(AnalyticsConstants::EVENT_TEAM_CREATION_SCENARIO);
        // A scenario sends two events, the general one and a copy ending in its id: for an id of
        // 7, the second is the first followed by _7. push_back may take an element of the same
        // vector, even when the vector has to grow.
        events.push_back(events.back());
        events.back().append("_").append(choices.scenario->Id);
        if (choices.modRoster) events.emplace_back(AnalyticsConstants::EVENT_TEAM_CREATION_MOD);
    }
    return events;
}

std::shared_ptr<Season> NewCareer::Create(const Choices& choices, IAnalyticsSender* analytics) {
    if (const std::string refusal = Refusal(choices); !refusal.empty())
        throw std::invalid_argument("The new career is refused: " + refusal);
    auto& hub = DataContainer::Instance();
    // A slot that already holds a career, even one that cannot be read, is
    // never made over: its files may still be mended or restored.
    const auto sport = SportRegistry::Instance().Find(hub.Type);
    // The registration and the keeper are looked up separately, and a sport needs both: one
    // generates the league, the other builds its parts and saves it.
    if (!sport || !sport->createLeague) ThrowNoCareers(hub.Type);
    const auto keeper = CareerKeeper();
    if (hub.Saver().TryLoad<PlayerProfile>(DataContainer::PREFS_PLAYER).status != LoadStatus::Missing ||
        keeper->SlotHoldsSeason())
        throw std::runtime_error("The current slot already holds a career");
    // Both builders can throw, and they run before the hub's temporary team is set or anything is
    // written. The team is built first, as initialisers are evaluated in order.
    NewLeagueRequest request{.userTeam = BuildTeam(choices, *hub.GetTeamData()),
                             .config = BuildConfig(choices)};
    if (choices.scenario)
        request.scenario = NewLeagueRequest::ScenarioRosters{choices.scenario->RosterToUse,
                                                             choices.scenario->SeasonConfig->IsModdedConfig};
    request.modRoster = choices.modRoster;
    const auto& team = request.userTeam;
    const auto& config = request.config;

    // Read before this slot is listed below, so the new career does not count itself. No list and
    // an empty list both mean a first save.
    const auto saves = hub.GetListGameSaves();
    auto profile = std::make_shared<PlayerProfile>(team->Id);
    profile->IsFirstSave = !saves || saves->empty();
    hub.TemporaryTeam = team;
    // College is recognised from the finished options, so a scenario that sets it forces injuries
    // too. The same value goes to the season and to the analytics.
    const bool areInjuriesOn =
        choices.areInjuriesOn || config->SpecialSelectedGameMode == SeasonConfig::SpecialGameMode::College;

    // The league with its calendar and the profile are one commit, so a failed
    // generation leaves the slot without a career to open, and the slot is
    // listed only once it is durable.
    decltype(sport->createLeague(request)) season;
    {
        SlotChanges changes(hub.Saver());
        season = sport->createLeague(request);
        // Set before SaveNewLeague, so the stored season carries it.
        season->AreInjuriesEnabled = areInjuriesOn;
        hub.SavePlayer(profile);
        keeper->SaveNewLeague(season);
        changes.Commit();
    }
    // Optional: without a sender the career is created all the same.
    if (analytics)
        for (const std::string& event : CreationEvents(choices, *config, areInjuriesOn))
            analytics->SendEvent(event);
    const std::string slot = hub.Saver().GetCurrentGameId();
    hub.ListSave(slot);
    hub.UpdateGameSaveMetadata(slot, *season, *team);
    hub.TemporaryTeam.reset();
    return season;
}

NewCareer::ModRoster NewCareer::LoadModRoster(const std::vector<InstalledMod>& installed, int modId) {
    const auto mod = std::find_if(installed.begin(), installed.end(),
                                  [modId](const InstalledMod& entry) { return entry.ModId == modId; });
    // An id of 0 stands for no mod, so it is refused even if an installed entry carried that id.
    // The test also comes before mod is dereferenced below.
    if (modId <= 0 || mod == installed.end())
        return {nullptr, "Mod " + std::to_string(modId) + " is not installed"};
    const auto document = ModsService::FirstDocument(mod->InstallPath);
    if (!document) return {nullptr, "Mod " + std::to_string(modId) + " holds no roster document"};
    try {
        // On success the error text stays empty. A standard exception from the reading, the
        // sport's parsing or the keeper lookup becomes an error text, so a bad document gives a
        // message instead of ending the caller's work.
        return {CareerKeeper()->ReadModRoster(ModsService::ReadDocument(*document)), {}};
    } catch (const std::exception& e) {
        return {nullptr, "The roster of mod " + std::to_string(modId) + " cannot be read: " + e.what()};
    }
}

} // namespace xb
