// The orderly end of the program, when the main window is destroyed or the Windows
// session ends.
#pragma once

// Runs once per main window: closes the database, unloads the extensions, destroys
// the splitter cursors, stores the window state, destroys the views and posts quit.
void RunShutdown();
// Makes the routine run again for a newly created main window.
void ArmShutdown();
