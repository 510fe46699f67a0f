# The Handicap Record dialog from the Players menu: for the owner (the demo's most
# rounds), printed on the default printer, and for a player with few (sourced by
# screenshots.sh).
drive tab 3
drive select-id 1
drive command 520
sleep 2
shot handicap-record-owner
drive click 1650
sleep 2
shot handicap-record-print-dialog
drive button Print 1
sleep 3
drive escape
drive select-id 2
drive command 520
sleep 2
shot handicap-record-few-rounds
drive escape
