#pragma once
// The sentence templates of the article writer and the kinds that add the
// figures a sentence is chosen by; a figure of -1 suits any value. A sentence
// that states a fact beyond its figures (first place, an earlier outing) names
// it among its claims, and is told only when the records bear it out. One that
// tells a fact of the game (the first runs, a tie) names it, so that one text
// does not tell it twice in other words.

#include "model/JsonConverter.h"

#include <string>
#include <vector>

namespace xb {

struct QuilloSample {
    // A game type for titles, intros and conclusions; recap sentences reuse
    // the number for a scoring type (0 to 3, and 4 after a home run).
    enum QuilloSampleType {
        None = -1,
        Generic = 0,
        Dominant = 1,
        BackAndForth = 2,
        Rally = 3,
        Close = 4,
        ExtraInnings = 5
    };

    std::string Text;
    int Type = Generic;
    std::vector<std::string> Claims{};
    std::string Tells{};
};

// The facts a sentence of a recap, a letter or an article may claim.
namespace QuilloClaim {
// The team is first alone in its division, whatever the day's games left do.
inline constexpr const char* LeadsDivision = "LeadsDivision";
// It was first alone before this game too; or it was not.
inline constexpr const char* LedBefore = "LedBefore";
inline constexpr const char* NewLeader = "NewLeader";
// Its distance to the division leader is final for the day.
inline constexpr const char* BehindSettled = "BehindSettled";
// Of two division rivals, the one ahead leads the division; it was ahead before the game.
inline constexpr const char* AheadLeadsDivision = "AheadLeadsDivision";
inline constexpr const char* AheadBefore = "AheadBefore";
// The pitcher's team lost; he has pitched earlier this season; each of his
// last three outings was worse than the one before.
inline constexpr const char* TeamLost = "TeamLost";
inline constexpr const char* EarlierOutings = "EarlierOutings";
inline constexpr const char* Worsening = "Worsening";
// The club has won more games than it has lost.
inline constexpr const char* WinningRecord = "WinningRecord";
// No other club of the league has won as many of its last ten games.
inline constexpr const char* BestForm = "BestForm";
} // namespace QuilloClaim

struct QuilloConclusionSample : QuilloSample {
    bool Behind = false;
};

struct QuilloHitSample : QuilloSample {
    int HitsCount = 0;
};

struct QuilloKSample : QuilloSample {
    int KCount = 0;
    int Outs = 0;
};

struct QuilloOutSample : QuilloSample {
    int Outs = 0;
    int Hits = 0;
};

struct QuilloPitcherSample : QuilloSample {
    int Performance = 0;
    int PlayerRatingCategory = 0;
    int GameScoreType = 0;
};

struct QuilloInterviewSample : QuilloSample {
    bool CanBeUsedForPersona = false;
};

inline void from_json(const nlohmann::json& json, QuilloSample& sample) {
    JsonRead(json, "Text", sample.Text);
    JsonRead(json, "Type", sample.Type);
    JsonRead(json, "Claims", sample.Claims);
    JsonRead(json, "Tells", sample.Tells);
}

inline void from_json(const nlohmann::json& json, QuilloConclusionSample& sample) {
    from_json(json, static_cast<QuilloSample&>(sample));
    JsonRead(json, "Behind", sample.Behind);
}

inline void from_json(const nlohmann::json& json, QuilloHitSample& sample) {
    from_json(json, static_cast<QuilloSample&>(sample));
    JsonRead(json, "HitsCount", sample.HitsCount);
}

inline void from_json(const nlohmann::json& json, QuilloKSample& sample) {
    from_json(json, static_cast<QuilloSample&>(sample));
    JsonRead(json, "KCount", sample.KCount);
    JsonRead(json, "Outs", sample.Outs);
}

inline void from_json(const nlohmann::json& json, QuilloOutSample& sample) {
    from_json(json, static_cast<QuilloSample&>(sample));
    JsonRead(json, "Outs", sample.Outs);
    JsonRead(json, "Hits", sample.Hits);
}

inline void from_json(const nlohmann::json& json, QuilloPitcherSample& sample) {
    from_json(json, static_cast<QuilloSample&>(sample));
    JsonRead(json, "Performance", sample.Performance);
    JsonRead(json, "PlayerRatingCategory", sample.PlayerRatingCategory);
    JsonRead(json, "GameScoreType", sample.GameScoreType);
}

inline void from_json(const nlohmann::json& json, QuilloInterviewSample& sample) {
    from_json(json, static_cast<QuilloSample&>(sample));
    JsonRead(json, "CanBeUsedForPersona", sample.CanBeUsedForPersona);
}

} // namespace xb
