# pinvale-setup-<version>.exe, made by NSIS's makensis from pinvale.nsi, with the
# program, its library, the shipped extension, the help file and the licence.
find_program(PV_MAKENSIS makensis REQUIRED)
file(STRINGS ${CMAKE_SOURCE_DIR}/desktop/pvgui/resources/pinvale.rc pv_version_line
     REGEX "VALUE \"FileVersion\"")
string(REGEX REPLACE ".*\"FileVersion\", \"([0-9.]+)\".*" "\\1" PV_VERSION "${pv_version_line}")
set(PV_SETUP ${CMAKE_BINARY_DIR}/pinvale-setup-${PV_VERSION}.exe)
add_custom_command(
  OUTPUT ${PV_SETUP}
  COMMAND ${PV_MAKENSIS} -V2 -DVERSION=${PV_VERSION} -DBINDIR=${CMAKE_BINARY_DIR}/bin
          -DLICENSE=${CMAKE_SOURCE_DIR}/license.txt -DOUTFILE=${PV_SETUP}
          ${CMAKE_CURRENT_LIST_DIR}/pinvale.nsi
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/pinvale.nsi ${CMAKE_SOURCE_DIR}/license.txt
          pinvale pvdata pvcsv pinvale_help
  COMMENT "Making pinvale-setup-${PV_VERSION}.exe")
add_custom_target(pinvale_setup ALL DEPENDS ${PV_SETUP})
