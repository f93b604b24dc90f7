#include "characters/levelchief/DeveloperKeys.h"

#include <gtest/gtest.h>

// Off by default, a press is dropped; on, each press is taken once.
TEST(DeveloperKeys, ActOnlyWhenSwitchedOn) {
    DeveloperKeys::SetEnabled(false);
    DeveloperKeys::Press('M');
    EXPECT_FALSE(DeveloperKeys::TakePress('M'));
    DeveloperKeys::SetEnabled(true);
    EXPECT_FALSE(DeveloperKeys::TakePress('M')) << "a press made while off does not wait";
    DeveloperKeys::Press('m');
    EXPECT_TRUE(DeveloperKeys::TakePress('M'));
    EXPECT_FALSE(DeveloperKeys::TakePress('M'));
    DeveloperKeys::Press('Q');
    EXPECT_FALSE(DeveloperKeys::TakePress('Q'));
    DeveloperKeys::SetEnabled(false);
}
