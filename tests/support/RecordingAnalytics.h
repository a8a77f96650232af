/*
 * Code under test reports through the IAnalyticsSender overrides, and the recording ones append to
 * public vectors that a test reads directly afterwards. Entries stay in call order and no method
 * clears them, so one instance gathers what is sent during its whole life. Money, saga points,
 * crashes, user properties, notifications and tutorial steps are dropped.
 */
#pragma once
// An analytics sender that records the events sent, the levels started and
// completed and the training points earned and spent, and answers every remote setting
// with its default.

#include "state/IAnalyticsSender.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace xb::test {

class RecordingAnalytics : public IAnalyticsSender {
public:
    void Init() override {}
    void SendEvent(const std::string& eventName) override { events.push_back(eventName); }
    // Only the name is kept here, so a test can tell that the event went out but not what its
    // bundle carried; OnLevelComplete does keep its bundle.
    void SendEvent(const std::string& eventName, const AnalyticsBundle&) override {
        events.push_back(eventName);
    }
    void OnLevelStart(int day) override { levelStarts.push_back(day); }
    void OnLevelComplete(bool isSuccess, int day, const AnalyticsBundle& args) override {
        levelEnds.push_back({isSuccess, day, args});
    }
    void OnStadiumMoneyEarned(float) override {}
    void OnStadiumMoneySpent(float) override {}
    void OnTrainingPointsEarned(int points, const std::string& source) override {
        earned.emplace_back(points, source);
    }
    void OnTrainingPointsSpent(int points, const std::string& source) override {
        spent.emplace_back(points, source);
    }
    void OnSagaPointsEarned(int, const std::string&) override {}
    void OnSagaPointsSpent(int, const std::string&) override {}
    void OnCrash(const std::exception&) override {}
    bool GetRemoteConfigBool(const std::string&, bool value) override { return value; }
    int GetRemoteConfigInt(const std::string&, int value) override { return value; }
    double GetRemoteConfigDouble(const std::string&, double value) override { return value; }
    void SetUserProperty(const std::string&, const std::string&) override {}
    void OnNotificationOpened(const std::string&) override {}
    void OnTutorialStarted() override {}
    void OnTutorialStepFinished(int) override {}
    void OnTutorialCompleted() override {}

    // Compares whole names and covers both SendEvent overloads: after "a", "b", "a", Count("a")
    // gives 2, and a name that was not sent gives 0.
    int Count(const std::string& eventName) const {
        return static_cast<int>(std::count(events.begin(), events.end(), eventName));
    }

    std::vector<std::string> events;
    // Repeated sources stay separate entries in call order and are not summed.
    std::vector<std::pair<int, std::string>> earned;
    std::vector<std::pair<int, std::string>> spent;
    struct LevelEnd {
        bool isSuccess;
        int day;
        AnalyticsBundle args;
    };
    std::vector<int> levelStarts;
    std::vector<LevelEnd> levelEnds;
};

} // namespace xb::test
