# The help file pinvale.chm, compiled from the pages of this folder with Free Pascal's
# chmcmd and placed beside pinvale.exe.
find_program(PV_CHMCMD chmcmd REQUIRED)
file(GLOB pv_help_sources ${CMAKE_CURRENT_LIST_DIR}/*.htm ${CMAKE_CURRENT_LIST_DIR}/*.css
     ${CMAKE_CURRENT_LIST_DIR}/*.hhc ${CMAKE_CURRENT_LIST_DIR}/*.hhk
     ${CMAKE_CURRENT_LIST_DIR}/pinvale.hhp)
set(pv_help_work ${CMAKE_BINARY_DIR}/help)
file(MAKE_DIRECTORY ${pv_help_work})
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/bin/pinvale.chm
  COMMAND ${CMAKE_COMMAND} -E copy ${pv_help_sources} ${pv_help_work}
  COMMAND ${PV_CHMCMD} pinvale.hhp >chmcmd.log
  COMMAND ${CMAKE_COMMAND} -E copy pinvale.chm ${CMAKE_BINARY_DIR}/bin/pinvale.chm
  WORKING_DIRECTORY ${pv_help_work}
  DEPENDS ${pv_help_sources}
  COMMENT "Compiling the help file")
add_custom_target(pinvale_help ALL DEPENDS ${CMAKE_BINARY_DIR}/bin/pinvale.chm)
add_dependencies(pinvale pinvale_help)
