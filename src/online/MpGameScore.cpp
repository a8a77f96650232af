#include "online/MpGameScore.h"

#include "baseball/BaseballGameScore.h"

#include <cctype>
#include <nlohmann/json.hpp>

namespace xb {
namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& why) {
    throw MpGameScoreError("Rejected game score document: " + why);
}

const json* Member(const json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

std::string Text(const json& object, const char* key, std::size_t maxLength) {
    const json* value = Member(object, key);
    if (!value) return {};
    if (!value->is_string()) Fail(std::string(key) + " is not a text");
    const auto& text = value->get_ref<const std::string&>();
    if (text.size() > maxLength) Fail(std::string(key) + " is too long");
    return text;
}

int Number(const json& object, const char* key, int min, int max) {
    const json* value = Member(object, key);
    if (!value) return 0;
    if (!value->is_number_integer()) Fail(std::string(key) + " is not a whole number");
    const auto number = value->get<std::int64_t>();
    if (number < min || number > max) Fail(std::string(key) + " is out of range");
    return static_cast<int>(number);
}

bool Flag(const json& object, const char* key) {
    const json* value = Member(object, key);
    if (!value) return false;
    if (!value->is_boolean()) Fail(std::string(key) + " is not a flag");
    return value->get<bool>();
}

const json& Array(const json& value, const char* what, std::size_t maxSize) {
    if (!value.is_array()) Fail(std::string(what) + " is not a list");
    if (value.size() > maxSize) Fail(std::string(what) + " has too many items");
    return value;
}

const json& Object(const json& value, const char* what) {
    if (!value.is_object()) Fail(std::string(what) + " is not an object");
    return value;
}

json Parse(std::string_view text) {
    if (text.size() > MpGameScore::MAX_DOCUMENT_BYTES) Fail("the document is too large");
    // Depth is bounded while parsing, before anything deep is built.
    const json::parser_callback_t bounded = [](int depth, json::parse_event_t, json&) {
        if (depth > MpGameScore::MAX_DEPTH) Fail("the document is nested too deeply");
        return true;
    };
    try {
        return json::parse(text.begin(), text.end(), bounded);
    } catch (const json::exception& e) {
        Fail(e.what());
    }
}

std::vector<std::vector<GameHit>> HitResults(const json& object, const char* key) {
    std::vector<std::vector<GameHit>> innings;
    const json* value = Member(object, key);
    if (!value) return innings;
    for (const json& inning : Array(*value, key, MpGameScore::MAX_INNINGS)) {
        auto& list = innings.emplace_back();
        if (inning.is_null()) continue;
        for (const json& entry : Array(inning, key, MpGameScore::MAX_ENTRIES_PER_INNING)) {
            Object(entry, key);
            GameHit hit(Text(entry, "hitterId", MpGameScore::MAX_NAME_LENGTH),
                        Number(entry, "result", GameHit::OUT, GameHit::RBI));
            const std::string errorName = Text(entry, "errorName", MpGameScore::MAX_NAME_LENGTH);
            if (!errorName.empty()) hit.SetErrorName(errorName);
            hit.IsCaughtStealing = Flag(entry, "IsCaughtStealing");
            hit.IsRunnerOut = hit.IsCaughtStealing && hit.result == GameHit::OUT;
            list.push_back(std::move(hit));
        }
    }
    return innings;
}

template <class Player> void ReadPlayers(const json& team, const char* key, std::vector<std::shared_ptr<Player>>& into) {
    const json* value = Member(team, key);
    if (!value) return;
    for (const json& entry : Array(*value, key, MpGameScore::MAX_PLAYERS_PER_TEAM)) {
        Object(entry, key);
        auto player = std::make_shared<Player>();
        player->Id = Text(entry, "Id", MpGameScore::MAX_NAME_LENGTH);
        player->Name = Text(entry, "Name", MpGameScore::MAX_NAME_LENGTH);
        into.push_back(std::move(player));
    }
}

bool IsColor(const std::string& color) {
    const std::size_t start = !color.empty() && color[0] == '#' ? 1 : 0;
    if (color.size() - start != 6 && color.size() - start != 8) return false;
    for (std::size_t i = start; i < color.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(color[i]))) return false;
    return true;
}

