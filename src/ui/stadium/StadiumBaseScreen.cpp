/*
 * Holds what the stadium screens share. Navigation looks up the stadium of the coach's team and
 * the engine's stadium data for derived screens to use. The other methods save the stadiums, turn
 * souvenir enums into text, report refusals and spending, and animate tabs and lists. A missing
 * container, stadium, analytics sender or item is tolerated.
 */
#include "ui/stadium/StadiumBaseScreen.h"

#include "stadium/StadiumEngine.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/UiTasks.h"

namespace xb {

void StadiumBaseScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    StadiumEngine& engine = StadiumEngine::GetInstance();
    // Looked up again on each navigation, a return included. It is null without a team or a
    // container, so code that uses it has to check.
    stadium = coachTeam && engine.StadiumContainer
                  ? engine.StadiumContainer->GetStadiumByTeamId(coachTeam->Id)
                  : nullptr;
    stadiumData = engine.StadiumData;
}

void StadiumBaseScreen::SaveListStadiums() {
    if (const auto& store = StadiumEngine::GetInstance().StadiumContainer) store->SaveListStadiums();
}

std::string StadiumBaseScreen::GetSouvenirMonumentType(StadiumSouvenir::SouvenirMonumentType type) const {
    static constexpr const char* KEYS[] = {"souvenirs_type_statue", "souvenirs_type_plaque",
                                           "souvenirs_type_memorabilia", "souvenirs_type_expo",
                                           "souvenirs_type_banner"};
    const int index = static_cast<int>(type);
    // KEYS follows the enum's numbers. Values 1 to 4 pick their own entry, so 3 gives
    // souvenirs_type_expo, while 0 and anything out of range give the first.
    return GetString(KEYS[index >= 1 && index <= 4 ? index : 0]);
}

std::string StadiumBaseScreen::GetSouvenirSectionLabel(StadiumSouvenir::SouvenirSection section) const {
    static constexpr const char* KEYS[] = {"souvenir_section_outdoor", "souvenir_section_main_entrance",
                                           "souvenir_section_left_field", "souvenir_section_center_field",
                                           "souvenir_section_right_field"};
    const int index = static_cast<int>(section);
    // Same rule as for the monument types: 2 gives the left field, while 7 or -1 falls back to
    // outdoor.
    return GetString(KEYS[index >= 1 && index <= 4 ? index : 0]);
}

void StadiumBaseScreen::ToastRefusal(const std::string& key) const {
    // This message alone is given the stadium's name, or an empty text when there is no stadium.
    if (key == "stadium_error_game_progress")
        Toast(GetString(key, stadium ? stadium->Name : std::string()));
    else
        ToastWithTranslation(key);
}

void StadiumBaseScreen::ReportMoneySpent(double money) const {
    // A float holds whole numbers exactly up to 16,777,216; larger sums may reach the analytics
    // rounded.
    if (const auto& analytics = DataContainer::Instance().AnalyticsSender)
        analytics->OnStadiumMoneySpent(static_cast<float>(money));
}

void StadiumBaseScreen::UpdateTabSelectors(const std::vector<QPointer<QQuickItem>>& selectors,
                                           const std::vector<QPointer<QQuickItem>>& labels,
                                           int selectedIndex) {
    // Labels and selectors are walked separately, so the two lists may differ in length. An index
    // outside them, such as -1, leaves no tab selected.
    for (std::size_t tab = 0; tab < labels.size(); ++tab)
        if (labels[tab]) labels[tab]->setProperty("selected", static_cast<int>(tab) == selectedIndex);
    for (std::size_t tab = 0; tab < selectors.size(); ++tab) {
        QQuickItem* selector = selectors[tab];
        if (!selector) continue;
        const bool isSelected = static_cast<int>(tab) == selectedIndex;
        // Read before setVisible changes it: a selector that was already showing must not fade in
        // again.
        const bool wasShown = selector->isVisible();
        selector->setVisible(isSelected);
        if (isSelected && !wasShown) {
            selector->setOpacity(0);
            AnimationUtils::Tween(selector, "opacity", 1.0, AnimationUtils::LONG_ANIMATION_TIME_MS,
                                  AnimationUtils::GetShowEase());
        }
    }
}

void StadiumBaseScreen::FadeListIn(QQuickItem* list) {
    if (!list) return;
    static constexpr int DELAY_MS = 100;
    static constexpr int FADE_MS = 300;
    list->setOpacity(0.3);
    // The list may be destroyed during the 100 ms wait; the QPointer is then null and the fade is
    // skipped. Otherwise the list is back at full opacity about 400 ms after the call.
    QPointer<QQuickItem> target(list);
    UiTasks::Delay(list, DELAY_MS, [target] {
        if (target) AnimationUtils::Tween(target, "opacity", 1.0, FADE_MS, AnimationUtils::GetShowEase());
    });
}

void StadiumBaseScreen::SetInteractable(QQuickItem* item, bool interactable) {
    if (item) item->setProperty("enabled", interactable);
}

} // namespace xb
