/*
 * Holds the settings of a header or footer line, moves them to and from XML and turns the kind of
 * a slot into the text to be drawn. Slots are plain integers with Type numbers, so load keeps a
 * number it does not know, and toString later gives an empty text for it. save and load meet in
 * the same tokens, one attribute per value. The static toString functions use no record: they take
 * their values from the page's document, the application object and the clock at the moment of the
 * call.
 */
#include "model/VeHeaderFooterProps.h"

#include "model/VeDocument.h"
#include "core/VeFont.h"
#include "model/VePage.h"
#include "model/VeTextFields.h"
#include "app/VeSettingsVariables.h"
#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

namespace {

// The largest size in points that the font size box of the page dialog takes; a larger one
// from a file would reach the font's pixel size as an integer out of its range.
constexpr double FONT_SIZE_MAX = 998.0;

}

// The colour name is chosen once, from the language set at the time of construction, and matches
// the default colour Qt::gray.
VeHeaderFooterProps::VeHeaderFooterProps(bool isFooter)
    : footer(isFooter)
    , fontName(VeFont::defaultFamily())
    , fontColor(Qt::gray)
    , fontColorName(Ve::language == QLatin1String("de") ? QStringLiteral("Grau") : QStringLiteral("Grey"))
{
}

// Looks at the five kinds alone. A changed font or a left-over own text does not count, so save
// drops them when no slot is in use; a slot of the kind Text counts even if its text is blank.
bool VeHeaderFooterProps::isEmpty() const
{
    return entireLeft == Empty && left == Empty && center == Empty && right == Empty && entireRight == Empty;
}

// Own texts are compared even for slots of another kind, so two records that draw the same can
// still differ. The size comparison is relative: tiny rounding differences pass, two zeros are
// equal, but zero equals no other size.
bool VeHeaderFooterProps::operator==(const VeHeaderFooterProps &other) const
{
    return entireLeft == other.entireLeft && left == other.left && center == other.center
        && right == other.right && entireRight == other.entireRight && fontName == other.fontName
        && fontColor == other.fontColor && qFuzzyCompare(fontSize, other.fontSize)
        && entireLeftText == other.entireLeftText && leftText == other.leftText && centerText == other.centerText
        && rightText == other.rightText && entireRightText == other.entireRightText;
}

void VeHeaderFooterProps::save(VeXmlStreamWriter &writer) const
{
    if (isEmpty())
        return;
    // The footer flag is stored only as the choice of element. load does not set it, so a record
    // must be constructed with the right flag before it is read.
    writer.writeStartItem(footer ? VeXmlTokens::Footer : VeXmlTokens::Header, QString());
    writer.writeIntAttribute(VeXmlTokens::EntireLeft, entireLeft);
    writer.writeIntAttribute(VeXmlTokens::Left, left);
    writer.writeIntAttribute(VeXmlTokens::Center, center);
    writer.writeIntAttribute(VeXmlTokens::Right, right);
    writer.writeIntAttribute(VeXmlTokens::EntireRight, entireRight);
    writer.writeStringAttribute(VeXmlTokens::FontName, fontName);
    writer.writeFloatAttribute(VeXmlTokens::FontSize, fontSize);
    writer.writeColorAttribute(VeXmlTokens::FontColor, fontColor);
    // Only slots that show their own text carry it, so records without one save as before.
    const struct {
        int kind;
        VeXmlTokens::Token token;
        // Refers to the member instead of copying it; this is sound because the array does not
        // outlive the call.
        const QString &text;
    } texts[] = {{entireLeft, VeXmlTokens::EntireLeftText, entireLeftText},
                 {left, VeXmlTokens::LeftText, leftText},
                 {center, VeXmlTokens::CenterText, centerText},
                 {right, VeXmlTokens::RightText, rightText},
                 {entireRight, VeXmlTokens::EntireRightText, entireRightText}};
    for (const auto &slot : texts) {
        // A left slot switched from Text to Date still has leftText in memory, but the file no
        // longer carries it, so it is gone after a reload.
        if (slot.kind == Text)
            writer.writeStringAttribute(slot.token, slot.text);
    }
    writer.writeEndItem();
}

