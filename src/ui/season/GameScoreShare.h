#pragma once
// The system's share target for the texts of a finished game. On the desktop
// the text goes to the clipboard and a toast says so.

#include <string>

namespace xb {

class VelkornComponent;

class GameScoreShare {
public:
    static void ShareText(const VelkornComponent& from, const std::string& title, const std::string& text);
};

} // namespace xb
