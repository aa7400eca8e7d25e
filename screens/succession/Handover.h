#pragma once
// The handover itself, shared by the check screen and its tests: the head
// goes to the ancestor list with his generation's totals and the son becomes
// the new head.
class GameData;
class Human;

namespace succession {

// The son may take over: a candidate in the family as it stands. Only
// pointers are compared until he is found, so a stale one is never read.
bool IsHeir(GameData* game, Human* son);

// False (and nothing changes) when the son is no longer a candidate in the
// family: a stale screen, or a handover already done, hands over nothing.
// Rivals who are no longer candidates drop out of the brother list first.
bool HandOver(GameData* game, Human* son);

// The first rival still waiting for his trial: the charge screen for him, or
// the main screen when none is left.
void NextRival(GameData* game);

}  // namespace succession
