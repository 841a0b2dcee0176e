# The Wayland end-to-end test: the overlay through XWayland under a headless
# sway, with a small Wayland client as the window beneath and as the seat's
# pointer. Built only where the Wayland client library and its scanner are.
find_package(PkgConfig REQUIRED)
pkg_check_modules(WAYLAND_CLIENT IMPORTED_TARGET wayland-client)
pkg_get_variable(WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
find_program(WAYLAND_SCANNER wayland-scanner)
if(NOT WAYLAND_CLIENT_FOUND OR NOT WAYLAND_SCANNER OR NOT WAYLAND_PROTOCOLS_DIR)
  message(STATUS "Wayland test client: wayland-client, wayland-scanner or wayland-protocols missing")
  return()
endif()

enable_language(C)
set(generated ${CMAKE_CURRENT_BINARY_DIR}/wayland)
file(MAKE_DIRECTORY ${generated})
set(protocol_sources)
foreach(pair "xdg-shell|${WAYLAND_PROTOCOLS_DIR}/stable/xdg-shell/xdg-shell.xml"
             "virtual-pointer|${CMAKE_CURRENT_LIST_DIR}/virtual-pointer.xml")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 xml)
  add_custom_command(
    OUTPUT ${generated}/${name}-client-protocol.h ${generated}/${name}-protocol.c
    COMMAND ${WAYLAND_SCANNER} client-header ${xml} ${generated}/${name}-client-protocol.h
    COMMAND ${WAYLAND_SCANNER} private-code ${xml} ${generated}/${name}-protocol.c
    DEPENDS ${xml})
  list(APPEND protocol_sources ${generated}/${name}-client-protocol.h ${generated}/${name}-protocol.c)
endforeach()

add_executable(wayland_probe ${CMAKE_CURRENT_LIST_DIR}/wayland_probe.cpp ${protocol_sources})
target_include_directories(wayland_probe PRIVATE ${generated})
target_link_libraries(wayland_probe PRIVATE PkgConfig::WAYLAND_CLIENT)

# The overlay's layer surface on its own: its picture where it asks to be,
# see-through inside, the band taking the pointer.
if(TARGET plenwick_wayland)
  add_executable(layer_show ${CMAKE_CURRENT_LIST_DIR}/layer_show.cpp)
  target_link_libraries(layer_show PRIVATE plenwick_wayland plenwick_headless)
  add_test(NAME E2E.Wayland.Layer
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/layer_e2e.sh ${CMAKE_BINARY_DIR} $<TARGET_FILE:wayland_probe>
            $<TARGET_FILE:layer_show>)
  set_tests_properties(E2E.Wayland.Layer PROPERTIES TIMEOUT 120 RESOURCE_LOCK x_server)
endif()

add_test(NAME E2E.Wayland.Sway
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/sway_e2e.sh ${CMAKE_BINARY_DIR} $<TARGET_FILE:wayland_probe>)
set_tests_properties(E2E.Wayland.Sway PROPERTIES TIMEOUT 240 RESOURCE_LOCK x_server)
