/*
 * Declares a screen that works from state kept between calls: the university's own data, its
 * catalogue metadata and its entry as a university.
 */
#pragma once
// The facilities the own university has built, in the order they were built.

#include "ui/framework/AbstractPlayerScreen.h"

class QQmlComponent;

namespace xb {

class MyUniversityData;
class UniversityData;
struct UniversityMetadata;

class MyUniversityBuildingsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr int CLOSE_DELAY_MS = 16;

    explicit MyUniversityBuildingsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MY_UNIVERSITY_BUILDINGS"; }

    void UpdateUi();
    void AddBuildingCell(const std::string& id);

    // QPointer turns null when the item is destroyed, so test these before use.
    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> EmptyView;
    QPointer<QQmlComponent> BuildingCellTemplate;

private:
    std::shared_ptr<MyUniversityData> myUniversityData;
    // Not owned here, unlike its two shared neighbours, and null until assigned.
    const UniversityMetadata* metadata = nullptr;
    std::shared_ptr<UniversityData> university;
};

} // namespace xb
