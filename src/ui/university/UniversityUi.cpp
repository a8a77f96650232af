/*
 * Turns university data into what several screens display: translation keys, a colour, initials
 * and a drawn crest. The functions keep no state and ask the university engine for the name and
 * colour in effect. ShowCrest builds on the others: it draws the coloured initials at once and
 * replaces them later if a logo is to be loaded.
 */
#include "ui/university/UniversityUi.h"

#include "careers/UniversityEngine.h"
#include "model/RegexUtilities.h"
#include "model/UniversityData.h"
#include "model/UniversityMetadata.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/Varnel.h"

#include <QPointer>
#include <QQuickItem>
#include <cctype>
#include <sstream>

namespace xb::UniversityUi {

// Levels 3 and 4 share one word. Values outside 0..5 are still answered: -1 reads as unknown and 6
// as best.
std::string CoachStatusKey(int friendship) {
    switch (friendship) {
    case 0:
        return "university_coach_status_unknown";
    case 1:
        return "university_coach_status_acquaintance";
    case 2:
        return "university_coach_status_work";
    case 3:
    case 4:
        return "university_coach_status_friend";
    default:
        return friendship < 0 ? "university_coach_status_unknown" : "university_coach_status_best";
    }
}

QColor Color(const UniversityMetadata& metadata, const UniversityData* university) {
    return ColorUtils::ParseColor(UniversityEngine::GetInstance().GetUniversityColor(metadata, university));
}

// Words that begin with punctuation are passed over, so "Saint & Oak" gives "SO". A digit counts,
// so "3 Rivers" gives "3R"; a single word gives one letter and an empty name none.
std::string Initials(const std::string& name) {
    std::istringstream words(name);
    std::string word;
    std::string initials;
    while (initials.size() < 2 && words >> word)
        if (std::isalnum(static_cast<unsigned char>(word.front())))
            initials.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(word.front()))));
    return initials;
}

void ShowCrest(QObject* caller, QQuickItem* icon, QQuickItem* subIcon, const UniversityMetadata& metadata,
               const UniversityData* university) {
    if (!icon) return;
    icon->setProperty("tint", Color(metadata, university));
    // Clears the picture of an earlier call, which would otherwise stay behind the new initials.
    icon->setProperty("source", QString());
    SetVisible(subIcon, true);
    SetText(subIcon, Initials(UniversityEngine::GetInstance().GetUniversityName(metadata, university)));
    if (!university || !university->OverrideLogoUrl || university->OverrideLogoUrl->empty()) return;
    // A damaged or edited save may hold any text: only a checked address is fetched.
    if (!RegexUtilities::ValidateImageUrl(*university->OverrideLogoUrl)) return;
    // The callback may run after the items are gone, so it holds guarded pointers instead of the
    // plain ones.
    QPointer<QQuickItem> crest(icon), initials(subIcon);
    Varnel::LoadSpriteIntoImage(caller, icon, QString::fromStdString(*university->OverrideLogoUrl),
                                [crest, initials](bool) {
                                    SetVisible(initials, false);
                                    if (crest) crest->setProperty("tint", QColor(Qt::white));
                                });
}

// Returns an empty key for a firing, which callers have to handle before translating. A type
// without a case of its own counts as marketing.
std::string LineKey(MyUniversityPolicy::PolicyType type) {
    using Type = MyUniversityPolicy::PolicyType;
    switch (type) {
    case Type::BetHiring:
        return "university_my_budget_hiring";
    case Type::BetTraining:
        return "university_my_budget_training";
    case Type::BetFacilities:
        return "university_my_budget_facilities";
    case Type::CoachReputation:
        return "university_my_budget_reputation";
    case Type::FireCoach:
        return {};
    default:
        return "university_my_budget_marketing";
    }
}

// Uses the same keys as the policy version, so a policy and a facility that feed one line are
// named alike.
std::string LineKey(MyUniversityBuilding::BonusType type) {
    using Type = MyUniversityBuilding::BonusType;
    switch (type) {
    case Type::Hiring:
        return "university_my_budget_hiring";
    case Type::Training:
        return "university_my_budget_training";
    case Type::Facilities:
        return "university_my_budget_facilities";
    case Type::Reputation:
        return "university_my_budget_reputation";
    default:
        return "university_my_budget_marketing";
    }
}

} // namespace xb::UniversityUi
