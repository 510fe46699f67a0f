# The score trend window over the Statistics tab, for the demo data's first player with
# all his rounds checked (sourced by screenshots.sh).
drive tab 1
drive command 511
shot trend-window
drive escape-class PinvaleTrend
