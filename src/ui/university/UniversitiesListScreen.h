#pragma once
// The yearly ranking of the draft universities: the first league, then the
// second, each ranked from 1. A row opens the university's page.

#include "ui/framework/AbstractPlayerScreen.h"

class QQmlComponent;

namespace xb {

class UniversityData;

class UniversitiesListScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit UniversitiesListScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_UNIVERSITIES_LIST"; }

    void UpdateUi();
    void AddUniversityCell(const std::shared_ptr<UniversityData>& university, int ranking);
    void OnUniversityClick(const UniversityData& university);

    QPointer<QQuickItem> Content;
    QPointer<QQmlComponent> RowTemplate;
    QPointer<QQmlComponent> HeaderTemplate;

private:
    void AddHeader(const std::string& key);
};

} // namespace xb
