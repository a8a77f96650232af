/*
 * Turns the text of a live-ops document into checked structs. The text passes a size and depth
 * check, then small typed readers pull out the fields, and the message readers are built from
 * those. A broken rule is thrown as BadMessage, and where it is caught decides the damage: inside
 * the message loop it costs one message, outside it the whole document. Callers see only
 * LiveOpsContentError for bad input.
 */
#include "online/LiveOpsContent.h"

#include "model/JsonConverter.h"
#include "model/Logger.h"

#include <cmath>

namespace xb {
namespace {

using nlohmann::json;

// A field that breaks a bound: the message holding it is dropped.
class BadMessage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Treats a JSON null like a missing member, so the typed readers give their default for both and
// throw only for a value of the wrong type. The pointer leads into the given object and lives no
// longer than it.
const json* Field(const json& object, const char* name) {
    const auto it = object.find(name);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// The limit counts bytes, not characters, so accented text reaches it sooner; a text of exactly
// maxLength passes. The length is checked on a reference, before anything is copied.
std::string Text(const json& object, const char* name, std::size_t maxLength) {
    const json* value = Field(object, name);
    if (!value) return {};
    if (!value->is_string()) throw BadMessage(std::string(name) + " is not a text");
    const auto& text = value->get_ref<const std::string&>();
    if (text.size() > maxLength) throw BadMessage(std::string(name) + " is too long");
    return text;
}

// A number written with a fraction, even 3.0, is refused. The range is checked on the 64-bit
// value, before the cast to int could change it.
int Int(const json& object, const char* name) {
    const json* value = Field(object, name);
    if (!value) return 0;
    if (!value->is_number_integer()) throw BadMessage(std::string(name) + " is not a whole number");
    const auto number = value->get<std::int64_t>();
    if (number < -1000000000 || number > 1000000000) throw BadMessage(std::string(name) + " is out of range");
    return static_cast<int>(number);
}

// Unlike Int, takes whole and fractional numbers alike.
double Number(const json& object, const char* name) {
    const json* value = Field(object, name);
    if (!value) return 0;
    if (!value->is_number()) throw BadMessage(std::string(name) + " is not a number");
    const double number = value->get<double>();
    if (!std::isfinite(number)) throw BadMessage(std::string(name) + " is not finite");
    return number;
}

bool Bool(const json& object, const char* name) {
    const json* value = Field(object, name);
    if (!value) return false;
    if (!value->is_boolean()) throw BadMessage(std::string(name) + " is not a switch");
    return value->get<bool>();
}

// Returns a reference, so the empty list must be static: a local one would be gone before the
// caller's loop began. Otherwise the reference points into the document, which must outlive its
// use.
const json& List(const json& object, const char* name, std::size_t maxEntries) {
    static const json empty = json::array();
    const json* value = Field(object, name);
    if (!value) return empty;
    if (!value->is_array()) throw BadMessage(std::string(name) + " is not a list");
    if (value->size() > maxEntries) throw BadMessage(std::string(name) + " is too long");
    return *value;
}

// Looking up a name in a value that is not an object finds nothing, so without this check a
// trigger given as 5 would read as all defaults and set no condition.
void RequireObject(const json& value) {
    if (!value.is_object()) throw BadMessage("an entry is not an object");
}

InAppMessageTrigger ReadTrigger(const json& object) {
    RequireObject(object);
    InAppMessageTrigger trigger;
    // The number is not matched against the named types. An unknown one such as 42 is kept, and
    // the code that switches on the type must have an answer for it.
    trigger.Type = static_cast<InAppMessageTrigger::TriggerType>(Int(object, "Type"));
    trigger.InGameTriggerAction = Text(object, "InGameTriggerAction", LiveOpsContent::MAX_SHORT_TEXT);
    trigger.TriggerScreen = Text(object, "TriggerScreen", LiveOpsContent::MAX_SHORT_TEXT);
    trigger.TriggerGames = Int(object, "TriggerGames");
    trigger.TriggerSessionLength = Int(object, "TriggerSessionLength");
    trigger.TriggerGameMode = Int(object, "TriggerGameMode");
    trigger.TriggerPlatform = Int(object, "TriggerPlatform");
    trigger.TriggerGamerTag = Text(object, "TriggerGamerTag", LiveOpsContent::MAX_SHORT_TEXT);
    return trigger;
}

InAppMessageAction ReadAction(const json& object) {
    RequireObject(object);
    InAppMessageAction action;
    action.ButtonText = Text(object, "ButtonText", LiveOpsContent::MAX_SHORT_TEXT);
    action.ButtonColor = Text(object, "ButtonColor", LiveOpsContent::MAX_SHORT_TEXT);
    action.ButtonAction = static_cast<InAppMessageAction::ActionType>(Int(object, "ButtonAction"));
    action.ButtonActionTp = Int(object, "ButtonActionTp");
    action.ButtonActionLink = Text(object, "ButtonActionLink", LiveOpsContent::MAX_ADDRESS);
    action.ButtonAnalyticsEvent = Text(object, "ButtonAnalyticsEvent", LiveOpsContent::MAX_SHORT_TEXT);
    return action;
}

LiveOpsIam ReadMessage(const json& object) {
    RequireObject(object);
    LiveOpsIam message;
    message.Id = Text(object, "Id", LiveOpsContent::MAX_SHORT_TEXT);
    // Text gives an empty string for a missing id, a null and "", so this one test covers all
    // three. The id is what marks a message as seen, so it can't be blank.
    if (message.Id.empty()) throw BadMessage("a message has no id");
    message.Title = Text(object, "Title", LiveOpsContent::MAX_SHORT_TEXT);
    message.Text = Text(object, "Text", LiveOpsContent::MAX_LONG_TEXT);
    message.IsEnabled = Bool(object, "IsEnabled");
    message.PredefinedLogo = Int(object, "PredefinedLogo");
    message.LogoUrl = Text(object, "LogoUrl", LiveOpsContent::MAX_ADDRESS);
    message.BackgroundUrl = Text(object, "BackgroundUrl", LiveOpsContent::MAX_ADDRESS);
    // A missing date reads as 0. Without an EndDate the message is therefore never shown, as the
    // current time can't lie before 1970.
    message.StartDate = Number(object, "StartDate");
    message.EndDate = Number(object, "EndDate");
    for (const json& action : List(object, "ListActions", LiveOpsContent::MAX_ACTIONS))
        message.ListActions.push_back(ReadAction(action));
    for (const json& trigger : List(object, "ListTriggers", LiveOpsContent::MAX_TRIGGERS))
        message.ListTriggers.push_back(ReadTrigger(trigger));
    return message;
}

// The size is tested before any parsing work. Both kinds of parse failure become
// LiveOpsContentError, the one type the manager catches.
json ParseBounded(std::string_view text) {
    if (text.size() > LiveOpsContent::MAX_DOCUMENT_BYTES) throw LiveOpsContentError("The document is too large");
    try {
        return JsonConverter::ParseWithinDepth(text, LiveOpsContent::MAX_DEPTH);
    } catch (const JsonConverter::TooDeep&) {
        throw LiveOpsContentError("The document is nested too deeply");
    } catch (const json::exception& e) {
        throw LiveOpsContentError(std::string("The document is not JSON: ") + e.what());
    }
}

} // namespace

LiveOpsContent LiveOpsContent::FromJson(std::string_view text) {
    const json document = ParseBounded(text);
    if (!document.is_object()) throw LiveOpsContentError("The document is not an object");
    LiveOpsContent content;
    try {
        // These two lists are checked for type and count only. Their entries are copied as they
        // came, so whoever reads them must check the fields.
        content.ListPromoCodes = List(document, "ListPromoCodes", MAX_LIST_ENTRIES);
        content.ListEventPlayers = List(document, "ListEventPlayers", MAX_LIST_ENTRIES);
        for (const json& message : List(document, "ListInAppMessages", MAX_MESSAGES)) {
            // The inner try keeps the loop going: a message with 9 actions is dropped alone, while
            // 101 messages make List throw outside it and the whole document is refused.
            try {
                content.ListInAppMessages.push_back(ReadMessage(message));
            } catch (const BadMessage& e) {
                Logger::LogWarning(std::string("Live-ops message dropped: ") + e.what());
            }
        }
    } catch (const BadMessage& e) {
        throw LiveOpsContentError(e.what());
    }
    return content;
}

} // namespace xb
