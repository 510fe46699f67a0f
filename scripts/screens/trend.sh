# The score trend window over the Statistics tab: for the player the tab shows as the
# earlier pictures leave it, then for the first player by name, whose fewer rounds show
# their markers, with the last point marked by the End key (sourced by screenshots.sh).
drive tab 1
drive command 511
shot trend-window
drive choose-view 3007 0
drive key-class PinvaleTrend 35
shot trend-window-few-rounds
drive key-class PinvaleTrend 27
