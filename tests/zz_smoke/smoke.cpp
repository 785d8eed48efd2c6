/*
 * Checks that Boost's string algorithms link and that "ab" upper-cases to "AB" under GoogleTest.
 */
#include <gtest/gtest.h>
#include <boost/algorithm/string.hpp>
TEST(Smoke, Boost) { std::string s = "ab"; boost::algorithm::to_upper(s); EXPECT_EQ(s, "AB"); }
