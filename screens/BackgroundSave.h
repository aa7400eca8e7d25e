#pragma once
// What the game saves when the app leaves the screen: a phone may end an app
// in the background without a word, so the running game is written then,
// wherever the player is, unless it is in the middle of something.
namespace screens {

// Writes the running game's slot when it changed since the last save. Not
// while a new family is still being set up (no head yet) nor during a year
// end (the family is between two years; the main screen saves it after).
void SaveBeforeBackground();

}  // namespace screens
