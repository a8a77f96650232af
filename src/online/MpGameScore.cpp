/*
 * Turns the server's text into a checked MpGameScore and carries it over to the game's own score.
 * FromJson reads the document, which brings in the hit and team converters below, and then runs
 * Validate before anything is returned; every failure of reading or checking leaves as
 * MpGameScoreError. Copy expects a score that has passed this way, and regroups its inning lists
 * into maps keyed by inning number. Validate also changes the score, clearing team colours it
 * cannot accept.
 */
#include "online/MpGameScore.h"

#include "online/MpReply.h"
#include "sports/baseball/BaseballGameScore.h"

#include <cctype>

namespace xb {
namespace {

// Never returns, which lets FromJson end in its catch block without a return value.
[[noreturn]] void Fail(const std::string& why) {
    throw MpGameScoreError("Rejected game score document: " + why);
}

void CheckLength(const std::string& text, std::size_t maxLength, const char* what) {
    if (text.size() > maxLength) Fail(std::string(what) + " is too long");
}

void CheckRange(long long value, long long min, long long max, const char* what) {
    if (value < min || value > max) Fail(std::string(what) + " is out of range");
}

// Six or eight hex digits, with or without a leading "#": "#1A2B3C" has 7 characters, less 1 for
// the sign, so 6 remain. Empty text and a lone "#" both leave 0 and fail.
bool IsColor(const std::string& color) {
    const std::size_t start = !color.empty() && color[0] == '#' ? 1 : 0;
    if (color.size() - start != 6 && color.size() - start != 8) return false;
    for (std::size_t i = start; i < color.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(color[i]))) return false;
    return true;
}

void CheckHits(const std::vector<std::vector<GameHit>>& innings, const char* what) {
    // The sizes are tested before the entries are walked, so an oversized list is refused without
    // checking its hits.
    if (innings.size() > MpGameScore::MAX_INNINGS) Fail(std::string(what) + " has too many innings");
    for (const auto& inning : innings) {
        if (inning.size() > MpGameScore::MAX_ENTRIES_PER_INNING) Fail(std::string(what) + " has too many items");
        for (const GameHit& hit : inning) {
            // The bounds are the GameHit constants OUT and RBI, both allowed; a result added
            // outside them would be refused here.
            CheckRange(hit.result, GameHit::OUT, GameHit::RBI, what);
            CheckLength(std::string(hit.hitterId()), MpGameScore::MAX_NAME_LENGTH, what);
            CheckLength(std::string(hit.errorName()), MpGameScore::MAX_NAME_LENGTH, what);
        }
    }
}

// The screens show a side's team; pictures are never fetched from addresses
// it names, and a colour that is none is dropped.
void CheckSide(const std::shared_ptr<MpPellumTeam>& side, const char* what) {
    // A side may be absent, but one that is present must have its inner team.
    if (!side) return;
    if (!side->teamJson) Fail(std::string(what) + " has no team");
    // Both the side's own members and the inner team are checked. The cast gives the two pointers
    // one type, which the braced list needs.
    for (BaseballTeam* team : {static_cast<BaseballTeam*>(side.get()), side->teamJson.get()}) {
        CheckLength(team->City, MpGameScore::MAX_NAME_LENGTH, what);
        CheckLength(team->Name, MpGameScore::MAX_NAME_LENGTH, what);
        if (!IsColor(team->Color)) team->Color.clear();
    }
}

} // namespace

void to_json(nlohmann::json& json, const GameHit& hit) {
    json = {{"hitterId", hit.hitterId()},
            {"result", hit.result},
            {"errorName", hit.errorName()},
            {"IsCaughtStealing", hit.IsCaughtStealing}};
}

