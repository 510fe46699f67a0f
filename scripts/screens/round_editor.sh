# The round editor and the scores editor on the selected round of the Rounds tab (its
# Edit command), then both closed with Cancel.
drive tab 0
drive command 114
shot "dialog-round-editor"
drive button Round 3
sleep 2  # its grid of hole boxes takes a while to paint under Wine
shot "dialog-scores-editor"
drive button "Pinvale Player Scores" 2
drive button Round 2