// Goes by the attributes present, in whatever order they come, and passes over tokens it does not
// know. The kinds are taken without a range check.
void VeHeaderFooterProps::load(VeXmlStreamReader &reader)
{
    const int count = reader.attributesCount();
    for (int i = 0; i < count; ++i) {
        switch (reader.attributesToken(i)) {
        case VeXmlTokens::EntireLeft:
            entireLeft = reader.readIntAttribute(i);
            break;
        case VeXmlTokens::Left:
            left = reader.readIntAttribute(i);
            break;
        case VeXmlTokens::Center:
            center = reader.readIntAttribute(i);
            break;
        case VeXmlTokens::Right:
            right = reader.readIntAttribute(i);
            break;
        case VeXmlTokens::EntireRight:
            entireRight = reader.readIntAttribute(i);
            break;
        case VeXmlTokens::FontName:
            fontName = reader.readStringAttribute(i);
            break;
        case VeXmlTokens::FontSize:
            // Out-of-range sizes are moved to the nearest limit and not rejected: 1200 becomes
            // 998, -3 becomes 0.
            fontSize = qBound(0.0, reader.readFloatAttribute(i), FONT_SIZE_MAX);
            break;
        case VeXmlTokens::FontColor:
            fontColor = reader.readColorAttribute(i);
            break;
        case VeXmlTokens::EntireLeftText:
            entireLeftText = reader.readStringAttribute(i);
            break;
        case VeXmlTokens::LeftText:
            leftText = reader.readStringAttribute(i);
            break;
        case VeXmlTokens::CenterText:
            centerText = reader.readStringAttribute(i);
            break;
        case VeXmlTokens::RightText:
            rightText = reader.readStringAttribute(i);
            break;
        case VeXmlTokens::EntireRightText:
            entireRightText = reader.readStringAttribute(i);
            break;
        default:
            break;
        }
    }
    // Comes after the loop because the values are all attributes; what the element contains is
    // passed over.
    reader.skipCurrentElement();
}

// Slots should be drawn through this overload: the one without a text treats the kind Text as
// unknown and returns an empty string. For the other kinds the text argument is ignored.
QString VeHeaderFooterProps::toString(const VePage *page, Type type, const QString &text)
{
    if (type == Text)
        return Ve::withFieldValues(page, text);
    return toString(page, type);
}

QString VeHeaderFooterProps::toString(const VePage *page, Type type)
{
    // Without a page there is no document. Kinds that need one then give an empty text, while
    // product line, maker notice, date and time still work.
    const VeDocument *document = page ? page->document() : nullptr;
    switch (type) {
    case ProductLine:
        // The two-argument form of arg fills both places in one pass, so a percent sign with a
        // digit inside the name is not replaced in its turn.
        return QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(),
                                           QCoreApplication::applicationVersion());
    case MakerNotice:
        return QStringLiteral("© %1").arg(QCoreApplication::organizationName());
    case PageNumber:
        if (!document)
            return QString();
        // The index counts from zero: index 2 in a document of five pages gives "Seite 3 von 5".
        return QCoreApplication::translate("VePage", "Seite %1 von %2")
            .arg(page->index() + 1)
            .arg(document->count());
    case FileName:
    case FilePath:
        if (!document)
            return QString();
        // Tested before the two kinds part, so name and path show the same placeholder while the
        // document has no file name.
        if (document->m_FileName.isEmpty())
            return QCoreApplication::translate("VePage", "Unbenannt");
        return type == FileName ? QFileInfo(document->m_FileName).fileName() : document->m_FileName;
    case Date:
        // The day of the call, not of the last save. The ISO form does not depend on the locale.
        return QDate::currentDate().toString(Qt::ISODate);
    case DateTime:
        return QDateTime::currentDateTime().toString(Qt::ISODate);
    case Author:
        return document ? document->m_Properties.author : QString();
    case Initials:
        return document ? document->m_Properties.initials : QString();
    case Address:
        return document ? document->m_Properties.address : QString();
    case EMail:
        return document ? document->m_Properties.eMail : QString();
    case Company:
        return document ? document->m_Properties.company : QString();
    case Title:
        return document ? document->m_Properties.title : QString();
    default:
        return QString();
    }
}
