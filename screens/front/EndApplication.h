#pragma once
// Ends the run, as closing the window would: the platform stops after the
// current frame.
void EndApplication();
