cmake_minimum_required(VERSION 3.25)
# Fails when a library includes a header of a library above it:
#   platform <- shared <- shell <- feature folders (src/requests, ...) <- app
# Run as: cmake -DSOURCE_ROOT=<folder holding platform, shared, shell ...> -P CheckLayering.cmake
if(NOT SOURCE_ROOT)
  message(FATAL_ERROR "SOURCE_ROOT is not set")
endif()

file(GLOB folders RELATIVE ${SOURCE_ROOT} ${SOURCE_ROOT}/*)
set(features)
foreach(folder ${folders})
  if(IS_DIRECTORY ${SOURCE_ROOT}/${folder} AND NOT folder MATCHES "^(platform|shared|shell|app)$")
    list(APPEND features ${folder})
  endif()
endforeach()

# The header names a layer offers, by file name.
function(headers_of out)
  set(names)
  foreach(folder ${ARGN})
    file(GLOB_RECURSE found ${SOURCE_ROOT}/${folder}/*.h)
    foreach(header ${found})
      get_filename_component(name ${header} NAME)
      list(APPEND names ${name})
    endforeach()
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

set(violations)
# Checks every source of `layer` against the headers of the folders it must not see;
# a name that the layer or a lower one also offers is the lower one's.
function(check layer allowed forbidden)
  headers_of(own ${layer} ${allowed})
  headers_of(higher ${forbidden})
  file(GLOB_RECURSE sources ${SOURCE_ROOT}/${layer}/*.h ${SOURCE_ROOT}/${layer}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
      get_filename_component(name ${included} NAME)
      if(name IN_LIST higher AND NOT name IN_LIST own)
        file(RELATIVE_PATH where ${SOURCE_ROOT} ${source})
        list(APPEND violations "${where} includes ${included}")
      endif()
    endforeach()
  endforeach()
  set(violations ${violations} PARENT_SCOPE)
endfunction()

check(platform "" "shared;shell;${features};app")
check(shared "platform" "shell;${features};app")
check(shell "platform;shared" "${features};app")
foreach(feature ${features})
  # A feature may use another's public header; only app is above every feature.
  check(${feature} "platform;shared;shell;${features}" "app")
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Layering broken (platform <- shared <- shell <- features <- app):\n  ${text}")
endif()
message(STATUS "Layering holds")
