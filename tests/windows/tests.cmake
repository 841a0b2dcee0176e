# The unit tests of the Windows build, cross-built with GoogleTest from
# Debian's source package and run under Wine: the portable tests on the
# headless host (painting through GDI) and the Windows pieces' own.
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(target gtest gtest_main gmock gmock_main)
  if(TARGET ${target})
    target_compile_options(${target} PRIVATE -Wno-error -Wno-shadow)
  endif()
endforeach()

file(GLOB PLENWICK_HEADLESS_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/headless/*.cpp)
add_library(plenwick_headless STATIC ${PLENWICK_HEADLESS_SOURCES})
target_link_libraries(plenwick_headless PUBLIC plenwick_gdi)

set(tests ${CMAKE_CURRENT_SOURCE_DIR})
file(GLOB PLENWICK_WINDOWS_TEST_SOURCES CONFIGURE_DEPENDS
  ${tests}/about/*_test.cpp ${tests}/app/*_test.cpp ${tests}/commands/*_test.cpp
  ${tests}/frame/*_test.cpp ${tests}/render/*_test.cpp ${tests}/settings/*_test.cpp
  ${tests}/windows/*_test.cpp ${tests}/support/*.cpp)
# The XDG folder is Linux's; the Windows folder has a test of its own.
list(FILTER PLENWICK_WINDOWS_TEST_SOURCES EXCLUDE REGEX "app_data_folder_test.cpp$")
add_executable(plenwick_tests ${PLENWICK_WINDOWS_TEST_SOURCES})
target_include_directories(plenwick_tests PRIVATE ${tests})
target_link_libraries(plenwick_tests PRIVATE plenwick_headless plenwick_win32 gtest gtest_main)

# A window showing a picture on a canvas, for the end-to-end tests of Fit.
add_executable(picture_window WIN32 ${tests}/windows/picture_window.cpp)
target_link_options(picture_window PRIVATE -municode)
