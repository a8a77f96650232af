#pragma once
// The feed's template records: a message with its id and type, and the kinds
// that add the conditions under which a template fits.

#include "model/JsonConverter.h"

#include <string>
#include <vector>

namespace xb {

struct PersonaSample {
    static inline const std::string COMMENTATOR_ID = "c";
    static inline const std::string JOURNALIST_ID = "j";
    static inline const std::string ANALYTICS_ID = "a";
    static inline const std::string FAN_ID = "f";

    static constexpr int PERSONA_TYPE_SUMMARY = 0;
    static constexpr int PERSONA_TYPE_END_SUMMARY = 1;
    static constexpr int PERSONA_TYPE_INNING = 2;
    static constexpr int PERSONA_TYPE_INTERVIEW = 3;
    static constexpr int PERSONA_TYPE_STATS = 4;
    static constexpr int PERSONA_TYPE_FAN = 5;

    static constexpr int PERSONA_CONDITION_NONE = 0;
    static constexpr int PERSONA_CONDITION_BATTER = 1;
    static constexpr int PERSONA_CONDITION_PITCHER = 2;
    static constexpr int PERSONA_CONDITION_COACH = 3;
    static constexpr int PERSONA_CONDITION_HOMERUN = 4;

    int id = 0;
    int type = 0;
    std::string message;
};

// A team's own post after a game.
struct PersonaTeamSample : PersonaSample {
    static constexpr int TYPE_WIN = 0;
    static constexpr int TYPE_LOSS = 1;
    static constexpr int TYPE_ALL_STAR = 2;
};

// An interview or fan line and the side and players it suits.
struct PersonaInterviewSample : PersonaSample {
    bool fromWinner = false;
    bool fromLoser = false;
    bool fromTeammate = false;
    int condition = PERSONA_CONDITION_NONE;
    int condition2 = PERSONA_CONDITION_NONE;
    // What the speaker's own line must bear out for the words to be his.
    std::vector<std::string> Claims{};
};

struct PersonaSummarySample : PersonaSample {};
struct PersonaStatsSample : PersonaSample {};

// The team, summary and stats kinds read through the base.
inline void from_json(const nlohmann::json& json, PersonaSample& record) {
    JsonRead(json, "id", record.id);
    JsonRead(json, "type", record.type);
    JsonRead(json, "message", record.message);
}

inline void from_json(const nlohmann::json& json, PersonaInterviewSample& record) {
    from_json(json, static_cast<PersonaSample&>(record));
    JsonRead(json, "fromWinner", record.fromWinner);
    JsonRead(json, "fromLoser", record.fromLoser);
    JsonRead(json, "fromTeammate", record.fromTeammate);
    JsonRead(json, "condition", record.condition);
    JsonRead(json, "condition2", record.condition2);
    JsonRead(json, "Claims", record.Claims);
}

} // namespace xb
