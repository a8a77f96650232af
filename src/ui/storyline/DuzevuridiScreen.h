#pragma once
// The storyline's last challenge, a series of ten games against Duzevuridi:
// her opening words, the choice to take the series on, then its record with
// her comment on how it goes, and a new series after a lost one.

#include "ui/framework/AbstractPlayerScreen.h"

#include <array>
#include <memory>

namespace xb {

class BaseballNeverendingEngine;

class DuzevuridiScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr int FIRST_DIALOG_PAGE = 0;
    static constexpr int CHOICE_PAGE = 1;
    static constexpr int RECORD_PAGE = 2;
    static constexpr int SERIES_WON_ACHIEVEMENT = 54;

    explicit DuzevuridiScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_DUZEVURIDI"; }

    void UpdateUi();
    void OnContinueFirstDialogClick();
    void OnAcceptToPlayDuzevuridi();
    void OnRefuseToPlayDuzevuridi();
    void OnRetryDuzevuridiClick();
    void DisplayScreen(int index);
    void DisplayFirstDialog();
    void UpdateRecordUi();
    // The entry of the record comments for a series at that record, before a lost series is told apart.
    static int RecordMessageEntry(int wins, int losses);

    std::array<QPointer<QQuickItem>, 3> Pages;
    QPointer<QQuickItem> FirstDialogText;
    QPointer<QQuickItem> DuzevuridiRecord;
    QPointer<QQuickItem> AmbiantText;
    QPointer<QQuickItem> RetryButton;
    std::shared_ptr<PlayerProfile> player;
    std::shared_ptr<BaseballNeverendingEngine> neverendingEngine;
};

} // namespace xb
