#pragma once

#include "notation/HamNoSysTokens.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

// Tests that work on the symbol and separator tables the program ships.
class ShippedTables : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(HamNoSysTokens::InitHamNosysTokens()); }

    TestFolder folder { TestFolder::Contents::ProgramData };
};

// A HamNoSys string from code points.
QString hamText(std::initializer_list<char32_t> codePoints);
