/*
 * Lets the user step an amount between 0 and what the bank allows, and returns it through a
 * future. Show opens a promise, and validating, hiding, showing again or destroying the sheet
 * closes it through Answer, so a caller is not left waiting.
 */
#include "ui/online/road/MpGuildGiveMoneyDialog.h"

#include "ui/framework/ItemProperties.h"

#include <algorithm>

namespace xb {
namespace {

constexpr const char* DEPARTMENT_TITLES[] = {"mp_road_guild_park", "mp_road_guild_home",
                                             "mp_road_guild_away"};

} // namespace

MpGuildGiveMoneyDialog::MpGuildGiveMoneyDialog(QQuickItem* root, QObject* parent)
    : GameBottomSheet(root, parent) {
    BindWidget(TitleLabel, "GiveMoneyTitle", WidgetKind::Text);
    BindWidget(BankLabel, "GiveMoneyBank", WidgetKind::Text);
    BindWidget(AmountLabel, "GiveMoneyAmount", WidgetKind::Text);
    ConnectClick("GiveMoneyValidateButton", [this] { OnValidateClick(); });
    // The steps are the layout's: one button each.
    const QVariantList steps = root ? root->property("steps").toList() : QVariantList();
    // Button GiveMoneyStep0 applies steps[0], and so on; the step is copied into the handler
    // because the list is local.
    for (int i = 0; i < steps.size(); ++i) {
        const QByteArray name = "GiveMoneyStep" + QByteArray::number(i);
        ConnectClick(name.constData(), [this, step = steps[i].toInt()] { OnChangeMoneyToGive(step); });
    }
}

MpGuildGiveMoneyDialog::~MpGuildGiveMoneyDialog() {
    Answer(0);
}

QFuture<int> MpGuildGiveMoneyDialog::Show(const MpGuild& guild, int departmentIndex) {
    // An earlier showing that is still open is answered 0 before its promise is replaced.
    Answer(0);
    GameBottomSheet::Show();
    pending = std::make_unique<QPromise<int>>();
    pending->start();
    bankMoney = guild.MoneyNotUsed;
    moneyToGive = 0;
    if (departmentIndex >= 0 && departmentIndex < static_cast<int>(std::size(DEPARTMENT_TITLES)))
        SetText(TitleLabel, GetString(DEPARTMENT_TITLES[departmentIndex]));
    if (AmountLabel) AmountLabel->setProperty("value", 0);
    SetText(BankLabel, std::to_string(bankMoney));
    return pending->future();
}

void MpGuildGiveMoneyDialog::OnChangeMoneyToGive(int bonus) {
    // With 300 in the bank and 250 chosen, a step of 100 gives 300 and a step of -500 gives 0.
    moneyToGive = std::min({bankMoney, MAX_TRANSFER, std::max(0, moneyToGive + bonus)});
    if (AmountLabel) AmountLabel->setProperty("value", moneyToGive);
}

void MpGuildGiveMoneyDialog::OnValidateClick() {
    // Answered before hiding: a later Answer(0) finds nothing pending and cannot replace the
    // amount.
    Answer(moneyToGive);
    GameBottomSheet::Hide(true);
}

void MpGuildGiveMoneyDialog::Hide(bool animate) {
    Answer(0);
    GameBottomSheet::Hide(animate);
}

void MpGuildGiveMoneyDialog::Answer(int amount) {
    if (!pending) return;
    // Moved out first, so that code run by the finished future can call Show again without
    // touching this promise.
    auto promise = std::move(pending);
    promise->addResult(amount);
    promise->finish();
}

} // namespace xb
