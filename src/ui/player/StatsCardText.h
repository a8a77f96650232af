#pragma once
// Writing a stats card's figures: a figure left out (nullopt) keeps the
// label's text.

#include <QQuickItem>
#include <optional>
#include <string>

namespace xb {

class StatsCardText {
public:
    static void Set(QQuickItem* label, const std::optional<std::string>& text) {
        if (label && text) label->setProperty("text", QString::fromStdString(*text));
    }
};

} // namespace xb