void from_json(const nlohmann::json& json, GameHit& hit) {
    std::string hitterId;
    std::string errorName;
    JsonRead(json, "hitterId", hitterId);
    JsonRead(json, "result", hit.result);
    JsonRead(json, "errorName", errorName);
    JsonRead(json, "IsCaughtStealing", hit.IsCaughtStealing);
    hit.SetHitterId(hitterId);
    // An empty name is not passed on, so the hit is not given an error without a name.
    if (!errorName.empty()) hit.SetErrorName(errorName);
    // Not on the wire, so it is derived: a caught stealing with result OUT sets it, while the same
    // flag with another result does not.
    hit.IsRunnerOut = hit.IsCaughtStealing && hit.result == GameHit::OUT;
}

void to_json(nlohmann::json& json, const MpPellumTeam& team) {
    json = nlohmann::json::object();
    WriteBaseballTeamMembers(json, team);
    json["teamJson"] = team.teamJson;
}

void from_json(const nlohmann::json& json, MpPellumTeam& team) {
    // The cast selects the BaseballTeam reader; without it this function would call itself without
    // end.
    from_json(json, static_cast<BaseballTeam&>(team));
    const nlohmann::json* inner = JsonConverter::FindMember(json, "teamJson");
    // Leaves `teamJson` as it was. For a freshly read side that is null, which CheckSide refuses.
    if (!inner) return;
    if (inner->is_string())
        JsonConverter::Populate(MpReply::Parse(inner->get_ref<const std::string&>()), team.teamJson);
    else
        JsonConverter::Populate(*inner, team.teamJson);
}

MpGameScore MpGameScore::FromJson(std::string_view text) {
    try {
        auto score = MpReply::Read<MpGameScore>(text);
        // Thrown inside the try, yet not caught below: MpGameScoreError does not derive from
        // MpReplyError.
        if (!score) Fail("the document is empty");
        score->Validate();
        return *std::move(score);
    } catch (const MpReplyError& e) {
        Fail(e.what());
    }
}

void MpGameScore::Validate() {
    CheckLength(id, MAX_NAME_LENGTH, "id");
    CheckRange(inningsCount, 0, static_cast<long long>(MAX_INNINGS), "inningsCount");
    for (const std::string* name : {&homeTeamId, &homeTeamCity, &homeTeamName, &visitorTeamId, &visitorTeamCity,
                                    &visitorTeamName})
        CheckLength(*name, MAX_NAME_LENGTH, "a team name");
    CheckRange(homeTeamScore, 0, MAX_RUNS, "homeTeamScore");
    CheckRange(visitorTeamScore, 0, MAX_RUNS, "visitorTeamScore");
    CheckLength(summary, MAX_SUMMARY_LENGTH, "summary");
    CheckHits(homeHitResults, "homeHitResults");
    CheckHits(visitorHitResults, "visitorHitResults");
    CheckSide(homeTeam, "homeTeam");
    CheckSide(visitorTeam, "visitorTeam");
}

// An inning without entries still gets its key, so later ones keep their numbers: lists of 2, 0
// and 1 hits become innings 1, 2 and 3.
GameHitsByInning BaseballGameScoreExtensions::CreateHitsMapFromList(const std::vector<std::vector<GameHit>>& listHits) {
    GameHitsByInning map;
    int inning = 1;
    for (const auto& list : listHits)
        map[inning++] = GameHitsByInning::mapped_type(list.begin(), list.end());
    return map;
}

// Both hit maps are assigned through their pointers, so these must be set beforehand; the old
// entries are replaced, not added to. Team cities, names and the side objects are not copied.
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

// With home city "Boston", a visitor "Denver" "Owls" is named "Denver", but "Boston" "Owls" is
// named in full.
std::string MpGameScore::GetOpponentShownName() const {
    if (!visitorTeamCity.empty() && visitorTeamCity != homeTeamCity) return visitorTeamCity;
    // At most one part is present here, so joining them without a space gives that part alone, or
    // empty text.
    if (visitorTeamCity.empty() || visitorTeamName.empty()) return visitorTeamCity + visitorTeamName;
    return visitorTeamCity + " " + visitorTeamName;
}

} // namespace xb
