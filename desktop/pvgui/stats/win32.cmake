# The Windows side of the statistics: the view, the printed report and the page.
target_sources(pvgui_win32 PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/stats_report.cpp
)
