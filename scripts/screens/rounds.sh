# The Rounds tab on the demo database: a round with a group selected in the list, its
# players, times and card in the panel below; then the card of the next round.
drive tab 0
drive listkey 36   # Home
drive listkey 40   # Down: the second round
shot "rounds-selected"
drive listkey 40
drive listkey 40
shot "rounds-selected-next"
drive listkey 36
