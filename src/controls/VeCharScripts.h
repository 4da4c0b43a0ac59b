#ifndef VECHARSCRIPTS_H
#define VECHARSCRIPTS_H

// The script of a code point of the Basic Multilingual Plane, numbered as the character map
// groups them: 0 Common, 1 Greek, 2 Cyrillic, 3 Armenian, 4 Hebrew, 5 Arabic, 6 Syriac,
// 7 Thaana, 8 Devanagari, 9 Bengali, 10 Gurmukhi, 11 Gujarati, 12 Oriya, 13 Tamil, 14 Telugu,
// 15 Kannada, 16 Malayalam, 17 Sinhala, 18 Thai, 19 Lao, 20 Tibetan, 21 Myanmar, 22 Georgian,
// 23 Hangul, 24 Ogham, 25 Runic, 26 Khmer, 27 Nko, 28 Inherited, 29 Latin, further scripts
// above 29. U+0000 to U+00FF, unassigned code points and everything above U+FFFF count as Common.
int script(unsigned int codePoint);

#endif
