# The Statistics tab on the demo database: the owner's rounds, five of them unchecked,
# the tables and their bars recomputed over the rest. The window fills Wine's 1000x700
# desktop and the divider is dragged a few pixels left so both tables show whole; the
# window's place is given back afterwards.
stats_place=("$x" "$y" "$w" "$h")
x=0 y=0 w=1000 h=700
drive place "$x" "$y" "$w" "$h"
drive tab 1
drive stats-split -13
drive stats-click 1 3 4 7 10
shot "statistics-unchecked"
x=${stats_place[0]} y=${stats_place[1]} w=${stats_place[2]} h=${stats_place[3]}
drive place "$x" "$y" "$w" "$h"
