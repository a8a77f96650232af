#pragma once
// The bottom navigation bar of the main screens: each tab closes the current
// screen and opens its own at the same depth of the stack. The online tab
// carries a badge while the user, in a second season or later, has no online
// account yet.

#include "ui/framework/VelkornComponent.h"

#include <vector>

namespace xb {

class AbstractPlayerScreen;

class BottomView : public VelkornComponent {
    Q_OBJECT

public:
    static constexpr int TAB_COUNT = 5;

    // `root` holds "ButtonBackground<i>", "ButtonImage<i>" and "ButtonText<i>"
    // for the tabs i = 0..4 (next game, season, clubhouse, online, more),
    // "MpButton" and "MpChip"; the layout paints the tab at its `selectedIndex`
    // in its `selectedColor`.
    explicit BottomView(QQuickItem* root, QObject* parent = nullptr);

    // The owning screen calls it when it is entered.
    void InitScreenManager(::xb::ScreenManager* screenManager);

    void OnNextGameClick();
    void OnSeasonClick();
    void OnClubhouseClick();
    void OnMpClick();
    void OnMoreClick();

    QPointer<::xb::ScreenManager> ScreenManager;
    QPointer<AbstractPlayerScreen> ParentScreen;
    // One entry per tab, never resized: the widget bindings hold the entries.
    std::vector<QPointer<QQuickItem>> ButtonBackgrounds;
    std::vector<QPointer<QQuickItem>> ButtonImages;
    std::vector<QPointer<QQuickItem>> ButtonTexts;
    QPointer<QQuickItem> MpChip;
    QPointer<QQuickItem> MpButton;

private:
    void OpenTab(const char* route);
};

} // namespace xb
