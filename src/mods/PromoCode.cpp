/*
 * Reads one promo code from JSON and checks it as it goes, throwing at the first thing that breaks
 * a rule. The code text comes first because later messages name it, then the type, which decides
 * whether the points or the event player are checked. Some player fields are repaired instead of
 * refused: the nickname is cleaned, and an age or jersey number out of range becomes 0.
 */
#include "mods/PromoCode.h"

#include "model/JsonConverter.h"
#include "mods/OutsideInput.h"

#include <stdexcept>

namespace xb {
namespace {

constexpr std::size_t MAX_PLAYER_NAME = 40;

bool IsUpperCaseCode(const std::string& code) {
    if (code.empty() || code.size() > PromoCode::MAX_CODE_LENGTH) return false;
    for (const char c : code)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) return false;
    return true;
}

// A missing or null field reads as empty text; any other type throws with the field's name.
std::string Text(const nlohmann::json& json, const char* field) {
    const auto it = json.find(field);
    if (it == json.end() || it->is_null()) return {};
    if (!it->is_string()) throw std::runtime_error(std::string(field) + " is not a text");
    return it->get<std::string>();
}

} // namespace

void from_json(const nlohmann::json& json, PromoCode& code) {
    if (!json.is_object()) throw std::runtime_error("A promo code is not an object");
    code.Code = Text(json, "Code");
    // The refused text goes into the message cleaned and cut to 40 characters, since it has passed
    // no check yet.
    if (!IsUpperCaseCode(code.Code))
        throw std::runtime_error("Bad promo code \"" + OutsideInput::Clean(code.Code, 40) + "\"");
    int type = 0;
    JsonRead(json, "Type", type);
    // Checked as a number before the cast, so Type holds one of its two named values.
    if (type != 0 && type != 1) throw std::runtime_error("Unknown promo code type " + std::to_string(type));
    code.Type = static_cast<PromoCode::CodeType>(type);
    JsonRead(json, "TrainingPoints", code.TrainingPoints);
    JsonRead(json, "HasBeenUsed", code.HasBeenUsed);
    code.UsageReason = Text(json, "UsageReason");
    if (code.Type == PromoCode::CodeType::TrainingPoints) {
        if (code.TrainingPoints < 1 || code.TrainingPoints > PromoCode::MAX_TRAINING_POINTS)
            throw std::runtime_error(code.Code + " gives " + std::to_string(code.TrainingPoints) + " points");
        // A points code is complete here; an "EventPlayer" member beside it is not looked at.
        return;
    }
    const auto player = json.find("EventPlayer");
    if (player == json.end() || !player->is_object())
        throw std::runtime_error(code.Code + " has no event player");
    MpEventPlayer& eventPlayer = code.EventPlayer;
    eventPlayer.EventId = Text(*player, "EventId");
    eventPlayer.Name = Text(*player, "Name");
    eventPlayer.Nickname = Text(*player, "Nickname");
    eventPlayer.Position = Text(*player, "Position");
    JsonRead(*player, "Age", eventPlayer.Age);
    JsonRead(*player, "JerseyNumber", eventPlayer.JerseyNumber);
    const std::string cleanName = OutsideInput::Clean(eventPlayer.Name, MAX_PLAYER_NAME);
    // The name must come out of Clean unchanged: a surrounding blank, markup or a 41st character
    // refuses the whole code, where the nickname below is just cleaned.
    if (cleanName.empty() || cleanName != eventPlayer.Name)
        throw std::runtime_error(code.Code + " has a bad player name");
    eventPlayer.Nickname = OutsideInput::Clean(eventPlayer.Nickname, MAX_PLAYER_NAME);
    // Counts bytes and lets an empty position through.
    if (eventPlayer.Position.size() > 2) throw std::runtime_error(code.Code + " has a bad position");
    if (eventPlayer.Age < 16 || eventPlayer.Age > 50) eventPlayer.Age = 0;
    if (eventPlayer.JerseyNumber < 0 || eventPlayer.JerseyNumber > 99) eventPlayer.JerseyNumber = 0;
}

} // namespace xb
