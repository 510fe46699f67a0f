# The About box with its module list and licence, both pages of the Options sheet, and
# the Rounds menu with the CSV export command of the extension beside the program.
cp "$areas/../../license.txt" "$data/license.txt"
drive command 108; sleep 1; shot "dialog-about"; drive escape
drive command 133; sleep 1; shot "dialog-options-synchronization"
drive page 1; sleep 1; shot "dialog-options-desktop"; drive escape
drive tab 0
drive menu r; shot "menu-rounds-extensions"; drive escape
