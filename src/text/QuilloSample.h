#pragma once
// The sentence templates of the article writer and the kinds that add the
// figures a sentence is chosen by; a figure of -1 suits any value.

#include "model/JsonConverter.h"

#include <string>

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
};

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
