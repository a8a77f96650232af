#pragma once
// Small helpers the farm screens share: widget setters and the farm team.

#include "baseball/BaseballMinorTeam.h"
#include "model/Logger.h"
#include "state/DataContainer.h"

#include <QQuickItem>
#include <QString>
#include <exception>
#include <memory>
#include <string>

namespace xb::FarmUi {

inline void SetText(QQuickItem* label, const std::string& text) {
    if (label) label->setProperty("text", QString::fromStdString(text));
}

inline void SetVisible(QQuickItem* item, bool visible) {
    if (item) item->setVisible(visible);
}

// The slot's farm team; none, logged, when the slot cannot give one.
inline std::shared_ptr<BaseballMinorTeam> LoadFarm() {
    try {
        return DataContainer::Instance().GetMinorTeam<BaseballMinorTeam>();
    } catch (const std::exception& e) {
        Logger::LogException(e);
        return nullptr;
    }
}

} // namespace xb::FarmUi
