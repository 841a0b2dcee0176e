# The Windows build (cross-built with MinGW-w64): GDI draws, WIC writes PNG,
# plain Win32 carries the window. No third-party library is needed.
file(GLOB PLENWICK_GDI_SOURCES CONFIGURE_DEPENDS platform/win32/gdi/*.cpp)
add_library(plenwick_gdi STATIC ${PLENWICK_GDI_SOURCES})
target_link_libraries(plenwick_gdi PUBLIC plenwick_core gdi32 windowscodecs ole32 uuid)

# plenwick-render.exe: paints a settings file to a PNG through real GDI.
add_executable(plenwick-render tools/plenwick_render.cpp)
target_link_libraries(plenwick-render PRIVATE plenwick_gdi)

# The resources made from the core's own pictures and templates by
# plenwick-win-resources (a tool of the Linux build; scripts/build-windows.sh
# runs it first).
set(PLENWICK_GENERATED_RESOURCES "" CACHE PATH "Folder of the generated Windows resources")
if(NOT EXISTS "${PLENWICK_GENERATED_RESOURCES}/icon.ico")
  message(FATAL_ERROR "Generated resources not found in '${PLENWICK_GENERATED_RESOURCES}': "
                      "build with scripts/build-windows.sh")
endif()
configure_file(resources/windows/version.h.in ${CMAKE_BINARY_DIR}/generated/version.h)

# plenwick.exe: the overlay (plain Win32 on the core), one static executable.
file(GLOB PLENWICK_WIN32_APP_SOURCES CONFIGURE_DEPENDS platform/win32/app/*.cpp)
list(FILTER PLENWICK_WIN32_APP_SOURCES EXCLUDE REGEX "main.cpp$")
add_library(plenwick_win32 STATIC ${PLENWICK_WIN32_APP_SOURCES})
target_link_libraries(plenwick_win32 PUBLIC plenwick_gdi user32 gdi32 comctl32 shell32 comdlg32 advapi32)
add_executable(plenwick WIN32 platform/win32/app/main.cpp resources/windows/plenwick.rc)
target_include_directories(plenwick PRIVATE ${PLENWICK_GENERATED_RESOURCES}
                                            ${CMAKE_SOURCE_DIR}/resources/windows
                                            ${CMAKE_BINARY_DIR}/generated)
set_source_files_properties(resources/windows/plenwick.rc PROPERTIES OBJECT_DEPENDS
  "${PLENWICK_GENERATED_RESOURCES}/icon.ico;${PLENWICK_GENERATED_RESOURCES}/about_dialog.rc;${CMAKE_SOURCE_DIR}/resources/windows/plenwick.manifest")
target_link_libraries(plenwick PRIVATE plenwick_win32)
