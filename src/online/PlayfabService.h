#pragma once
// The game-backend client's title data and cloud functions. The requests
// themselves belong to the host, which installs the transports; without one
// the service does not answer: no title data is held and every call fails.
// Callbacks run where the transport answers, the main thread in the app.

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace xb {

class PlayfabService {
public:
    // The reply body, or none when the request failed.
    using Reply = std::function<void(std::optional<std::string> body)>;
    // Fetches the title data: a JSON object of text values by key.
    using TitleDataTransport = std::function<void(Reply done)>;
    // Runs a cloud function with its parameter; the body is the function's result as JSON text.
    using CloudScriptTransport =
        std::function<void(const std::string& functionName, const std::string& parameter, Reply done)>;

    static PlayfabService& GetInstance();
    // A fresh service: no title data, no transports.
    static void ResetInstance();

    // Keeps the fetched title data and calls back with true; on a failed or
    // unreadable reply the data held before stays and it calls back with false.
    void LoadTitleData(std::function<void(bool success)> callback);
    // The kept text of a key, none when none is kept.
    std::optional<std::string> GetTitleDataValue(const std::string& key) const;
    // The same read as an integer; the default when absent, empty or not a number.
    int GetTitleDataValueAsInt(const std::string& key, int defaultValue) const;

    // On success `callback` gets the result; on failure (an empty answer
    // included) the error is logged,
    // `callback` gets an empty result and `errorCallback` runs.
    void ExecuteCloudScriptWithResult(const std::string& functionName, const std::string& parameter,
                                      std::function<void(const std::string& result)> callback,
                                      std::function<void()> errorCallback);

    TitleDataTransport titleDataTransport;
    CloudScriptTransport cloudScriptTransport;

private:
    std::map<std::string, std::string> titleData;
};

} // namespace xb
