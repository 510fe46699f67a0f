# The Players tab and the player editor on its first row, also after "From Rounds"
# (sourced by screenshots.sh).
drive tab 3
shot players-tab
drive command 114
shot players-editor
drive choose 1099 1
drive click 1610
shot players-editor-from-rounds
drive escape
drive command 113
shot players-editor-new
drive escape
