#pragma once
// The save's trade history, newest first: both crests, what each club gave
// and a line of the press. Built once on entry.

#include "model/TransactionHistory.h"
#include "text/PersonaFlavorData.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>
#include <vector>

namespace xb {

class TransactionsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit TransactionsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_TRANSACTIONS"; }

    // A row of the list was made or moved: it shows the transaction now at `index`.
    Q_INVOKABLE void BindRow(QQuickItem* row, int index);

    // The rows' transactions, newest first.
    const std::vector<std::shared_ptr<TransactionHistory>>& Transactions() const { return listTransactions; }

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> EmptyView;
    std::shared_ptr<const ::xb::PersonaFlavorData> PersonaFlavorData;

private:
    void UpdateUi();

    std::vector<std::shared_ptr<TransactionHistory>> listTransactions;
};

} // namespace xb
