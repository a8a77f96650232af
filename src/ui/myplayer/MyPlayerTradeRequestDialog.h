#pragma once
// The franchise player's once-a-career trade request, run over the screen
// that asks (the career hub, when the player taps his trade button or comes
// back from a talk in which he asked the manager): the refusals, the
// manager's answer in a yes-or-no popup, then the league search under a
// modal wait and the trade. A confirmed request is spent even when no club
// takes him. When a trade moves the career the asking screen closes.
//
//   MyPlayerTradeRequestDialog::Create(*this)->Start();

#include "ui/framework/VelkornComponent.h"

#include <memory>
#include <vector>

namespace xb {

class AbstractPlayerScreen;
class BaseballPlayer;
class ConfirmPopup;
class MyPlayerTradeSearch;

class MyPlayerTradeRequestDialog : public VelkornComponent {
    Q_OBJECT

public:
    // Its layout made over the host's; null when it fails to build. It
    // belongs to the host and ends with it.
    static MyPlayerTradeRequestDialog* Create(AbstractPlayerScreen& host);

    void Start();
    bool IsSearching() const;

    QPointer<QQuickItem> AskForTradePopupItem;
    QPointer<QQuickItem> TradeSearchWait;
    ConfirmPopup* AskForTradePopup = nullptr;
    MyPlayerTradeSearch* Search = nullptr;

private:
    MyPlayerTradeRequestDialog(QQuickItem* root, AbstractPlayerScreen& host);
    void OnConfirmed();
    void OnCandidatesFound(const std::vector<std::shared_ptr<BaseballPlayer>>& candidates);

    AbstractPlayerScreen& host;
};

} // namespace xb
