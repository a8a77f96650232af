#pragma once
// The sheet that moves bank money to one department: the amount is changed
// by the layout's steps, never below 0 nor above the bank or the largest
// transfer. Each showing answers once: the amount when validated, 0 when
// closed any other way.

#include "online/MpGuild.h"
#include "ui/framework/GameBottomSheet.h"

#include <QFuture>
#include <QPromise>
#include <memory>

namespace xb {

class MpGuildGiveMoneyDialog : public GameBottomSheet {
    Q_OBJECT

public:
    static constexpr int MAX_TRANSFER = 5000;

    explicit MpGuildGiveMoneyDialog(QQuickItem* root, QObject* parent = nullptr);
    ~MpGuildGiveMoneyDialog() override;

    QFuture<int> Show(const MpGuild& guild, int departmentIndex);
    using GameBottomSheet::Show;
    void OnChangeMoneyToGive(int bonus);
    void OnValidateClick();
    void Hide(bool animate) override;

    int MoneyToGive() const { return moneyToGive; }

    QPointer<QQuickItem> TitleLabel;
    QPointer<QQuickItem> BankLabel;
    QPointer<QQuickItem> AmountLabel;

private:
    void Answer(int amount);

    int bankMoney = 0;
    int moneyToGive = 0;
    std::unique_ptr<QPromise<int>> pending;
};

} // namespace xb
