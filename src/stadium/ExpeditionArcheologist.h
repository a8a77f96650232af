#pragma once
// A member of the expedition crew: a hero of the catalogue who leads it, or a
// hired archaeologist. Three skills price the hire, lift the starting morale
// and back the story tests.

#include "model/Npc.h"
#include "stadium/ExpeditionStory.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/string.hpp>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace xb {

class Expedition;
class ExpeditionsData;

class ExpeditionArcheologist : public Npc {
public:
    static constexpr int MORALE_SKILL_DIVISOR = 99;
    static constexpr int TEST_SKILL_DIVISOR = 5;
    static constexpr double HERO_TEST_FACTOR = 1.5;
    static constexpr int HERO_PRICE_FACTOR = 2;
    static constexpr int SUBTITLE_SKILL_THRESHOLD = 50;
    static constexpr int INIT_SKILL_CAP = 80;
    static constexpr int BIO_MAX_LENGTH = 280;
    static inline const std::string DEFAULT_SUBTITLE = "SPORTS Expert";

    // Skills drawn around 50, level 1.
    ExpeditionArcheologist();

    std::string GetCompleteName() const override;

    static int GetSkillPriceFactor(int skill);
    int GetHirePrice() const;
    int GetMoraleBonus() const;
    // The skill the choice tests, 0 for a Regular test.
    int GetSkill(ExpeditionChoice::ChoiceTestType type) const;
    int GetBonusForChoice(const ExpeditionChoice& choice) const;
    static std::string GetSubtitleTag(int skill);
    // The fixed subtitle, else the skills' entry of the catalogue's subtitles.
    std::string GetSubtitle(const ExpeditionsData& data) const;
    void OnExpeditionFinished(const Expedition& expedition);
    void InitSkills();

    // A typed bio without markup, at most BIO_MAX_LENGTH characters.
    static std::string CleanBio(std::string_view typed);

    bool IsHeroArcheologist = false;
    std::string ActualSubtitle;
    std::int32_t HistorySkill = 0;
    std::int32_t WitSkill = 0;
    std::int32_t CharismaSkill = 0;
    std::int32_t MoraleBonus = 0;
    std::int32_t RequiredMuseumLevel = 0;
    std::int32_t Xp = 0;
    std::int32_t Level = 1;
    std::int32_t ExpeditionsFinished = 0;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<Npc>(this), IsHeroArcheologist, ActualSubtitle, HistorySkill, WitSkill,
           CharismaSkill, MoraleBonus, RequiredMuseumLevel, Xp, Level, ExpeditionsFinished);
    }
};

void from_json(const nlohmann::json& json, ExpeditionArcheologist& archeologist);

} // namespace xb
