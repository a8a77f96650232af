#pragma once
// What the university screens share: the coach's status by friendship, the
// crest (the university colour with its initials, or the user's logo), and
// the word of the budget line a policy or a facility feeds.

#include "model/MyUniversityBuilding.h"
#include "model/MyUniversityPolicy.h"

#include <QColor>
#include <string>

class QObject;
class QQuickItem;

namespace xb {

class UniversityData;
struct UniversityMetadata;

namespace UniversityUi {

// The key of the coach's status for a friendship of 0..5.
std::string CoachStatusKey(int friendship);
// The university's colour: the user's when set, else the catalogue's.
QColor Color(const UniversityMetadata& metadata, const UniversityData* university);
// Tints the crest and writes the initials on it; with a logo address that
// passes the picture check, the picture is loaded into the crest, which then
// turns white and loses its initials, whether the picture came or not.
void ShowCrest(QObject* caller, QQuickItem* icon, QQuickItem* subIcon, const UniversityMetadata& metadata,
               const UniversityData* university);
// "MR" for "Marlow Ridge University": the first letters of the first two words.
std::string Initials(const std::string& name);
// The key of the budget line the policy feeds; none for a coach firing.
std::string LineKey(MyUniversityPolicy::PolicyType type);
std::string LineKey(MyUniversityBuilding::BonusType type);

} // namespace UniversityUi
} // namespace xb
