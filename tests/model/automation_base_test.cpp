#include <gtest/gtest.h>
#include "model/objects/root.h"
TEST(Smoke, Builds) { auto root = pivora::QVPivora::create(); EXPECT_TRUE(root); }
