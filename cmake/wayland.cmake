# The Wayland side: the overlay as a layer surface, speaking the protocols
# itself through libwayland-client and wayland-scanner (Debian:
# libwayland-dev, libwayland-bin, wayland-protocols); the layer shell's
# description is the project's own.
pkg_check_modules(WAYLAND_CLIENT IMPORTED_TARGET wayland-client wayland-cursor xkbcommon)
pkg_get_variable(WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
find_program(WAYLAND_SCANNER wayland-scanner)
if(NOT WAYLAND_CLIENT_FOUND OR NOT WAYLAND_SCANNER OR NOT WAYLAND_PROTOCOLS_DIR)
  message(FATAL_ERROR "Wayland: wayland-client, wayland-cursor, xkbcommon, wayland-scanner or "
                      "wayland-protocols missing (scripts/install-deps.sh installs them)")
endif()
enable_language(C)
set(PLENWICK_WAYLAND_GENERATED ${CMAKE_BINARY_DIR}/wayland-protocols)
file(MAKE_DIRECTORY ${PLENWICK_WAYLAND_GENERATED})
# Generates the client header and code of a protocol description `xml` as
# NAME-client-protocol.h and NAME-protocol.c in the generated folder, and
# appends both to the list `out`.
function(plenwick_wayland_protocol out name xml)
  set(header ${PLENWICK_WAYLAND_GENERATED}/${name}-client-protocol.h)
  set(code ${PLENWICK_WAYLAND_GENERATED}/${name}-protocol.c)
  add_custom_command(
    OUTPUT ${header} ${code}
    COMMAND ${WAYLAND_SCANNER} client-header ${xml} ${header}
    COMMAND ${WAYLAND_SCANNER} private-code ${xml} ${code}
    DEPENDS ${xml})
  set(${out} ${${out}} ${header} ${code} PARENT_SCOPE)
endfunction()

# xdg-shell for the popup the layer surface's get_popup names; xdg-output
# for each output's place in the compositor's layout.
set(wayland_protocol_sources)
plenwick_wayland_protocol(wayland_protocol_sources xdg-shell
                          ${WAYLAND_PROTOCOLS_DIR}/stable/xdg-shell/xdg-shell.xml)
plenwick_wayland_protocol(
  wayland_protocol_sources xdg-output-unstable-v1
  ${WAYLAND_PROTOCOLS_DIR}/unstable/xdg-output/xdg-output-unstable-v1.xml)
plenwick_wayland_protocol(wayland_protocol_sources viewporter
                          ${WAYLAND_PROTOCOLS_DIR}/stable/viewporter/viewporter.xml)
plenwick_wayland_protocol(
  wayland_protocol_sources wlr-layer-shell-unstable-v1
  ${CMAKE_SOURCE_DIR}/platform/wayland/protocols/wlr-layer-shell-unstable-v1.xml)
plenwick_wayland_protocol(
  wayland_protocol_sources wlr-screencopy-unstable-v1
  ${CMAKE_SOURCE_DIR}/platform/wayland/protocols/wlr-screencopy-unstable-v1.xml)
add_library(plenwick_wayland STATIC platform/wayland/wayland_layer.cpp
            platform/wayland/layer_outputs.cpp platform/wayland/layer_seat.cpp
            platform/wayland/layer_popups.cpp platform/wayland/layer_screen.cpp
            platform/wayland/output_place.cpp ${wayland_protocol_sources})
# The generated headers are the protocols' client side for whoever links it.
target_include_directories(plenwick_wayland PUBLIC ${CMAKE_SOURCE_DIR} ${PLENWICK_WAYLAND_GENERATED})
target_link_libraries(plenwick_wayland PUBLIC plenwick_present PkgConfig::WAYLAND_CLIENT)
