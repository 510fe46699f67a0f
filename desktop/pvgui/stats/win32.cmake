# The Windows side of the statistics: the view, the printed report and the page.
target_sources(pvgui_win32 PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/stats/stats_page.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/stats/stats_columns.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/stats/stats_layout.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/stats/stats_rounds_list.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/stats/stats_tables.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/stats/stats_view.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/stats/stats_report.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/stats/trend_draw.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/stats/trend_window.cpp
)
