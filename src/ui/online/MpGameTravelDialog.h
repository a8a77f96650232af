#pragma once
// The sheet between a server game's result and its score: the opponent, who
// is always the visitor since the server plays the user at home, and the
// ballpark, held on screen for a fixed time. The caller hides it when the
// wait is over and opens the score.

#include "online/MpGameScore.h"
#include "ui/framework/GameBottomSheet.h"

#include <functional>
#include <string>

namespace xb {

class MpGameTravelDialog : public GameBottomSheet {
    Q_OBJECT

public:
    static constexpr int TRAVEL_TIME_MS = 2500;

    explicit MpGameTravelDialog(QQuickItem* root, QObject* parent = nullptr);

    // Shows the sheet; `done` runs TRAVEL_TIME_MS later unless the sheet is
    // shown again first or its screen closes.
    void Show(const std::string& title, const MpGameScore& score, std::function<void()> done);
    using GameBottomSheet::Show;

    QPointer<QQuickItem> TeamLogo;
    QPointer<QQuickItem> Title;
    QPointer<QQuickItem> TravelMessage;

private:
    int showCount_ = 0;
};

} // namespace xb
