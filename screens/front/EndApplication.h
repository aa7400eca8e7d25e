#pragma once
// Ends the run, as closing the window would. The one place the screens reach
// past the engine for it: the director has no way to end the application.
void EndApplication();
