# The Linux build: the software raster (GDI's pixel rules, FreeType text,
# PNG output), the headless host, plenwick-render and the Qt front end.
find_package(PkgConfig REQUIRED)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
find_package(PNG REQUIRED)
file(GLOB PLENWICK_RASTER_SOURCES CONFIGURE_DEPENDS platform/raster/*.cpp)
add_library(plenwick_raster STATIC ${PLENWICK_RASTER_SOURCES})
target_link_libraries(plenwick_raster PUBLIC plenwick_core PkgConfig::FREETYPE PkgConfig::FONTCONFIG PNG::PNG)

file(GLOB PLENWICK_HEADLESS_SOURCES CONFIGURE_DEPENDS platform/headless/*.cpp)
add_library(plenwick_headless STATIC ${PLENWICK_HEADLESS_SOURCES})
target_link_libraries(plenwick_headless PUBLIC plenwick_raster)

# plenwick-render: paints a settings file to a PNG.
add_executable(plenwick-render tools/plenwick_render.cpp)
target_link_libraries(plenwick-render PRIVATE plenwick_raster)

# plenwick: the Linux front end (Qt 6 Widgets on X11).
find_package(Qt6 COMPONENTS Widgets Gui Network DBus QUIET)
find_package(X11)
if(Qt6_FOUND AND X11_FOUND AND X11_Xext_FOUND AND NOT PLENWICK_FUZZ)
  # What every presenter needs: masks of the painted pixels and their runs.
  add_library(plenwick_present STATIC platform/present/pixel_mask.cpp)
  target_include_directories(plenwick_present PUBLIC ${CMAKE_SOURCE_DIR})
  add_library(plenwick_x11 STATIC platform/x11/shape_mask.cpp platform/x11/window_shapes.cpp
              platform/x11/display_check.cpp platform/x11/global_hotkey.cpp
              platform/x11/scratch_window.cpp platform/x11/shared_picture.cpp
              platform/x11/x11_presenter.cpp platform/x11/x11_resources.cpp
              platform/x11/workspaces.cpp platform/x11/window_manager.cpp
              platform/x11/screen_beneath.cpp)
  target_include_directories(plenwick_x11 PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(plenwick_x11 PUBLIC plenwick_present X11::X11 X11::Xext)
  include(cmake/wayland.cmake)
  pkg_check_modules(XKBCOMMON REQUIRED IMPORTED_TARGET xkbcommon)
  # The key table on its own, so that the tests can check it.
  add_library(plenwick_qt_keys STATIC platform/qt/qt_keys.cpp platform/qt/xkb_keys.cpp
                                     platform/qt/portal_trigger.cpp)
  target_link_libraries(plenwick_qt_keys PUBLIC plenwick_core Qt6::Core PkgConfig::XKBCOMMON)
  file(GLOB PLENWICK_QT_SOURCES CONFIGURE_DEPENDS platform/qt/*.cpp)
  list(FILTER PLENWICK_QT_SOURCES EXCLUDE REGEX "((qt|xkb)_keys|portal_trigger).cpp$")
  # The command line and the display decisions, testable without Qt.
  add_library(plenwick_launch STATIC platform/linux/launch.cpp platform/linux/display_scale.cpp
                                     platform/linux/runtime_folder.cpp)
  target_include_directories(plenwick_launch PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_definitions(plenwick_launch PRIVATE PLENWICK_VERSION="${PROJECT_VERSION}")
  add_executable(plenwick ${PLENWICK_QT_SOURCES})
  target_link_libraries(plenwick PRIVATE plenwick_raster plenwick_x11 plenwick_qt_keys
                                         plenwick_wayland plenwick_launch Qt6::Widgets Qt6::Gui
                                         Qt6::Network Qt6::DBus)
  # The desktop portal's signals reach slots (platform/qt/portal_shortcuts).
  set_target_properties(plenwick PROPERTIES AUTOMOC ON)
  include(cmake/install.cmake)
else()
  message(WARNING "Qt 6 Widgets or X11 not found: the overlay build/plenwick is not built")
endif()

# The pixel comparison of the cross-platform test.
add_executable(compare-pictures tests/windows/compare_pictures.cpp)
target_link_libraries(compare-pictures PRIVATE PNG::PNG)

# The Windows program's cursors, icon and About template, from the core's.
add_executable(plenwick-win-resources tools/plenwick_win_resources.cpp)
target_link_libraries(plenwick-win-resources PRIVATE plenwick_raster)
