# Shared build settings for both targets: the Windows x86-64 cross build (mingw-w64, tests under
# wine) and the native Linux build (tests under AddressSanitizer and UndefinedBehaviorSanitizer).

option(KORV_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer (native only)" OFF)

if(WIN32)
  set(KORV_WINDOWS ON)
else()
  set(KORV_WINDOWS OFF)
endif()

# Everything the build runs or loads lands in one install-like tree: <stage>/bin holds the
# executables, the stand-in libraries, the logging dispatcher and the applets.
set(KORV_STAGE_DIR ${CMAKE_BINARY_DIR}/stage)
set(KORV_BIN_DIR ${KORV_STAGE_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${KORV_BIN_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${KORV_BIN_DIR})
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

add_compile_options(-Wall -Wextra -Werror)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # The applets' parameter lists are checked while compiling (unique ids and names, pairwise); clang
  # stops constant evaluation far sooner than GCC does.
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fconstexpr-steps=8388608>)
endif()

if(KORV_WINDOWS)
  add_compile_definitions(KORV_OS_WINDOWS=1 WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
  # Ship nothing but our own DLLs: the compiler's run-time libraries are linked in statically.
  add_link_options(-static -static-libgcc -static-libstdc++)
else()
  add_compile_definitions(KORV_OS_POSIX=1)
  # Shared libraries find their neighbours in the same folder.
  set(CMAKE_BUILD_RPATH "$ORIGIN")
  set(CMAKE_INSTALL_RPATH "$ORIGIN")
  if(KORV_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-divide-by-zero -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined,float-divide-by-zero)
  endif()
endif()

# GoogleTest: the system package natively, built from its sources for the cross build.
if(KORV_WINDOWS)
  if(NOT TARGET gtest)
    set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  endif()
  set(KORV_GTEST_LIBS gtest gtest_main)
else()
  find_package(GTest REQUIRED)
  set(KORV_GTEST_LIBS GTest::gtest GTest::gtest_main)
endif()

# Boost string algorithms, header-only. The cross build must not see the host's /usr/include, so
# the boost folder alone is exposed through a link in the build tree.
if(NOT EXISTS /usr/include/boost/algorithm/string.hpp)
  message(FATAL_ERROR "Boost headers missing: install libboost-dev")
endif()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/boost-include)
file(CREATE_LINK /usr/include/boost ${CMAKE_BINARY_DIR}/boost-include/boost SYMBOLIC)
add_library(korv_boost_headers INTERFACE)
target_include_directories(korv_boost_headers SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/boost-include)

# korv_add_test(NAME <name> SOURCES <files...> [LIBS <targets...>])
# One executable per test area, registered with CTest as a whole (under wine each start costs).
function(korv_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} korv_test_folders ${KORV_GTEST_LIBS})
  add_test(NAME ${T_NAME} COMMAND ${T_NAME} WORKING_DIRECTORY ${KORV_BIN_DIR})
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT 600
    ENVIRONMENT "KORV_TEST_BIN_DIR=${KORV_BIN_DIR};KORV_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# Every target includes by paths rooted at the repository: #include "platform/templates/Locks.h".
include_directories(${CMAKE_SOURCE_DIR})

# The folders a test finds its data in (tests/support/TestFolders.h): the environment's, as CTest sets
# them (korv_add_test above), else this build's, written in here for a test started by hand.
add_library(korv_test_folders STATIC ${CMAKE_SOURCE_DIR}/tests/support/TestFolders.cpp)
target_compile_definitions(korv_test_folders PRIVATE KORV_BUILD_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  KORV_BUILD_STAGE_BIN_DIR="${KORV_BIN_DIR}")

# The functions every applet exports (declared in applet/Exports.h).
set(KORV_APPLET_EXPORTS
  Std_entry Info Fg_getAppletId Fg_setParameterWithType Fg_getParameterWithType
  Fg_freeParameterStringWithType Fg_getNrOfParameter Fg_getParameterName Fg_getParameterId
  Fg_getParameterIdByName Fg_getStatusEx Fg_saveConfig Fg_loadConfig Fg_AcquireEx Fg_stopAcquireEx
  Fg_getLastPicNumberEx Fg_getLastPicNumberBlockingEx Fg_FreeGrabber Fg_getLastErrorNumber
  Fg_getParameterInfo Fg_getParameterInfoXML Fg_AllocShading Fg_FreeShading Shad_SetSubValueLine
  Shad_SetMultValueLine Shad_SetFixedPatternNoiseLine Shad_GetMaxLine Shad_GetAccess Shad_FreeAccess
  Shad_WriteActLine Fg_getEventMask Fg_getEventName)
if(NOT KORV_WINDOWS)
  set(KORV_APPLET_VERSION_SCRIPT ${CMAKE_BINARY_DIR}/applet-exports.map)
  list(JOIN KORV_APPLET_EXPORTS ";\n    " applet_export_lines)
  file(WRITE ${KORV_APPLET_VERSION_SCRIPT}.in "{\n  global:\n    ${applet_export_lines};\n  local: *;\n};\n")
  configure_file(${KORV_APPLET_VERSION_SCRIPT}.in ${KORV_APPLET_VERSION_SCRIPT} COPYONLY)
  # Objects with static data in inline functions or templates otherwise carry GNU unique symbols,
  # which keep a library mapped after its last dlclose.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fno-gnu-unique)
  endif()
endif()

# korv_shared_library(<name> [PLUGIN] SOURCES <files...>)
# A runtime library stand-in is "<name>.dll" on Windows and "lib<name>.so" on Linux, the names the
# library loader maps to. An applet (PLUGIN) is "<name>.dll" or "<name>.so": its file name, without
# folder and extension, is its section in the settings file.
function(korv_shared_library name)
  cmake_parse_arguments(L "PLUGIN" "" "SOURCES" ${ARGN})
  add_library(${name} SHARED ${L_SOURCES})
  if(KORV_WINDOWS OR L_PLUGIN)
    set_target_properties(${name} PROPERTIES PREFIX "")
  endif()
  if(L_PLUGIN AND NOT KORV_WINDOWS)
    # An applet shows a host its 32 functions and nothing else, as the DLL does: the static libraries
    # it is built from keep their symbols to themselves.
    target_link_options(${name} PRIVATE "-Wl,--version-script=${KORV_APPLET_VERSION_SCRIPT}")
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${KORV_APPLET_VERSION_SCRIPT})
  endif()
  if(KORV_WINDOWS)
    set_target_properties(${name} PROPERTIES IMPORT_PREFIX "lib")
  endif()
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/KorvApplets.cmake)
