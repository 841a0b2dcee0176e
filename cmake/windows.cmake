# The Windows build (cross-built with MinGW-w64): GDI draws, WIC writes PNG,
# plain Win32 carries the window. No third-party library is needed.
file(GLOB PLENWICK_GDI_SOURCES CONFIGURE_DEPENDS platform/win32/gdi/*.cpp)
add_library(plenwick_gdi STATIC ${PLENWICK_GDI_SOURCES})
target_link_libraries(plenwick_gdi PUBLIC plenwick_core gdi32 windowscodecs ole32 uuid)

# plenwick-render.exe: paints a settings file to a PNG through real GDI.
add_executable(plenwick-render tools/plenwick_render.cpp tools/picture_canvas_gdi.cpp)
target_link_libraries(plenwick-render PRIVATE plenwick_gdi)
