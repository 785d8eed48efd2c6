# cmake -DSOURCE_DIR=<repository> -DSTAMP=<file> -P CheckProductIncludes.cmake
# The product compiles against the board libraries' interfaces (interfaces/), never against the
# stand-ins that simulate the board: no source of the product includes anything under sim/.
set(product_folders applet generated interfaces paraminfo platform)
set(offenders "")
foreach(folder ${product_folders})
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.c)
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]sim/")
    if(includes)
      file(RELATIVE_PATH relative ${SOURCE_DIR} ${source})
      string(APPEND offenders "\n  ${relative}: ${includes}")
    endif()
  endforeach()
endforeach()
if(offenders)
  message(FATAL_ERROR "the product includes the board stand-ins (use interfaces/):${offenders}")
endif()
file(TOUCH ${STAMP})
