# The Players tab and the player editor on its first row (sourced by screenshots.sh).
drive tab 3
shot players-tab
drive command 114
shot players-editor
drive escape
drive command 113
shot players-editor-new
drive escape
