#pragma once
// Settings that could not be written (full disk, read-only folder, a folder
// where the file should be) are told once, on whichever screen the player
// reaches next: the title, or the slot screen or file list the settings
// screen opened.
namespace engine {
class Node;
}

// Shows the notice over `screen` when a failed settings write is still untold.
void TellSettingsNotSaved(engine::Node* screen);
