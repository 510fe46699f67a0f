# The Handicap Record dialog from the Players menu: for the owner (the demo's most
# rounds) and for a player with few, then made larger (sourced by screenshots.sh).
drive tab 3
drive select-id 1
drive command 520
shot handicap-record-owner
drive escape
drive select-id 2
drive command 520
shot handicap-record-few-rounds
drive escape
