# The applets: each is built (generated/<applet>/, designs/<applet>/), and the applet-level tests,
# the tables test, the example host's demo test, the benchmarks and the fuzz targets run over all of
# them. Adding an applet is one line in this list.
set(KORV_APPLETS
  mosaikframe
  trikromframe
  monokromframe
  trikromscan
  monokromscan
)

# korv_applet_list_library(): the library korv_applet_list, whose testedApplets() (declared in
# tests/support/AppletList.h) names every applet and its library file. Made once.
function(korv_applet_list_library)
  if(TARGET korv_applet_list)
    return()
  endif()
  set(rows "")
  foreach(applet ${KORV_APPLETS})
    string(APPEND rows "    {\"${applet}\", \"$<TARGET_FILE_NAME:${applet}>\"},\n")
  endforeach()
  set(source ${CMAKE_BINARY_DIR}/applet-list/TestedApplets.cpp)
  file(GENERATE OUTPUT ${source} CONTENT "// Generated from KORV_APPLETS (cmake/KorvApplets.cmake).
#include \"tests/support/AppletList.h\"

namespace korv::testing {

namespace {
const TestedApplet applets[] = {
${rows}    {nullptr, nullptr},
};
}  // namespace

std::span<const TestedApplet> testedApplets() {
    return {applets, sizeof applets / sizeof applets[0] - 1};
}

}  // namespace korv::testing
")
  add_library(korv_applet_list STATIC ${source})
  target_link_libraries(korv_applet_list PUBLIC korv_platform)
  add_dependencies(korv_applet_list ${KORV_APPLETS} grabkit5 aprun korv_hw)
endfunction()

# korv_applet_profile_library(): the library korv_applet_profiles, whose testedProfiles() (declared in
# tests/support/TestedProfiles.h) gives every listed applet's form, korv::<applet>::form(), with its
# tables, and its design image, korv::designs::<applet>DesignImage(), for checks without loading the
# applet; family and settings tests choose applets by the form. Made once.
function(korv_applet_profile_library)
  if(TARGET korv_applet_profiles)
    return()
  endif()
  set(declarations "")
  set(rows "")
  set(libraries)
  foreach(applet ${KORV_APPLETS})
    string(APPEND declarations "namespace korv::${applet} {\nconst engine::AppletForm& form();\n}\n"
      "namespace korv::designs {\nEmbeddedFile ${applet}DesignImage();\n}\n")
    string(APPEND rows "    {\"${applet}\", &korv::designs::${applet}DesignImage, &korv::${applet}::form},\n")
    list(APPEND libraries korv_tables_${applet} design_${applet})
  endforeach()
  set(source ${CMAKE_BINARY_DIR}/applet-list/TestedProfiles.cpp)
  file(GENERATE OUTPUT ${source} CONTENT "// Generated from KORV_APPLETS (cmake/KorvApplets.cmake).
#include \"tests/support/TestedProfiles.h\"

${declarations}
namespace korv::testing {

namespace {
const TestedProfile profiles[] = {
${rows}    {nullptr, nullptr, nullptr},
};
}  // namespace

std::span<const TestedProfile> testedProfiles() {
    return {profiles, sizeof profiles / sizeof profiles[0] - 1};
}

}  // namespace korv::testing
")
  add_library(korv_applet_profiles STATIC ${source})
  list(GET KORV_GTEST_LIBS 0 gtest_library)
  target_link_libraries(korv_applet_profiles PUBLIC korv_engine ${libraries} ${gtest_library})
endfunction()

# korv_test_over_applets(<target> [TEST <ctest name>...]): <target> runs over every applet: it
# links the list, is built after the applets and the runtime, and its tests find the runtime.
function(korv_test_over_applets target)
  cmake_parse_arguments(A "" "" "TEST" ${ARGN})
  korv_applet_list_library()
  target_link_libraries(${target} PRIVATE korv_applet_list)
  foreach(test ${A_TEST})
    if(NOT KORV_WINDOWS)
      # The sanitizer's dlopen hides $ORIGIN: name the stage folder for the runtime library.
      set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "LD_LIBRARY_PATH=${KORV_BIN_DIR}")
    endif()
  endforeach()
endfunction()

# korv_add_applet_test(NAME <name> SOURCES <files...> [LIBS <targets...>] [SPLIT]): a test executable
# that runs over every applet (see korv_add_test). With SPLIT, a long test runs as one CTest
# test per applet in the native build, <name>_<applet>, so that the applets run in parallel; its
# parameterised tests are named after the applet (".../<applet>" or ".../<applet>_<case>"). Under wine
# it stays one test, one start.
function(korv_add_applet_test)
  cmake_parse_arguments(T "SPLIT" "NAME" "SOURCES;LIBS" ${ARGN})
  korv_add_test(NAME ${T_NAME} SOURCES ${T_SOURCES} LIBS ${T_LIBS})
  korv_test_over_applets(${T_NAME} TEST ${T_NAME})
  if(T_SPLIT AND NOT KORV_WINDOWS)
    get_test_property(${T_NAME} ENVIRONMENT environment)
    get_test_property(${T_NAME} TIMEOUT timeout)
    set_tests_properties(${T_NAME} PROPERTIES DISABLED TRUE)
    foreach(applet ${KORV_APPLETS})
      add_test(NAME ${T_NAME}_${applet} COMMAND ${T_NAME} "--gtest_filter=*/${applet}:*/${applet}_*"
        WORKING_DIRECTORY ${KORV_BIN_DIR})
      # A filter that selects nothing would pass silently.
      set_tests_properties(${T_NAME}_${applet} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${timeout}
        FAIL_REGULAR_EXPRESSION "Running 0 tests")
    endforeach()
  endif()
endfunction()
