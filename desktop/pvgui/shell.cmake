# The application shell: start-up, main window, tabs and views, menus and bars, file
# and course commands (all in pvgui_win32), and the executable pinvale.exe.
set(PV_SUPPORT_EMAIL "support@pinvale.example" CACHE STRING
    "Support address named when a new database cannot be created")

target_sources(pvgui_win32 PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/app_state.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/center_window.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/course_import.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/courses_view.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/extension_hooks.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/fault_guard.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/file_commands.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/file_dialog.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/handheld_install.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/help.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/list_pane.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/main_window.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/main_window_split.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/menus.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/message_box.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/pending_commands.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/player_editor.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/players_view.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/record_list.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/res_text.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/rounds_view.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/shutdown.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/splitter.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/startup.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/status_bar.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tab_view.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/toolbar.cpp
)
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/startup.cpp PROPERTIES
  COMPILE_DEFINITIONS "PV_SUPPORT_EMAIL=\"${PV_SUPPORT_EMAIL}\"")

# Resources: ANSI texts (code page 1252), art drawn by resources/draw_art.py.
enable_language(RC)
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -c1252")
set(pv_shell_resources ${CMAKE_CURRENT_SOURCE_DIR}/resources/pinvale.rc)
file(GLOB pv_shell_art ${CMAKE_CURRENT_SOURCE_DIR}/resources/art/*)
set_source_files_properties(${pv_shell_resources} PROPERTIES OBJECT_DEPENDS
  "${pv_shell_art};${CMAKE_CURRENT_SOURCE_DIR}/resources/pinvale.manifest;${CMAKE_CURRENT_SOURCE_DIR}/resources/resource.h")
set_property(SOURCE ${pv_shell_resources} APPEND PROPERTY OBJECT_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/resources/statistics.rc ${CMAKE_CURRENT_SOURCE_DIR}/resources/statistics_ids.h)

# The resources as a library of their own, so the Windows suites can link them too.
add_library(pvgui_resources OBJECT ${pv_shell_resources})
target_include_directories(pvgui_resources PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/resources)

add_executable(pinvale WIN32 ${CMAKE_CURRENT_SOURCE_DIR}/winmain.cpp
               $<TARGET_OBJECTS:pvgui_resources>)
target_link_libraries(pinvale PRIVATE pvgui_win32)
set_target_properties(pinvale PROPERTIES OUTPUT_NAME pinvale
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set_property(SOURCE ${pv_shell_resources} APPEND PROPERTY OBJECT_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/resources/players.rc ${CMAKE_CURRENT_SOURCE_DIR}/resources/players_ids.h)
set_property(SOURCE ${pv_shell_resources} APPEND PROPERTY OBJECT_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/resources/trend.rc ${CMAKE_CURRENT_SOURCE_DIR}/resources/trend_ids.h)
