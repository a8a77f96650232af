#pragma once
// A scout of the draft staff: a leader, a pitching or a batting scout whose
// three skills (0..100) sharpen the ratings of draft prospects.

#include "model/Scout.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace xb {

class DraftScout : public Scout {
public:
    static constexpr int TITLE_SCOUT_YEAR = 0;
    static constexpr int TITLE_ALL_STAR = 1;
    static constexpr int TITLE_MVP = 2;
    static constexpr int SKILL_MIN = 0;
    static constexpr int SKILL_MAX = 100;

    DraftScout() = default;
    // Draws the three skills.
    DraftScout(const std::string& name, int universityId, int age, const std::string& originCity);

    bool CanLevelUp(const ScoutingMetadata& metadata) const override;

    void ImproveLeadership(int bonus);
    void ImprovePitching(int bonus);
    void ImproveBatting(int bonus);
    // `letters` may be null: no level-up notice is sent then.
    void OnProspectScouted(const ScoutingMetadata& metadata, IStaffLetters* letters);
    // One year older; skills drift and an old scout may decide to retire.
    void OnSeasonEnds();
    int GetRecruitingPrice() const;
    void AddTitle(int title) { ListTitles.push_back(title); }
    int GetBattingSkillForDraft() const { return BattingSkill + GetNameBonusForDraft(); }
    int GetPitchingSkillForDraft() const { return PitchingSkill + GetNameBonusForDraft(); }
    int GetTotalPitchingSkill() const { return PitchingSkill + 5 * (Level - 1); }
    int GetTotalBattingSkill() const { return BattingSkill + 5 * (Level - 1); }
    int GetOverallRating() const;
    int GetAccuracyMalusForScoutingProbability() const;
    void SetAccuracyLevel(ScoutingReport::ScoutingReportAccuracy accuracy) { ScoutingAccuracy = accuracy; }

    std::int32_t LeaderSkill = 0;
    std::int32_t PitchingSkill = 0;
    std::int32_t BattingSkill = 0;
    bool WantsToRetire = false;
    std::vector<std::int32_t> ListTitles;
    ScoutingReport::ScoutingReportAccuracy ScoutingAccuracy = ScoutingReport::ScoutingReportAccuracy::MEDIUM;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<Scout>(this), LeaderSkill, PitchingSkill, BattingSkill, WantsToRetire,
           ListTitles, ScoutingAccuracy);
    }

private:
    // A few famous scouts are known for a sharper (or duller) eye.
    int GetNameBonusForDraft() const;
};

} // namespace xb
