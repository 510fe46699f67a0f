# The score trend window over the Statistics tab: for the demo data's first player with
# all his rounds checked, then for the first player by name, whose fewer rounds show
# their markers (sourced by screenshots.sh).
drive tab 1
drive command 511
shot trend-window
drive choose-view 3007 0
shot trend-window-few-rounds
drive escape-class PinvaleTrend
