/*
 * Derives an archeologist's price, morale, test bonuses and subtitle from three skills. The skills
 * are rolled on construction, may be replaced by from_json and can be capped by InitSkills; the
 * getters compute from the current values and store nothing. Heroes get an extra factor or bonus
 * in price, morale and tests.
 */
#include "stadium/ExpeditionArcheologist.h"

#include "model/JsonConverter.h"
#include "model/RandomExtension.h"
#include "stadium/Expedition.h"
#include "stadium/ExpeditionsData.h"
#include "stadium/StadiumGuest.h"
#include "stadium/StadiumTypedName.h"
#include "store/RecordRegistration.h"

#include <algorithm>
#include <cmath>

namespace xb {

ExpeditionArcheologist::ExpeditionArcheologist()
    : HistorySkill(RandomExtension::RollGaussianD100()), WitSkill(RandomExtension::RollGaussianD100()),
      CharismaSkill(RandomExtension::RollGaussianD100()) {}

std::string ExpeditionArcheologist::GetCompleteName() const {
    if (Nickname.empty()) return Npc::GetCompleteName();
    return FirstName + " \"" + Nickname + "\" " + Name;
}

// A quadratic curve, so strong skills cost far more: skill 0 gives 8, 50 gives 241 and 100 gives
// 783. Each skill is truncated on its own, so three skills of 50 cost 723 before the hero factor.
int ExpeditionArcheologist::GetSkillPriceFactor(int skill) {
    const double s = skill;
    return static_cast<int>(std::trunc(0.062 * s * s + 1.5501 * s + 8.724));
}

int ExpeditionArcheologist::GetHirePrice() const {
    const int price =
        GetSkillPriceFactor(HistorySkill) + GetSkillPriceFactor(WitSkill) + GetSkillPriceFactor(CharismaSkill);
    return IsHeroArcheologist ? price * HERO_PRICE_FACTOR : price;
}

int ExpeditionArcheologist::GetMoraleBonus() const {
    // Divides the sum, not each skill, so that only one remainder is lost.
    const int bonus = (HistorySkill + WitSkill + CharismaSkill) / MORALE_SKILL_DIVISOR;
    return IsHeroArcheologist ? bonus + MoraleBonus : bonus;
}

int ExpeditionArcheologist::GetSkill(ExpeditionChoice::ChoiceTestType type) const {
    switch (type) {
    case ExpeditionChoice::ChoiceTestType::History:
        return HistorySkill;
    case ExpeditionChoice::ChoiceTestType::Wit:
        return WitSkill;
    case ExpeditionChoice::ChoiceTestType::Charisma:
        return CharismaSkill;
    // A test type outside the three skills yields 0 and therefore no bonus for the choice.
    default:
        return 0;
    }
}

int ExpeditionArcheologist::GetBonusForChoice(const ExpeditionChoice& choice) const {
    const int bonus = GetSkill(choice.TestType) / TEST_SKILL_DIVISOR;
    // Rounds down twice for positive skills: first in the integer division above, then after the
    // hero factor.
    return IsHeroArcheologist ? static_cast<int>(bonus * HERO_TEST_FACTOR) : bonus;
}

std::string ExpeditionArcheologist::GetSubtitleTag(int skill) {
    return skill >= SUBTITLE_SKILL_THRESHOLD ? "1" : "0";
}

std::string ExpeditionArcheologist::GetSubtitle(const ExpeditionsData& data) const {
    if (!ActualSubtitle.empty()) return ActualSubtitle;
    const std::string tags = GetSubtitleTag(HistorySkill) + GetSubtitleTag(WitSkill) + GetSubtitleTag(CharismaSkill);
    // Reads the tags as a binary number with History as the highest bit: strong History and
    // Charisma with weak Wit give "101", index 5. The order of ListSubtitles must match; a list
    // too short falls back to the default.
    const auto index = static_cast<std::size_t>(std::stoi(tags, nullptr, 2));
    return index < data.ListSubtitles.size() ? data.ListSubtitles[index] : DEFAULT_SUBTITLE;
}

void ExpeditionArcheologist::OnExpeditionFinished(const Expedition& expedition) {
    ++ExpeditionsFinished;
    // Relies on the enum's numbers: Easy earns 1, Regular 2 and Hard 3.
    Xp += static_cast<int>(expedition.Difficulty) + 1;
}

void ExpeditionArcheologist::InitSkills() {
    // Only lowers: a skill already under the cap keeps its value.
    HistorySkill = std::min(HistorySkill, INIT_SKILL_CAP);
    WitSkill = std::min(WitSkill, INIT_SKILL_CAP);
    CharismaSkill = std::min(CharismaSkill, INIT_SKILL_CAP);
}

std::string ExpeditionArcheologist::CleanBio(std::string_view typed) {
    std::string bio = StadiumTypedName::Clean(typed);
    int characters = 0;
    for (std::size_t i = 0; i < bio.size(); ++i) {
        // Skips UTF-8 continuation bytes, so that characters are counted and not bytes: "é" takes
        // two bytes but counts once.
        if ((static_cast<unsigned char>(bio[i]) & 0xC0) == 0x80) continue;
        if (++characters > BIO_MAX_LENGTH) {
            // The index stands on the first byte of the surplus character, so the cut does not
            // split one.
            bio.resize(i);
            break;
        }
    }
    return bio;
}

void from_json(const nlohmann::json& json, ExpeditionArcheologist& archeologist) {
    ReadNpcFields(json, archeologist);
    JsonRead(json, "IsHeroArcheologist", archeologist.IsHeroArcheologist);
    JsonRead(json, "ActualSubtitle", archeologist.ActualSubtitle);
    // The constructor has already rolled the skills, so values read here replace those rolls.
    JsonRead(json, "HistorySkill", archeologist.HistorySkill);
    JsonRead(json, "WitSkill", archeologist.WitSkill);
    JsonRead(json, "CharismaSkill", archeologist.CharismaSkill);
    JsonRead(json, "MoraleBonus", archeologist.MoraleBonus);
    JsonRead(json, "RequiredMuseumLevel", archeologist.RequiredMuseumLevel);
    JsonRead(json, "Xp", archeologist.Xp);
    JsonRead(json, "Level", archeologist.Level);
    JsonRead(json, "ExpeditionsFinished", archeologist.ExpeditionsFinished);
}

} // namespace xb

XB_REGISTER_RECORD(xb::ExpeditionArcheologist)
