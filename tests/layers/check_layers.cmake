# The layer rule, checked over a source tree:
#   cmake -DROOT=<tree> -P check_layers.cmake
# Every folder may include its own files and those of the folders listed for
# it below, nothing above it. The core (every folder but platform/) includes
# no operating-system, window-system or library header: only the C++
# standard library and the C standard headers it carries.
cmake_minimum_required(VERSION 3.25)
if(ROOT)
  get_filename_component(ROOT "${ROOT}" ABSOLUTE)
endif()
if(NOT ROOT)
  message(FATAL_ERROR "give -DROOT=<source tree>")
endif()

# Folder -> the folders it may include besides itself, lowest layer first.
set(allowed_common "")
set(allowed_host "common")
set(allowed_resources "common;host")
set(allowed_settings "common;host")
set(allowed_frame "common;host;settings")
set(allowed_render "common;host;settings;frame")
set(allowed_commands "common;host;settings")
set(allowed_about "common;host;settings;resources")
set(allowed_app "common;host;settings;resources;frame;render;commands;about")
set(core_folders common host resources settings frame render commands about app)
# Implementations of the host interfaces, and the front ends above them.
set(allowed_platform/posix "common;host;settings")
set(allowed_platform/raster "common;host")
set(allowed_platform/present "common")
set(allowed_platform/x11 "common;platform/present")
set(allowed_platform/wayland "common;platform/present")
set(allowed_platform/linux "common")
set(allowed_platform/toml "common;host")
set(allowed_platform/headless
    "common;host;settings;resources;frame;render;commands;about;app;platform/raster;platform/win32")
set(allowed_platform/qt
    "common;host;settings;resources;frame;render;commands;about;app;platform/raster;platform/present;platform/x11;platform/wayland;platform/posix;platform/linux")
set(allowed_platform/win32
    "common;host;settings;resources;frame;render;commands;about;app;platform/raster")
set(platform_folders platform/posix platform/raster platform/present platform/x11
    platform/wayland platform/linux platform/toml
    platform/headless
    platform/qt platform/win32)

set(c_headers assert ctype errno fenv float inttypes iso646 limits locale math setjmp stdalign
    stdarg stdbool stddef stdint stdio stdlib string time uchar wchar wctype)

set(faults "")
foreach(folder IN LISTS core_folders platform_folders)
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  list(FIND core_folders ${folder} core_index)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH name "${ROOT}" "${source}")
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(target "${CMAKE_MATCH_1}")
        get_filename_component(target_folder "${target}" DIRECTORY)
        # platform/<name>/... counts as platform/<name>.
        if(target_folder MATCHES "^(platform/[^/]+)")
          set(target_folder "${CMAKE_MATCH_1}")
        elseif(target_folder MATCHES "^([^/]+)")
          set(target_folder "${CMAKE_MATCH_1}")
        endif()
        if(target_folder STREQUAL folder)
          continue()
        endif()
        list(FIND allowed_${folder} "${target_folder}" found)
        if(found EQUAL -1)
          list(APPEND faults "${name}: ${folder}/ may not include ${target}")
        endif()
      elseif(core_index GREATER -1)
        if(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
          set(header "${CMAKE_MATCH_1}")
          set(bad FALSE)
          if(header MATCHES "/" OR header MATCHES "^Q")
            set(bad TRUE)
          elseif(header MATCHES "^(.+)\\.h$")
            list(FIND c_headers "${CMAKE_MATCH_1}" c_found)
            if(c_found EQUAL -1)
              set(bad TRUE)
            endif()
          endif()
          if(bad)
            list(APPEND faults "${name}: the core may not include <${header}>")
          endif()
        else()
          list(APPEND faults "${name}: the core includes only named headers: ${line}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "layer rule broken:\n  ${text}")
endif()
message(STATUS "layers: every include runs downward")
