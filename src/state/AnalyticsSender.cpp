/*
 * Turns game happenings into JSON records appended to a log file, and answers remote settings from
 * the values Init read. The reporting methods build a record, directly or through
 * SendEventInternal and ResourceFlow, and Append stamps it with the time and writes it under a
 * lock. Init has to succeed first: until then records are dropped and settings give their
 * defaults. Exceptions inside Init and Append are logged and go no further, so a failing disk does
 * not reach the caller.
 */
#include "state/AnalyticsSender.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <utility>

#include "model/BoundedFile.h"
#include "model/Logger.h"
#include "model/SportsTeam.h"
#include "online/GameBackendService.h"
#include "model/StringExtensions.h"
#include "state/AnalyticsConstants.h"

namespace xb {
namespace {

namespace AC = AnalyticsConstants;

constexpr const char* PROGRESSION = "progression";
constexpr const char* PLATFORM = "platform";
constexpr const char* CUSTOM = "custom";
constexpr const char* DATA = "data";

// Game results the engine data service never receives.
bool IsHiddenFromDataService(const std::string& name) {
    for (const char* hidden : {AC::EVENT_GAME_START, AC::EVENT_GAME_GAME_END, AC::EVENT_GAME_WIN,
                               AC::EVENT_GAME_LOSS, AC::SCREEN_GAMESCORE})
        if (name == hidden) return true;
    return false;
}

double NowMs() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// Throws when the key is absent, and std::stoi throws when the text does not begin with a number,
// so a score is never silently taken as zero.
int ScoreArgument(const AnalyticsBundle& args, const char* key) {
    const auto it = args.find(key);
    if (it == args.end()) throw std::invalid_argument(std::string("missing game score argument ") + key);
    return std::stoi(it->second);
}

} // namespace

AnalyticsSender::AnalyticsSender(std::filesystem::path folder) : folder(std::move(folder)) {}

void AnalyticsSender::Init() {
    try {
        std::filesystem::create_directories(folder);
        const auto overrides = folder / REMOTE_CONFIG_FILE;
        // symlink_status does not follow links, so a link whose target is gone still counts as
        // present and goes to the read below instead of passing for "no overrides".
        if (std::filesystem::exists(std::filesystem::symlink_status(overrides))) {
            nlohmann::json values = nlohmann::json::parse(BoundedFile::Read(overrides, MAX_REMOTE_CONFIG_BYTES));
            if (!values.is_object()) throw std::runtime_error("remote config overrides are not a JSON object");
            // Replaced only once parsed and checked. Without a file remoteValues stays null, and
            // find on a null value gives end, so every key then falls back to its default.
            remoteValues = std::move(values);
        }
        // Both flags are raised last: a thread that sees remoteReady set also sees the filled
        // remoteValues. A malformed overrides file throws before this point, which leaves
        // reporting off as well.
        remoteReady = true;
        isInit = true;
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void AnalyticsSender::SendEvent(const std::string& eventName) { SendEventInternal(eventName, nullptr); }

void AnalyticsSender::SendEvent(const std::string& eventName, const AnalyticsBundle& bundle) {
    SendEventInternal(eventName, &bundle);
}

// A null bundle leaves "params" out of the record, while a given one writes it even when it is
// empty.
void AnalyticsSender::SendEventInternal(const std::string& eventName, const AnalyticsBundle* bundle) {
    if (!isInit || eventName.empty()) return;
    nlohmann::json services = {PROGRESSION, PLATFORM, CUSTOM};
    if (!IsHiddenFromDataService(eventName)) services.push_back(DATA);
    nlohmann::json record = {{"type", "event"}, {"name", eventName}, {"services", services}};
    if (bundle) record["params"] = *bundle;
    Append(std::move(record));
}

// Leaves two records: the progression one carries the day, and the event that follows carries none
// and stays away from the data role.
void AnalyticsSender::OnLevelStart(int day) {
    if (isInit)
        Append({{"type", "progression"}, {"status", "start"}, {"level", std::to_string(day)}, {"services", {PROGRESSION}}});
    SendEvent(AC::EVENT_GAME_START);
}

// Both scores are read before anything is sent, so bad arguments throw without leaving half a
// result in the log. This happens even before Init.
void AnalyticsSender::OnLevelComplete(bool isSuccess, int day, const AnalyticsBundle& args) {
    const int home = ScoreArgument(args, AC::ARG_GAME_HOME_SCORE);
    const int visitor = ScoreArgument(args, AC::ARG_GAME_VISITOR_SCORE);
    SendEvent(AC::EVENT_GAME_GAME_END, args);
    // With this argument present only the game-end event is recorded: no win or loss event and no
    // progression record.
    if (args.count(AC::ARGS_GAME_MY_PLAYER)) return;
    SendEvent(isSuccess ? AC::EVENT_GAME_WIN : AC::EVENT_GAME_LOSS);
    if (!isInit) return;
    // The user's score is inferred from the result, so the side played is not needed: at 17 to 24
    // a win records 24 and a loss 17.
    Append({{"type", "progression"},
            {"status", isSuccess ? "complete" : "fail"},
            {"level", std::to_string(day)},
            {"score", isSuccess ? std::max(home, visitor) : std::min(home, visitor)},
            {"services", {PROGRESSION}}});
}

// The direction lies in `flow` alone ("source" or "sink") and the amount loses its sign, so a
// spending of -50 and one of 50 are recorded alike. A null `custom` means the progression role is
// the only one named.
void AnalyticsSender::ResourceFlow(const char* flow, const char* currency, double amount, const std::string& item,
                                   nlohmann::json custom) {
    if (!isInit) return;
    nlohmann::json record = {{"type", "resource"}, {"flow", flow},        {"currency", currency},
                             {"amount", std::abs(amount)}, {"itemType", AC::GAME_ANALYTICS_ITEM_TYPE},
                             {"item", item}};
    nlohmann::json services = {PROGRESSION};
    if (!custom.is_null()) {
        record["custom"] = std::move(custom);
        services.push_back(CUSTOM);
    }
    record["services"] = std::move(services);
    Append(std::move(record));
}

void AnalyticsSender::OnStadiumMoneyEarned(float money) {
    ResourceFlow("source", CURRENCY_STADIUM_MONEY, money, CURRENCY_STADIUM_MONEY, nullptr);
}

void AnalyticsSender::OnStadiumMoneySpent(float money) {
    ResourceFlow("sink", CURRENCY_STADIUM_MONEY, money, CURRENCY_STADIUM_MONEY, nullptr);
}

// Training points are the one currency passed with a custom payload, an "accrual" here and a
// "payment" when spent, so their records name the custom role too.
void AnalyticsSender::OnTrainingPointsEarned(int points, const std::string& source) {
    ResourceFlow("source", CURRENCY_TRAINING, points, source,
                 {{"kind", "accrual"}, {"currency", CURRENCY_TRAINING}, {"amount", points}, {"name", source}});
}

void AnalyticsSender::OnTrainingPointsSpent(int points, const std::string& source) {
    ResourceFlow("sink", CURRENCY_TRAINING, points, source,
                 {{"kind", "payment"}, {"name", source}, {"count", 1}, {"resources", {{CURRENCY_TRAINING, points}}}});
}

void AnalyticsSender::OnSagaPointsEarned(int points, const std::string& source) {
    ResourceFlow("source", CURRENCY_SAGA, points, source, nullptr);
}

void AnalyticsSender::OnSagaPointsSpent(int points, const std::string& source) {
    ResourceFlow("sink", CURRENCY_SAGA, points, source, nullptr);
}

void AnalyticsSender::OnCrash(const std::exception& e) {
    if (!isInit) return;
    Append({{"type", "error"}, {"severity", "warning"}, {"message", e.what()}, {"services", {PROGRESSION}}});
}

// The result points into remoteValues, so it must not be kept across another Init. rfind with
// position 0 tests the prefix only: "mp_road_on" gives null even when the overrides file holds
// that key.
const nlohmann::json* AnalyticsSender::RemoteValue(const std::string& key) const {
    if (key.rfind("firebase_", 0) != 0 || !remoteReady) return nullptr;
    const auto it = remoteValues.find(key);
    return it == remoteValues.end() ? nullptr : &*it;
}

bool AnalyticsSender::GetRemoteConfigBool(const std::string& key, bool defaultValue) {
    const auto* value = RemoteValue(key);
    return value && value->is_boolean() ? value->get<bool>() : defaultValue;
}

int AnalyticsSender::GetRemoteConfigInt(const std::string& key, int defaultValue) {
    const auto* value = RemoteValue(key);
    // A fraction such as 5.0 is not an integer to the JSON library and gives the default, as does
    // a number in quotes.
    if (!value || !value->is_number_integer()) return defaultValue;
    // A number the setting cannot hold is refused, never cut to one it can.
    const bool fits = value->is_number_unsigned()
                          ? value->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                          : std::in_range<int>(value->get<std::int64_t>());
    // 3000000000 is parsed as unsigned and exceeds 2147483647, so it is logged and the default
    // returned; -3000000000 fails the signed check the same way.
    if (!fits) {
        Logger::LogError("Remote setting " + key + " is out of range: " + value->dump());
        return defaultValue;
    }
    return static_cast<int>(value->get<std::int64_t>());
}

double AnalyticsSender::GetRemoteConfigDouble(const std::string& key, double defaultValue) {
    // Only a key with the prefix is reported as asked too early; for other keys the default is the
    // normal answer, ready or not.
    if (key.rfind("firebase_", 0) == 0 && !remoteReady)
        Logger::LogError("Remote configuration is not ready for " + key);
    const auto* value = RemoteValue(key);
    return value && value->is_number() ? value->get<double>() : defaultValue;
}

void AnalyticsSender::SetUserProperty(const std::string& property, const std::string& value) {
    if (!isInit) return;
    nlohmann::json services = {PLATFORM};
    // An empty value is still recorded, but for the platform role alone.
    if (!value.empty()) services.push_back(CUSTOM);
    Append({{"type", "property"}, {"name", property}, {"value", value}, {"services", services}});
}

// The notification's code is ignored; the event says only that one was opened.
void AnalyticsSender::OnNotificationOpened(const std::string&) { SendEvent(AC::EVENT_NOTIFICATION_OPENED); }

void AnalyticsSender::OnTutorialStarted() {
    SendEvent(AC::EVENT_TUTORIAL_START);
    // The tutorial's ends share the "step" field with its steps: -1 stands for the start and -2
    // for completion, so a real step must use neither number.
    if (isInit) Append({{"type", "tutorial"}, {"step", -1}, {"services", {CUSTOM}}});
}

void AnalyticsSender::OnTutorialStepFinished(int step) {
    SendEvent(StringExtensions::Format(AC::EVENT_TUTORIAL_STEP_X, step));
    if (isInit) Append({{"type", "tutorial"}, {"step", step}, {"services", {CUSTOM}}});
}

void AnalyticsSender::OnTutorialCompleted() {
    SendEvent(AC::EVENT_TUTORIAL_COMPLETED);
    if (isInit) Append({{"type", "tutorial"}, {"step", -2}, {"services", {CUSTOM}}});
}

// Callers check isInit themselves, since nothing here does.
void AnalyticsSender::Append(nlohmann::json record) {
    try {
        record["time"] = NowMs();
        // Built before the lock to keep the locked part short. dump throws on text that is not
        // valid UTF-8, which drops that record and logs the failure.
        const std::string line = record.dump() + '\n';
        // Held over both rotation and write, so no thread can rename the log while another is
        // appending to it.
        std::lock_guard lock(writeMutex);
        const auto log = folder / LOG_FILE;
        std::error_code error;
        const auto size = std::filesystem::file_size(log, error);
        // A missing log sets `error` and skips rotation. The size is checked before writing, so a
        // record may carry the log past the limit and the next call rotates it, replacing the
        // previous ".1" file.
        if (!error && size > MAX_LOG_BYTES) std::filesystem::rename(log, folder / (std::string(LOG_FILE) + ".1"));
        std::ofstream out(log, std::ios::app | std::ios::binary);
        out << line;
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void AnalyticsSender::UpdateTeamMetadata(const GlobalPlayerProfile&, const PlayerProfile&, const SportsTeam& coachTeam,
                                         const SeasonConfig&) {
    // While logged out the id kept earlier stays as it was.
    if (!GameBackendService::IsLoggedIn()) return;
    std::lock_guard lock(teamMutex);
    lastSavedTeamId = coachTeam.Id;
}

// Returns a copy made under the lock, so the caller's string is unaffected by a later update.
std::string AnalyticsSender::GetLastSavedTeamId() const {
    std::lock_guard lock(teamMutex);
    return lastSavedTeamId;
}

} // namespace xb
