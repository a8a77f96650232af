/*
 * Finds numbered buttons and labels by name and wires their clicks; a count of 3 looks for 0 to 2.
 */
#include "ui/prodigy/ProdigyActionButtons.h"

#include "ui/framework/ClickRelay.h"
#include "ui/framework/ObjectTreeUtils.h"

namespace xb {

void ProdigyActionButtons::Bind(QQuickItem* root, int count, std::vector<QPointer<QQuickItem>>& buttons,
                                std::vector<QPointer<QQuickItem>>& labels,
                                const std::function<void(int)>& onClick, QObject* owner) {
    // Presizing keeps index i tied to button i even when one is not found. The count must not be
    // negative, as the cast would make it huge.
    buttons.assign(static_cast<std::size_t>(count), nullptr);
    labels.assign(static_cast<std::size_t>(count), nullptr);
    for (int i = 0; i < count; ++i) {
        const auto place = static_cast<std::size_t>(i);
        buttons[place] = qobject_cast<QQuickItem*>(
            ObjectTreeUtils::FindDeepChild(root, QStringLiteral("ActionButton%1").arg(i)));
        labels[place] = qobject_cast<QQuickItem*>(
            ObjectTreeUtils::FindDeepChild(root, QStringLiteral("ActionButtonText%1").arg(i)));
        ClickRelay::Connect(
            buttons[place], [onClick, i] { onClick(i); }, owner);
    }
}

} // namespace xb
