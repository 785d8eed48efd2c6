# cmake -DSOURCE_DIR=<repository> -DSTAMP=<file> -P CheckLayerIncludes.cmake
# Every folder includes from itself and from the folders below it, never from one above: a folder can
# be read, built and tested without the ones above it. From the bottom up:
#   base        result codes, the value types and records of typed access, the description record
#   interfaces  the board libraries' interfaces, as the product binds them
#   platform    OS layer, locks, loaded libraries, logging
#   paraminfo   the parameter tree, its XML description, configuration and lookup-table files
#   designs     the design files the applets carry
#   sim         the stand-ins that simulate the board: beside the product, never part of it
#   generated   the parameter engine and the applets' tables; generated/common/frame/ is what it
#               offers the applet frame (the applet's definition, its parameter layer, and the
#               instance as a layer reaches it)
#   applet      the applet frame: the exports, Std_entry and the instance
#   tools       the example host, over the applets' exports
#   tests, bench
cmake_minimum_required(VERSION 3.25)

# Each folder with the folders it may include besides itself:
set(below_base "")
set(below_interfaces base)
set(below_platform base interfaces)
set(below_paraminfo base interfaces platform)
set(below_designs "")
set(below_sim base interfaces platform paraminfo)
set(below_generated base interfaces platform paraminfo designs)
set(below_applet base interfaces platform paraminfo designs generated)
set(below_tools base interfaces platform paraminfo)
set(below_tests base interfaces platform paraminfo designs sim generated applet tools)
set(below_bench base interfaces platform paraminfo designs sim generated applet tools tests)
set(folders base interfaces platform paraminfo designs sim generated applet tools tests bench)

list(JOIN folders "|" any_folder)
set(offenders "")
foreach(folder ${folders})
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.c
       ${SOURCE_DIR}/${folder}/*.h.in)
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${any_folder})/")
    foreach(line ${includes})
      string(REGEX MATCH "[\"<](${any_folder})/" included "${line}")
      set(target ${CMAKE_MATCH_1})
      if(NOT target STREQUAL folder AND NOT target IN_LIST below_${folder})
        file(RELATIVE_PATH relative ${SOURCE_DIR} ${source})
        string(APPEND offenders "\n  ${relative}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(offenders)
  message(FATAL_ERROR "an include reaches a folder above its own (cmake/CheckLayerIncludes.cmake):${offenders}")
endif()
file(TOUCH ${STAMP})
