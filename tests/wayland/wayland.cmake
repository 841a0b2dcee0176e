# The Wayland end-to-end tests under a headless sway, with a small Wayland
# client as the window beneath and as the seat's pointer: the overlay
# through XWayland, and its layer surface on its own. Built where the
# program's Wayland side is (cmake/wayland.cmake), whose protocol
# generation and xdg-shell code the client shares.
if(NOT TARGET plenwick_wayland)
  message(STATUS "Wayland tests: the program's Wayland side is not built")
  return()
endif()

set(probe_protocol_sources)
plenwick_wayland_protocol(probe_protocol_sources virtual-pointer
                          ${CMAKE_CURRENT_LIST_DIR}/virtual-pointer.xml)
plenwick_wayland_protocol(probe_protocol_sources virtual-keyboard
                          ${CMAKE_CURRENT_LIST_DIR}/virtual-keyboard.xml)
add_executable(wayland_probe ${CMAKE_CURRENT_LIST_DIR}/wayland_probe.cpp ${probe_protocol_sources})
target_link_libraries(wayland_probe PRIVATE plenwick_wayland)

# The overlay's layer surface on its own: its picture where it asks to be,
# see-through inside, the band taking the pointer.
add_executable(layer_show ${CMAKE_CURRENT_LIST_DIR}/layer_show.cpp)
target_link_libraries(layer_show PRIVATE plenwick_wayland plenwick_headless)
add_test(NAME E2E.Wayland.Layer
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/layer_e2e.sh ${CMAKE_BINARY_DIR} $<TARGET_FILE:wayland_probe>
          $<TARGET_FILE:layer_show>)
set_tests_properties(E2E.Wayland.Layer PROPERTIES TIMEOUT 120 RESOURCE_LOCK x_server)

add_test(NAME E2E.Wayland.Sway
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/sway_e2e.sh ${CMAKE_BINARY_DIR} $<TARGET_FILE:wayland_probe>)
set_tests_properties(E2E.Wayland.Sway PROPERTIES TIMEOUT 240 RESOURCE_LOCK x_server)

# The overlay on its own layer surface, driven as a user would.
add_test(NAME E2E.Wayland.Overlay
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/overlay_layer_e2e.sh ${CMAKE_BINARY_DIR}
          $<TARGET_FILE:wayland_probe>)
set_tests_properties(E2E.Wayland.Overlay PROPERTIES TIMEOUT 240 RESOURCE_LOCK x_server)

# The overlay's layer surface on scaled outputs: exact to the device pixel.
add_test(NAME E2E.Wayland.Scale
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/overlay_scale_e2e.sh ${CMAKE_BINARY_DIR}
          $<TARGET_FILE:wayland_probe>)
set_tests_properties(E2E.Wayland.Scale PROPERTIES TIMEOUT 180 RESOURCE_LOCK x_server)

# The keys through the desktop portal, against a stand-in on a private bus.
find_package(Qt6 COMPONENTS Core DBus QUIET)
if(Qt6DBus_FOUND)
  add_executable(portal_standin ${CMAKE_CURRENT_LIST_DIR}/portal_standin.cpp)
  target_link_libraries(portal_standin PRIVATE Qt6::Core Qt6::DBus)
  add_test(NAME E2E.Wayland.Portal
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/portal_e2e.sh ${CMAKE_BINARY_DIR}
            $<TARGET_FILE:wayland_probe> $<TARGET_FILE:portal_standin>)
  set_tests_properties(E2E.Wayland.Portal PROPERTIES TIMEOUT 180 RESOURCE_LOCK x_server)
endif()

# KWin's virtual backend at scale 1.5: the buffer and viewport sizes, and a
# picture of the screen through KWin's screenshot interface.
find_package(Qt6 COMPONENTS Gui DBus QUIET)
add_executable(kwin_capture ${CMAKE_CURRENT_LIST_DIR}/kwin_capture.cpp)
target_link_libraries(kwin_capture PRIVATE Qt6::Gui Qt6::DBus)
add_test(NAME E2E.Wayland.KWin COMMAND ${CMAKE_CURRENT_LIST_DIR}/kwin_e2e.sh ${CMAKE_BINARY_DIR}
                                       $<TARGET_FILE:kwin_capture>)
set_tests_properties(E2E.Wayland.KWin PROPERTIES TIMEOUT 120 RESOURCE_LOCK x_server)
