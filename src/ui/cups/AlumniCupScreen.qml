import QtQuick
import XB.Ui

// The alumni cup's pages are the world cup's under its own title.
WorldCupScreen {
    cupTitle: Translations.get("alumni_cup_title")
}
