/*
 * Checks Base64 both ways against known pairs, and that malformed text throws Base64Error and is
 * not decoded in part.
 */
#include "progress/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Quorvel::Bytes;

struct Base64Case {
  std::string plain;
  std::string encoded;
};

class Base64Test : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64Test, EncodesAndDecodesTheStandardVectors) {
  const Bytes plain(GetParam().plain.begin(), GetParam().plain.end());
  EXPECT_EQ(Quorvel::Base64Encode(plain), GetParam().encoded);
  EXPECT_EQ(Quorvel::Base64Decode(GetParam().encoded), plain);
}

// The lengths run through all three remainders modulo 3, which need two, one or no padding signs.
// The last case splits into the 6-bit values 62, 63, 62, 63 and so reaches both '+' and '/'.
INSTANTIATE_TEST_SUITE_P(Vectors, Base64Test,
                         ::testing::Values(Base64Case{"", ""}, Base64Case{"f", "Zg=="}, Base64Case{"fo", "Zm8="},
                                           Base64Case{"foo", "Zm9v"}, Base64Case{"foob", "Zm9vYg=="},
                                           Base64Case{"fooba", "Zm9vYmE="}, Base64Case{"foobar", "Zm9vYmFy"},
                                           Base64Case{"\xfb\xff\xbf", "+/+/"}));

class BadBase64Test : public ::testing::TestWithParam<const char*> {};

TEST_P(BadBase64Test, IsRefused) { EXPECT_THROW(Quorvel::Base64Decode(GetParam()), Quorvel::Base64Error); }

// Covers lengths that are not a multiple of four, too much padding, data after padding, and
// characters outside the alphabet. Line breaks and spaces are not skipped.
INSTANTIATE_TEST_SUITE_P(Texts, BadBase64Test,
                         ::testing::Values("Zg=", "Zm9", "Z===", "====", "Zm9v!A==", "Zg==Zm9v", "Zm=v",
                                           "Zm9v\n", "Zm 9"));

}  // namespace
