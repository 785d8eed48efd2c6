# The load digest (tools/load-equivalence.sh): one line per load of a random state's file, clean or
# hand-edited, to compare two builds of the applets load for load. Not a test: CTest does not run it,
# and it is built only when named (cmake --build <build> --target load_digest).
add_executable(load_digest EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/LoadDigest.cpp)
list(GET KORV_GTEST_LIBS 0 load_digest_gtest)
target_link_libraries(load_digest PRIVATE korvsim_board ${load_digest_gtest})
korv_test_over_applets(load_digest)
# The applets log through the trace hub, which the digest records.
add_dependencies(load_digest tracehub)
