/*
 * Checks that singleLine makes \r\n one blank but \n\n two, and keeps outer blanks.
 */
#include "lexicon/RowField.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(RowField, EveryLineEndAndTabIsOneBlank)
{
    EXPECT_EQ(RowField::singleLine(QStringLiteral("a\r\nb\rc\nd\te\n\nf")), QStringLiteral("a b c d e  f"));
    EXPECT_EQ(RowField::singleLine(QStringLiteral(" HOUSE ")), QStringLiteral(" HOUSE "));
}
