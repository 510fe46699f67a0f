# The Statistics tab on the demo database at the window's default size: the owner's
# rounds, five of them unchecked, the tables and their bars recomputed over the rest.
drive tab 1
drive stats-click 1 3 4 7 10
shot "statistics-unchecked"
