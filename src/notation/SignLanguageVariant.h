#pragma once

// The sign language whose rules number signs, fingerspelling and hyphenation
// follow. Fixed when the program is built: all rule sets are compiled in, one
// build uses one of them throughout.
enum class SignLanguage {
    German,
    British,
    Dutch,
};

inline constexpr SignLanguage SignLanguageVariant = SignLanguage::British;
