/*
 * Declares the calls that report play, earnings, spending and tutorial progress, and those that
 * read remote settings. Reports return nothing, so a caller cannot learn from them whether an
 * event arrived.
 */
#pragma once
// Analytics and remote configuration as every screen and engine sees them. An
// implementation never fails its caller.

#include <exception>
#include <map>
#include <string>

namespace xb {

using AnalyticsBundle = std::map<std::string, std::string>;

class IAnalyticsSender {
public:
    virtual ~IAnalyticsSender() = default;

    virtual void Init() = 0;
    virtual void SendEvent(const std::string& eventName) = 0;
    // The bundle is a sorted map of text to text: numbers must be converted first, and a key holds
    // one value.
    virtual void SendEvent(const std::string& eventName, const AnalyticsBundle& bundle) = 0;
    virtual void OnLevelStart(int day) = 0;
    // Throws when `args` lacks "ARG_GAME_HOME_SCORE" or "ARG_GAME_VISITOR_SCORE".
    virtual void OnLevelComplete(bool isSuccess, int day, const AnalyticsBundle& args) = 0;
    virtual void OnStadiumMoneyEarned(float money) = 0;
    virtual void OnStadiumMoneySpent(float money) = 0;
    virtual void OnTrainingPointsEarned(int points, const std::string& source) = 0;
    virtual void OnTrainingPointsSpent(int points, const std::string& source) = 0;
    virtual void OnSagaPointsEarned(int points, const std::string& source) = 0;
    virtual void OnSagaPointsSpent(int points, const std::string& source) = 0;
    // Taken by base reference, so the thrown type survives; an implementation that reports later
    // must copy what it needs before returning.
    virtual void OnCrash(const std::exception& e) = 0;
    // The caller supplies the default at each read, as HubSlotServices::RemoteSetting does with
    // its fallback.
    virtual bool GetRemoteConfigBool(const std::string& key, bool defaultValue) = 0;
    virtual int GetRemoteConfigInt(const std::string& key, int defaultValue) = 0;
    virtual double GetRemoteConfigDouble(const std::string& key, double defaultValue) = 0;
    virtual void SetUserProperty(const std::string& property, const std::string& value) = 0;
    // This call and the next two have empty bodies, so an implementation may leave them out and
    // they do nothing.
    virtual void SendAttributionOnlyEvent(const std::string&, const AnalyticsBundle&) {}
    virtual void OnActivityDone(const std::string&) {}
    virtual void ReportActivityScore(const std::string&, int) {}
    virtual void OnNotificationOpened(const std::string& code) = 0;
    virtual void OnTutorialStarted() = 0;
    virtual void OnTutorialStepFinished(int step) = 0;
    virtual void OnTutorialCompleted() = 0;
};

} // namespace xb
