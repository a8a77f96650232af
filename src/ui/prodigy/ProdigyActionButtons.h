#pragma once
// The answer buttons of the prodigy's dialogs: "ActionButton0".. with their
// labels "ActionButtonText0".., found below a dialog's root.

#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <vector>

namespace xb {

struct ProdigyActionButtons {
    // `count` buttons and labels; a click on button i runs `onClick(i)` while `owner` lives.
    static void Bind(QQuickItem* root, int count, std::vector<QPointer<QQuickItem>>& buttons,
                     std::vector<QPointer<QQuickItem>>& labels, const std::function<void(int)>& onClick,
                     QObject* owner);
};

} // namespace xb
