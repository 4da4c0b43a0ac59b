#ifndef VETAGSCHEME_H
#define VETAGSCHEME_H

#include <QString>

class VeXmlStreamReader;
class VeXmlStreamWriter;

// How the tags of a drawing are numbered: prefix, separator and a number of at least the
// given digits ("P-101"). Per page, each page counts in its own hundred (page 2 from 201), so
// that tags stay unique across the drawing.
class VeTagScheme
{
public:
    static constexpr int SEPARATOR_MAX = 5;
    static constexpr int FIRST_MAX = 999999;
    static constexpr int DIGITS_MAX = 6;

    bool operator==(const VeTagScheme &other) const
    {
        return separator == other.separator && firstNumber == other.firstNumber && digits == other.digits
            && perPage == other.perPage;
    }
    bool operator!=(const VeTagScheme &other) const { return !(*this == other); }
    bool isDefault() const { return *this == VeTagScheme(); }

    // "P" and 7 -> "P-107" with the default scheme.
    QString tag(const QString &prefix, int number) const;
    // The number a page's series starts at (pageIndex from 0; 0 for a drawing-wide series).
    int firstNumberOn(int pageIndex) const;
    // How many numbers one page's series holds before it runs into the next page's.
    int pageSpan() const;

    // The "tagScheme" element, written only when the scheme is not the default.
    void save(VeXmlStreamWriter &writer) const;
    // Values out of range fall back to the default's.
    void load(VeXmlStreamReader &reader);

    QString separator = QStringLiteral("-");
    int firstNumber = 101;
    int digits = 3;
    bool perPage = false;
};

#endif
