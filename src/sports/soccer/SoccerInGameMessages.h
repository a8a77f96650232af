#pragma once
// The one-line commentary of a soccer match: packaged templates tagged with
// the events they suit, filled with the players, the clubs and the score.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class SoccerGame;
class SoccerPlayer;

struct SoccerInGameMessage {
    enum class MessageTrigger : std::int32_t { GOAL = 0, STOP = 1, FOUL = 2, CARD = 3 };

    std::vector<MessageTrigger> ListTriggers;
    std::string Content;

    bool Has(MessageTrigger trigger) const;

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("ListTriggers", self.ListTriggers);
        io("Content", self.Content);
    }
};

class SoccerInGameMessages {
public:
    using MessageTrigger = SoccerInGameMessage::MessageTrigger;
    static constexpr const char* RESOURCE_PATH = "Data/Soccer/SoccerInGameMessages";
    static constexpr int DEFAULT_MESSAGE_PROBABILITY = 10;

    // The packaged lines. Throws std::invalid_argument when an event has no
    // line or a chance is outside 0..100.
    static SoccerInGameMessages Load();

    std::string OnGoal(const SoccerGame& game, const SoccerPlayer& kicker, const SoccerPlayer& goalie) const;
    // A line for one save in ProbabilityForStopMessage.
    std::optional<std::string> OnStop(const SoccerGame& game, const SoccerPlayer& kicker,
                                      const SoccerPlayer& goalie) const;
    // Always a line for a card; for a plain foul, one in ProbabilityForFoulMessage.
    std::optional<std::string> OnFoulOrCard(const SoccerGame& game, const SoccerPlayer& defender,
                                            const SoccerPlayer& attacker, bool isCard) const;
    // The subject's name, the clubs and the score put into a line, then the
    // line expanded; names reach the result escaped and can change nothing.
    static std::string ReplaceContent(const SoccerGame& game, std::string content, const SoccerPlayer* player);

    std::int32_t ProbabilityForStopMessage = DEFAULT_MESSAGE_PROBABILITY;
    std::int32_t ProbabilityForFoulMessage = DEFAULT_MESSAGE_PROBABILITY;
    std::vector<SoccerInGameMessage> ListMessages;

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("ProbabilityForStopMessage", self.ProbabilityForStopMessage);
        io("ProbabilityForFoulMessage", self.ProbabilityForFoulMessage);
        io("ListMessages", self.ListMessages);
    }

private:
    // None when the asset holds no line for the event.
    std::optional<std::string> Fill(MessageTrigger trigger, const SoccerGame& game, const char* firstToken,
                                    const SoccerPlayer& first, const char* secondToken, const SoccerPlayer& second,
                                    const SoccerPlayer& subject) const;
};

} // namespace xb
