#pragma once
// The analytics sender of this build. No analytics product is linked in: every
// report is appended as one JSON line to a log in the data folder, naming the
// service roles it would reach, and remote values come from a local overrides
// file. Reports are dropped until Init has completed.

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "state/IAnalyticsSender.h"

namespace xb {

class GlobalPlayerProfile;
class PlayerProfile;
class SeasonConfig;
class SportsTeam;

class AnalyticsSender : public IAnalyticsSender {
public:
    static constexpr const char* CONFIG_TUTORIAL_ENABLED = "firebase_xb_tutorial_enabled";
    static constexpr const char* CONFIG_FP_CLASH_UI = "firebase_xb_fp_clash_ui";
    static constexpr const char* GA_CONFIG_MP_END_NOTIFICATION = "mp_end_notif";
    static constexpr const char* GA_CONFIG_MP_SAGA = "mp_saga_on";
    static constexpr const char* GA_CONFIG_ROAD = "mp_road_on";
    static constexpr const char* GA_CONFIG_LIVE_EVENTS = "mp_live_on";
    static constexpr const char* CURRENCY_STADIUM_MONEY = "Money";
    static constexpr const char* CURRENCY_TRAINING = "Training";
    static constexpr const char* CURRENCY_SAGA = "Saga";

    static constexpr const char* LOG_FILE = "analytics.jsonl";
    static constexpr const char* REMOTE_CONFIG_FILE = "remote_config.json";
    // The log is rotated to LOG_FILE + ".1" past this size, so it never grows without bound.
    static constexpr std::uintmax_t MAX_LOG_BYTES = 2 * 1024 * 1024;
    // Remote settings are a few flags and numbers; a larger file is not theirs.
    static constexpr std::size_t MAX_REMOTE_CONFIG_BYTES = 256 * 1024;

    // `folder` holds the log and the remote overrides; it is created by Init.
    explicit AnalyticsSender(std::filesystem::path folder);

    void Init() override;
    bool IsInit() const { return isInit.load(); }

    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, const AnalyticsBundle& bundle) override;
    void OnLevelStart(int day) override;
    void OnLevelComplete(bool isSuccess, int day, const AnalyticsBundle& args) override;
    void OnStadiumMoneyEarned(float money) override;
    void OnStadiumMoneySpent(float money) override;
    void OnTrainingPointsEarned(int points, const std::string& source) override;
    void OnTrainingPointsSpent(int points, const std::string& source) override;
    void OnSagaPointsEarned(int points, const std::string& source) override;
    void OnSagaPointsSpent(int points, const std::string& source) override;
    void OnCrash(const std::exception& e) override;
    bool GetRemoteConfigBool(const std::string& key, bool defaultValue) override;
    int GetRemoteConfigInt(const std::string& key, int defaultValue) override;
    double GetRemoteConfigDouble(const std::string& key, double defaultValue) override;
    void SetUserProperty(const std::string& property, const std::string& value) override;
    void OnNotificationOpened(const std::string& code) override;
    void OnTutorialStarted() override;
    void OnTutorialStepFinished(int step) override;
    void OnTutorialCompleted() override;

    // Called by the season hub: while the online account is logged in, keeps
    // the coach team's id when it changed. Nothing is sent.
    void UpdateTeamMetadata(const GlobalPlayerProfile& globalProfile, const PlayerProfile& player,
                            const SportsTeam& coachTeam, const SeasonConfig& config);
    std::string GetLastSavedTeamId() const;

private:
    void SendEventInternal(const std::string& eventName, const AnalyticsBundle* bundle);
    void ResourceFlow(const char* flow, const char* currency, double amount, const std::string& item,
                      nlohmann::json custom);
    void Append(nlohmann::json record);
    // The remote value of a "firebase_" key, or none (unknown key, not ready, other prefix).
    const nlohmann::json* RemoteValue(const std::string& key) const;

    std::filesystem::path folder;
    std::atomic<bool> isInit{false};
    std::atomic<bool> remoteReady{false};
    nlohmann::json remoteValues;
    std::mutex writeMutex;
    mutable std::mutex teamMutex;
    std::string lastSavedTeamId;
};

} // namespace xb
