#pragma once
// What a player would see wrong with the texts a window shows: two texts
// drawn over each other, a text cut short by its elision although it is on
// show, and a text whose colour reads below 4.5:1 against the pixels actually
// drawn behind it, and a stroke of a text's link colour that underlines none
// of its links. Texts hidden under an opaque surface drawn later, and the
// texts of disabled controls, are left out, as the eye leaves them out.

#include <QQuickWindow>
#include <string>
#include <vector>

namespace xb::test {

// One line per fault, naming the texts; empty when the window reads right.
std::vector<std::string> TextFaults(QQuickWindow& window);

} // namespace xb::test