// What the screens show of a team: its names, colour, logo and players. The
// team of a document may be an object or that object as text; pictures are
// never fetched from addresses it names.
std::shared_ptr<BaseballTeam> Team(const json& side, const char* what) {
    const json* value = Member(Object(side, what), "teamJson");
    if (!value) Fail(std::string(what) + " has no team");
    const json nested = value->is_string() ? Parse(value->get_ref<const std::string&>()) : json();
    const json& team = Object(value->is_string() ? nested : *value, what);
    auto result = std::make_shared<BaseballTeam>();
    result->Id = Text(team, "Id", MpGameScore::MAX_NAME_LENGTH);
    result->City = Text(team, "City", MpGameScore::MAX_NAME_LENGTH);
    result->Name = Text(team, "Name", MpGameScore::MAX_NAME_LENGTH);
    result->Logo = Text(team, "Logo", MpGameScore::MAX_NAME_LENGTH);
    const std::string color = Text(team, "Color", MpGameScore::MAX_NAME_LENGTH);
    if (IsColor(color)) result->Color = color;
    ReadPlayers(team, "listBatters", result->listBatters);
    ReadPlayers(team, "listPitchers", result->listPitchers);
    return result;
}

} // namespace

MpGameScore MpGameScore::FromJson(std::string_view text) {
    const json document = Parse(text);
    const json& root = Object(document, "the game score");
    MpGameScore score;
    score.id = Text(root, "id", MAX_NAME_LENGTH);
    score.inningsCount = Number(root, "inningsCount", 0, static_cast<int>(MAX_INNINGS));
    score.homeTeamId = Text(root, "homeTeamId", MAX_NAME_LENGTH);
    score.homeTeamCity = Text(root, "homeTeamCity", MAX_NAME_LENGTH);
    score.homeTeamName = Text(root, "homeTeamName", MAX_NAME_LENGTH);
    score.visitorTeamId = Text(root, "visitorTeamId", MAX_NAME_LENGTH);
    score.visitorTeamCity = Text(root, "visitorTeamCity", MAX_NAME_LENGTH);
    score.visitorTeamName = Text(root, "visitorTeamName", MAX_NAME_LENGTH);
    score.homeTeamScore = Number(root, "homeTeamScore", 0, MAX_RUNS);
    score.visitorTeamScore = Number(root, "visitorTeamScore", 0, MAX_RUNS);
    score.opponentLeagueIndex = Number(root, "opponentLeagueIndex", 0, 1000);
    score.summary = Text(root, "summary", MAX_SUMMARY_LENGTH);
    score.detailsAsJson = Text(root, "detailsAsJson", MAX_DOCUMENT_BYTES);
    if (const json* home = Member(root, "homeTeam")) score.homeTeam.teamJson = Team(*home, "homeTeam");
    if (const json* visitor = Member(root, "visitorTeam")) score.visitorTeam.teamJson = Team(*visitor, "visitorTeam");
    score.homeHitResults = HitResults(root, "homeHitResults");
    score.visitorHitResults = HitResults(root, "visitorHitResults");
    score.EarnedPoints = Number(root, "earnedPoints", -1000000, 1000000);
    return score;
}

GameHitsByInning BaseballGameScoreExtensions::CreateHitsMapFromList(const std::vector<std::vector<GameHit>>& listHits) {
    GameHitsByInning map;
    int inning = 1;
    for (const auto& list : listHits)
        map[inning++] = GameHitsByInning::mapped_type(list.begin(), list.end());
    return map;
}

void BaseballGameScoreExtensions::Copy(BaseballGameScore& baseballGameScore, const MpGameScore& gameScore) {
    baseballGameScore.id = gameScore.id;
    baseballGameScore.inningsCount = gameScore.inningsCount;
    baseballGameScore.homeTeamScore = gameScore.homeTeamScore;
    baseballGameScore.visitorTeamScore = gameScore.visitorTeamScore;
    baseballGameScore.summary = gameScore.summary;
    baseballGameScore.homeTeamId = gameScore.homeTeamId;
    baseballGameScore.visitorTeamId = gameScore.visitorTeamId;
    *baseballGameScore.HomeHitResults = CreateHitsMapFromList(gameScore.homeHitResults);
    *baseballGameScore.VisitorHitResults = CreateHitsMapFromList(gameScore.visitorHitResults);
}

} // namespace xb
