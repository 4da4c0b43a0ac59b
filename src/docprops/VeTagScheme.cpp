/*
 * Formats numbered tags, works out the first number of a page and stores the scheme as attributes
 * of one element. With perPage set, the pages start a fixed span apart, which follows from the
 * digit count.
 */
#include "docprops/VeTagScheme.h"

#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"

#include <cmath>

QString VeTagScheme::tag(const QString &prefix, int number) const
{
    // The width is a minimum: with separator "-" and 3 digits, P and 7 give P-007, while 1234
    // stays whole as P-1234. arg() works on the literal alone, so a % in the prefix is left as it
    // is.
    return prefix + separator + QStringLiteral("%1").arg(number, digits, 10, QLatin1Char('0'));
}

int VeTagScheme::pageSpan() const
{
    // Three digits: 100 numbers per page, as 101, 201, 301 name the pages.
    return int(std::pow(10.0, qMax(1, digits - 1)));
}

int VeTagScheme::firstNumberOn(int pageIndex) const
{
    if (!perPage || pageIndex <= 0)
        return firstNumber;
    // First number 101 with 3 digits on page index 2: 101 + 2 * 100 = 301.
    return firstNumber + pageIndex * pageSpan();
}

void VeTagScheme::save(VeXmlStreamWriter &writer) const
{
    if (isDefault())
        return;
    writer.writeEmptyElement(xmlTokens.nameOf(VeXmlTokens::TagScheme));
    writer.writeStringAttribute(VeXmlTokens::S, separator);
    writer.writeIntAttribute(VeXmlTokens::FirstNumber, firstNumber);
    writer.writeIntAttribute(VeXmlTokens::Digits, digits);
    writer.writeIntAttribute(VeXmlTokens::PerPage, perPage ? 1 : 0);
}

void VeTagScheme::load(VeXmlStreamReader &reader)
{
    const VeTagScheme fallback;
    separator = reader.readStringAttribute(VeXmlTokens::S, QString()).left(SEPARATOR_MAX);
    firstNumber = reader.readIntAttribute(VeXmlTokens::FirstNumber, fallback.firstNumber);
    // A number out of range becomes the default, not the nearest limit; the digits below follow
    // the same rule.
    if (firstNumber < 0 || firstNumber > FIRST_MAX)
        firstNumber = fallback.firstNumber;
    digits = reader.readIntAttribute(VeXmlTokens::Digits, fallback.digits);
    if (digits < 1 || digits > DIGITS_MAX)
        digits = fallback.digits;
    perPage = reader.readIntAttribute(VeXmlTokens::PerPage, 0) != 0;
    reader.skipCurrentElement();
}
