/*
 * Turns the script that Qt reports for a code point into the program's own numbering, through a
 * fixed table with a computed number for scripts not listed.
 */
#include "controls/VeCharScripts.h"

#include <QChar>

int script(unsigned int codePoint)
{
    // Decided before Qt is asked, so U+00E9 gives 0 although Qt counts it as Latin, while U+0100
    // gives 29.
    if (codePoint <= 0xff || codePoint > 0xffff)
        return 0;
    // VeCharWidget's European filter compares with 0, 1, 2 and 29, so renumbering these cases
    // changes what it lists.
    switch (QChar::script(codePoint)) {
    case QChar::Script_Unknown:
    case QChar::Script_Common:
        return 0;
    case QChar::Script_Greek:
        return 1;
    case QChar::Script_Cyrillic:
        return 2;
    case QChar::Script_Armenian:
        return 3;
    case QChar::Script_Hebrew:
        return 4;
    case QChar::Script_Arabic:
        return 5;
    case QChar::Script_Syriac:
        return 6;
    case QChar::Script_Thaana:
        return 7;
    case QChar::Script_Devanagari:
        return 8;
    case QChar::Script_Bengali:
        return 9;
    case QChar::Script_Gurmukhi:
        return 10;
    case QChar::Script_Gujarati:
        return 11;
    case QChar::Script_Oriya:
        return 12;
    case QChar::Script_Tamil:
        return 13;
    case QChar::Script_Telugu:
        return 14;
    case QChar::Script_Kannada:
        return 15;
    case QChar::Script_Malayalam:
        return 16;
    case QChar::Script_Sinhala:
        return 17;
    case QChar::Script_Thai:
        return 18;
    case QChar::Script_Lao:
        return 19;
    case QChar::Script_Tibetan:
        return 20;
    case QChar::Script_Myanmar:
        return 21;
    case QChar::Script_Georgian:
        return 22;
    case QChar::Script_Hangul:
        return 23;
    case QChar::Script_Ogham:
        return 24;
    case QChar::Script_Runic:
        return 25;
    case QChar::Script_Khmer:
        return 26;
    case QChar::Script_Nko:
        return 27;
    case QChar::Script_Inherited:
        return 28;
    case QChar::Script_Latin:
        return 29;
    // Qt's enumerators are not negative, so these numbers start at 30 and cannot collide with
    // those above. They follow Qt's enumeration and hold no fixed place of their own.
    default:
        // Every other script gets a number of its own above Latin.
        return 30 + int(QChar::script(codePoint));
    }
}
