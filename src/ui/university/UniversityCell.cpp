/*
 * Shows one university in the ranking: crest, numbered name in its colour, and its coach with a
 * label for how friendly he is. The row stores nothing of the university, so a change shows only
 * after another SetUniversity.
 */
#include "ui/university/UniversityCell.h"

#include "careers/UniversityEngine.h"
#include "model/UniversityData.h"
#include "ui/framework/ItemProperties.h"
#include "ui/university/UniversityUi.h"

namespace xb {

UniversityCell::UniversityCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(IconImage, "IconImage");
    BindWidget(IconSubImage, "IconSubImage", WidgetKind::Text);
    BindWidget(UniversityName, "UniversityName", WidgetKind::Text);
    BindWidget(UniversityCoachName, "UniversityCoachName", WidgetKind::Text);
}

std::string UniversityCell::GetLabelForCoachStatus(int friendship) const {
    return GetString(UniversityUi::CoachStatusKey(friendship));
}

void UniversityCell::SetUniversity(const UniversityData& university, int ranking) {
    auto& engine = UniversityEngine::GetInstance();
    const auto* metadata =
        engine.UniversityMetadatas ? engine.UniversityMetadatas->GetMetadataById(university.Id) : nullptr;
    // Without metadata there is neither crest nor name to build, so the cell keeps what it showed
    // before.
    if (!metadata) return;
    UniversityUi::ShowCrest(this, IconImage, IconSubImage, *metadata, &university);
    // The caller supplies the rank, counted from 1 within a league, so a 3 puts "3. " before the
    // name.
    SetText(UniversityName,
            std::to_string(ranking) + ". " + engine.GetUniversityName(*metadata, &university));
    // The layout reads it as white in dark mode.
    if (UniversityName)
        UniversityName->setProperty("universityColor", UniversityUi::Color(*metadata, &university));
    SetText(UniversityCoachName,
            GetString("university_coached_by",
                      {university.CoachName, GetLabelForCoachStatus(university.Friendship())}));
}

} // namespace xb
