/*
 * Lists the ranked universities as rows under league headers and opens a university's page on a
 * tap. Each visit empties Content and builds it again from the engine's ranked list, so no row is
 * ever updated in place. Only the university's id is passed on to the page.
 */
#include "ui/university/UniversitiesListScreen.h"

#include "careers/UniversityEngine.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/university/UniversityCell.h"

#include <QQmlComponent>

namespace xb {

UniversitiesListScreen::UniversitiesListScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(Content, "Content");
    if (root) {
        RowTemplate = root->property("rowTemplate").value<QQmlComponent*>();
        HeaderTemplate = root->property("headerTemplate").value<QQmlComponent*>();
    }
}

void UniversitiesListScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    // The base setup is skipped on the way back, but the list is rebuilt in both cases.
    if (!fromBack) AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // A university page may have renamed or befriended one.
    UpdateUi();
}

void UniversitiesListScreen::UpdateUi() {
    if (!Content) return;
    ObjectTreeUtils::DeleteChildItems(Content);
    AddHeader("university_first_league");
    int counter = 1;
    bool inSecondLeague = false;
    for (const auto& university : UniversityEngine::GetInstance().GetRankedListUniversities()) {
        if (!university) continue;
        // Relies on the engine giving the whole first league before the second. The flag lets the
        // second header appear once, and numbering restarts there: three and two universities are
        // numbered 1, 2, 3, 1, 2. Without a second league its header is not added.
        if (!inSecondLeague && !university->IsInFirstLeague) {
            inSecondLeague = true;
            AddHeader("university_second_league");
            counter = 1;
        }
        AddUniversityCell(university, counter++);
    }
}

void UniversitiesListScreen::AddHeader(const std::string& key) {
    QQuickItem* header = InstantiateTemplate(HeaderTemplate, Content, true);
    SetText(header, GetString(key));
}

void UniversitiesListScreen::AddUniversityCell(const std::shared_ptr<UniversityData>& university,
                                               int ranking) {
    QQuickItem* row = InstantiateTemplate(RowTemplate, Content, true);
    if (!row) return;
    row->setObjectName(QStringLiteral("UniversityRow%1").arg(university->Id));
    auto* cell = new UniversityCell(row, row);
    cell->SetUniversity(*university, ranking);
    // The handler keeps a shared pointer, so the university outlives a change of the engine's list
    // while the row exists.
    ClickRelay::Connect(
        ObjectTreeUtils::FindDeepChild(row, QStringLiteral("UniversityButton")),
        [this, university] { OnUniversityClick(*university); }, row);
}

void UniversitiesListScreen::OnUniversityClick(const UniversityData& university) {
    // The row's tap area plays the click.
    NavigateToScreen("Clubhouse/University", std::make_shared<UniversityArgs>(university.Id));
}

} // namespace xb
