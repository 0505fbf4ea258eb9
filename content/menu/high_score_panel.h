#pragma once
// The high-score panel's body: the ten best runs of the score board, each with its place, rider
// and date, best first.
namespace hp::content::menu {

struct MainMenuParts;

void buildHighScorePanel(MainMenuParts& parts);

}  // namespace hp::content::menu
