# The Settle Up window for the first twelve rounds of the Rounds tab: each player's money
# over them and the payments that settle it (sourced by screenshots.sh).
drive tab 0
drive select-rows 12
drive command 513
shot settle-up
drive button "Settle Up" 2
drive listkey 36   # Home: one round selected again
