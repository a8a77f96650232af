/*
 * Holds no state of its own: the static helpers work on the items, scout and team that the calling
 * page passes in. A page binds its stars once with BindStars and hands the same list to ShowStars
 * for each level it shows. PayForLevelUp is the one helper that changes the model, and it leaves
 * saving to its caller.
 */
#include "ui/franchise/ScoutSheets.h"

#include "careers/UniversityEngine.h"
#include "model/Scout.h"
#include "model/SportsTeam.h"
#include "state/VornEngine.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/UiTasks.h"
#include "ui/framework/VelkornComponent.h"

namespace xb {
namespace {

constexpr int BAR_DELAY_MS = 350;
constexpr int BAR_FILL_MS = 1500;
constexpr int MIN_NAME_LENGTH = 2;

// Empty both while the university list is not loaded and when no entry has the id; Subtitle then
// falls back to the age alone.
std::string UniversityNameOf(int universityId) {
    auto& universities = UniversityEngine::GetInstance();
    if (!universities.UniversityMetadatas) return {};
    for (const auto& metadata : universities.UniversityMetadatas->ListMetadatas)
        if (metadata.Id == universityId) return universities.GetUniversityName(metadata);
    return {};
}

} // namespace

std::string ScoutSheets::Subtitle(const VelkornComponent& screen, int age, int universityId) {
    const auto university = UniversityNameOf(universityId);
    if (university.empty()) return screen.GetString("minor_team_coach_subtitle", {age});
    return screen.GetString("draft_scouts_scout_subtitle", {age, university});
}

// The list has Scout::MAX_LEVEL entries even without a root or with stars missing, which are null,
// so an entry's place remains its star number.
std::vector<QPointer<QQuickItem>> ScoutSheets::BindStars(QQuickItem* root) {
    std::vector<QPointer<QQuickItem>> stars;
    for (int i = 0; i < Scout::MAX_LEVEL; ++i)
        stars.emplace_back(root ? qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(
                                      root, QStringLiteral("Star%1").arg(i)))
                                : nullptr);
    return stars;
}

// Level 3 shows stars 0, 1 and 2 and hides the rest.
void ScoutSheets::ShowStars(const std::vector<QPointer<QQuickItem>>& stars, int level) {
    for (std::size_t i = 0; i < stars.size(); ++i) SetVisible(stars[i], static_cast<int>(i) < level);
}

void ScoutSheets::ShowProgress(QObject* context, const ScoutStaffRules::Progress& progress,
                               QQuickItem* progressBar, QQuickItem* bar, QQuickItem* levelUpAvailable) {
    SetVisible(levelUpAvailable, progress.CanLevelUp);
    const bool showsBar = !progress.CanLevelUp && !progress.IsAtMaxLevel;
    SetVisible(progressBar, showsBar);
    if (!showsBar || !bar) return;
    // Starting from zero makes the bar fill from empty each time the page is shown.
    bar->setProperty("progress", 0.0);
    // The bar may be destroyed during the delay, so the callback tests a guarded pointer.
    QPointer<QQuickItem> target(bar);
    const double fraction = progress.Fraction;
    UiTasks::Delay(context, BAR_DELAY_MS, [target, fraction] {
        if (target)
            AnimationUtils::Tween(target, "progress", fraction, BAR_FILL_MS, QEasingCurve(QEasingCurve::OutCubic));
    });
}

bool ScoutSheets::PayForLevelUp(Scout& scout, SportsTeam& team, const ScoutingMetadata& metadata,
                                const std::string& source) {
    if (scout.HasReachedMaxLevel()) return false;
    // Read before LevelUp, because the price depends on the level the scout has now. A club with
    // exactly the price can pay.
    const int price = scout.GetNextTrainingLevelPrice(metadata);
    if (team.TrainingPoints() < price) return false;
    scout.LevelUp();
    VornEngine::AddTrainingPoints(team, -price, source);
    return true;
}

std::string ScoutSheets::TrimmedField(QQuickItem* field) {
    return field ? field->property("text").toString().trimmed().toStdString() : std::string();
}

std::optional<std::string> ScoutSheets::ValidName(QQuickItem* field) {
    // The length is counted after trimming, so a name of spaces is refused.
    const QString name = field ? field->property("text").toString().trimmed() : QString();
    if (name.size() < MIN_NAME_LENGTH) return std::nullopt;
    return name.toStdString();
}

} // namespace xb
