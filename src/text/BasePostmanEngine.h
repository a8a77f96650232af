#pragma once
// The inbox store every sport's letter writer builds on: the single path by
// which a letter enters the list, the views the screens read, read marks and
// deletion. At most MAX_MESSAGES letters are kept; each letter beyond that
// drops the oldest, inbox or news alike. Every change of the list is saved.

#include "model/SportsPlayer.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/IPostmanEngine.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class IDataSaver;

class BasePostmanEngine : public IPostmanEngine {
public:
    using MessageList = std::vector<std::shared_ptr<PostmanMessage>>;

    static inline const std::string PREFS_POSTMAN = "PREFS_POSTMAN";
    static constexpr std::size_t MAX_MESSAGES = 200;
    static constexpr std::size_t MAX_NEWS_SHOWN = 16;
    static inline const std::string LINEBREAK = "<br/>";

    static inline const std::string FREE_AGENCY_TAG = "Free agency";
    static inline const std::string CONTRACT_EXTENSION_TAG = "Contract extension";
    static inline const std::string DRAFT_TAG = "Draft";
    static inline const std::string DRAFT_RANKINGS_TAG = "Draft Rankings";
    static inline const std::string MVP_BATTERS_RACE_TAG = "MVP Batters Race";
    static inline const std::string MVP_PITCHERS_RACE_TAG = "MVP Pitchers Race";
    static inline const std::string POWER_RANKINGS_TAG = "Power Rankings";
    static inline const std::string TRADES_TAG = "Trades";
    static inline const std::string LEGENDS_CONTEST_TAG = "Legends Contest";
    static inline const std::string POSITION_PLAYERS_YEAR_TAG = "Position players of the year";
    static inline const std::string DEFENSIVE_PLAYERS_YEAR_TAG = "Defensive players of the year";
    static inline const std::string MINOR_TEAM_TAG = "Minor Team";
    static inline const std::string BALLPARK_TAG = "Ballpark";
    static inline const std::string BALLPARK_AWARDS_TAG = "Ballpark Awards";
    static inline const std::string PLOT_TAG = "The Long Game";
    static inline const std::string RIVALRY_TAG = "The Rivalry";
    static inline const std::string DUZEVURIDI_TAG = "Visit Duzevuridi";
    static inline const std::string RATE_APP_TAG = "Rate the app";
    static inline const std::string CHAT_TAG = "Chat with the dev";
    static inline const std::string UNIVERSITY_TAG = "University";
    static inline const std::string TUTORIAL_TAG = "Welcome";
    static inline const std::string MP_TAG = "Multiplayer mode";
    static inline const std::string SUPERSTAR_TAG = "Superstar";
    static inline const std::string FRONT_OFFICE_TAG = "Front Office";
    static inline const std::string XBMAG_TAG = "XB mag";
    static inline const std::string SCOUT_TAG = "Scouts";
    static inline const std::string SCOUT_INT_TAG = "Int. Scouts";
    static inline const std::string PRODIGY_TAG = "The Prodigy";
    static inline const std::string HIGH_SCHOOL_TAG = "High School";

    // Letters are stored through `dataSaver` in the current slot and their
    // bodies expanded by the shared `textEngine`.
    BasePostmanEngine(std::shared_ptr<IDataSaver> dataSaver,
                      std::shared_ptr<const BaseProceduralTextEngine> textEngine);

    void SendGenericMessage(const std::string& sender, const std::string& subject, const std::string& message,
                            const std::optional<std::string>& tag, bool isNews) override;
    // The one way in: the body is expanded, sender and subject are kept as given.
    std::shared_ptr<PostmanMessage>
    sendGenericMessage(const std::string& sender, const std::string& subject, const std::string& message,
                       const std::optional<std::string>& tag, const std::optional<std::string>& tagId,
                       const std::optional<std::string>& senderTeamId, bool isNews);
    void SendGenericArticleMessage(const std::string& title, const std::string& text,
                                   const std::string& sender, const std::string& articleId) override;

    MessageList& GetListAllMessages() override;
    MessageList GetListMessagesForInbox(bool isNews) override;
    // Letters are matched by identity, never by id or text.
    void DeleteMessage(const std::shared_ptr<PostmanMessage>& message) override;
    void DeleteMessages(const MessageList& listMessagesToRemove);
    void DeleteAllMessages() override;
    void MarkAsRead(const std::shared_ptr<PostmanMessage>& message, bool shouldSave) override;
    // Saves only when a letter changed.
    void MarkNewsAsRead() override;
    bool HasUnreadMessages(bool isNews) override;
    void CleanInboxForMyPlayerMode(bool doesNotWantToManageStadium) override;

    void SaveMessages();

    static std::string MakePlayerLink(const SportsPlayer& player);
    // Empty text for a missing text or player.
    static std::string ReplaceGenderTexts(const std::string& text, const SportsPlayer* player);

protected:
    const BaseProceduralTextEngine& TextEngine() const { return *textEngine_; }

private:
    std::shared_ptr<IDataSaver> dataSaver_;
    std::shared_ptr<const BaseProceduralTextEngine> textEngine_;
    // Loaded on first use, then only changed in memory and written whole.
    std::shared_ptr<MessageList> listMessages;
};

} // namespace xb
