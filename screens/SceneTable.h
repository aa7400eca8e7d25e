#pragma once
// Fills the scene router's table with every screen of the game. Call once at
// start, before the first screen change.
void InstallSceneTable();
