# The Handicap Record dialog from the Players menu: for the owner (the demo's most
# rounds) and for a player with few (sourced by screenshots.sh).
drive tab 3
drive select-id 1
drive command 520
sleep 2
shot handicap-record-owner
drive escape
drive select-id 2
drive command 520
sleep 2
shot handicap-record-few-rounds
drive escape
