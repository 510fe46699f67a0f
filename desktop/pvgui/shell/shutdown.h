// The orderly end of the program, when the main window is destroyed or the Windows
// session ends.
#pragma once

// Runs once per main window: closes the database, unloads the extensions, destroys
// the splitter cursors, runs the window's own part (it stores its state and destroys
// the views), closes the help and posts quit.
void RunShutdown(void (*closeWindow)());
// Makes the routine run again for a newly created main window.
void ArmShutdown();
