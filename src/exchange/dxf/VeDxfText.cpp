/*
 * Turns the strings of a drawing file into clean Qt strings and back. Reading has two stages:
 * fromDxfString makes characters of bytes, with a codec such as codePageCodec finds, and the
 * plain-text functions resolve the codes inside such a string. Writing mirrors this, as
 * toDxfString produces the same escapes that unicodeEscapeAt recognises. Names take a way of their
 * own: dxfName replaces what cannot be written, and uniqueDxfName keeps its results apart through
 * the caller's set.
 */
#include "exchange/dxf/VeDxfText.h"

#include <QTextCodec>

#include <cstring>

namespace VeDxf {

QTextCodec *codePageCodec(const std::string &name)
{
    const QByteArray upper = QByteArray::fromStdString(name).trimmed().toUpper();
    if (!upper.startsWith("ANSI_"))
        return nullptr;
    const QByteArray number = upper.mid(5);
    if (number.isEmpty())
        return nullptr;
    // ANSI_1252 is looked up as windows-1252 first and as cp1252 when that name is unknown.
    QTextCodec *codec = QTextCodec::codecForName("windows-" + number);
    return codec ? codec : QTextCodec::codecForName("cp" + number);
}

namespace {

// Control characters mean nothing in a drawing's texts, and neither they nor the
// non-characters can be stored in the native format: they go.
QString withoutControls(QString text)
{
    // The text is compacted in place; kept never passes i, so the characters still to be looked at
    // are unchanged.
    int kept = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        if ((u < 0x20 && u != '\t') || u == 0x7F || u == 0xFFFE || u == 0xFFFF)
            continue;
        // Half a surrogate pair is dropped. A high half looks ahead in the unread text, a low half
        // looks back at what was kept, so a pair split by a control character loses both halves.
        if (c.isHighSurrogate() && !(i + 1 < text.size() && text.at(i + 1).isLowSurrogate()))
            continue;
        if (c.isLowSurrogate() && !(kept > 0 && text.at(kept - 1).isHighSurrogate()))
            continue;
        text[kept++] = c;
    }
    text.truncate(kept);
    return text;
}

} // namespace

QString fromDxfString(const std::string &bytes, const QTextCodec *codePage)
{
    bool plain = true;
    for (unsigned char c : bytes) {
        // A tab also leaves the fast path, but withoutControls lets it through.
        if (c >= 0x7F || c < 0x20) {
            plain = false;
            break;
        }
    }
    if (plain)
        return QString::fromLatin1(bytes.data(), int(bytes.size()));
    QTextCodec::ConverterState state;
    // MIB 106 is UTF-8. A single wrong or cut-off sequence rejects the whole string as UTF-8: a
    // lone byte E9 is no valid sequence, so it is read in the code page instead.
    const QString utf8 = QTextCodec::codecForMib(106)->toUnicode(bytes.data(), int(bytes.size()), &state);
    if (state.invalidChars == 0 && state.remainingChars == 0 && bytes.find('\0') == std::string::npos)
        return withoutControls(utf8);
    const int length = int(strnlen(bytes.data(), bytes.size()));
    if (codePage)
        return withoutControls(codePage->toUnicode(bytes.data(), length));
    return withoutControls(QString::fromLatin1(bytes.data(), length));
}

namespace {

// The character of "\U+XXXX" at the position (its backslash); 0 when none stands there.
// A character of the astral planes comes as a pair of surrogates: kept as it is.
uint unicodeEscapeAt(const QString &text, int at)
{
    // The length is tested first, since the accesses after it rely on seven characters being
    // there.
    if (at + 7 > text.size() || text.at(at) != QLatin1Char('\\') || text.at(at + 1).toUpper() != QLatin1Char('U')
        || text.at(at + 2) != QLatin1Char('+'))
        return 0;
    bool ok = false;
    const uint code = text.mid(at + 3, 4).toUInt(&ok, 16);
    return ok && code >= 0x20 && !QChar::isSurrogate(code) ? code : 0;
}

// Takes a \U+XXXX escape at the position into the text; false when none stands there.
bool takeUnicodeEscape(const QString &text, int &at, QString &into)
{
    const uint code = unicodeEscapeAt(text, at);
    if (!code)
        return false;
    into += QChar(code);
    // Six of the seven characters are stepped over here; the increment of the caller's loop takes
    // the seventh.
    at += 6;
    return true;
}

} // namespace

QString withUnicodeEscapes(const QString &text)
{
    if (!text.contains(QLatin1String("\\U+"), Qt::CaseInsensitive))
        return text;
    QString plain;
    plain.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (!takeUnicodeEscape(text, i, plain))
            plain += text.at(i);
    }
    return plain;
}

QString textPlainText(const QString &text)
{
    // Escapes are resolved first, so a percent sign written as \U+0025 takes part in the codes
    // below.
    const QString escaped = withUnicodeEscapes(text);
    if (!escaped.contains(QLatin1String("%%")))
        return escaped;
    QString plain;
    plain.reserve(escaped.size());
    const int n = escaped.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = escaped.at(i);
        if (c != QLatin1Char('%') || i + 2 >= n || escaped.at(i + 1) != QLatin1Char('%')) {
            plain += c;
            continue;
        }
        switch (escaped.at(i + 2).toLower().unicode()) {
        case 'c':
            plain += QChar(0x00D8);
            break;
        case 'd':
            plain += QChar(0x00B0);
            break;
        case 'p':
            plain += QChar(0x00B1);
            break;
        case '%':
            plain += QLatin1Char('%');
            break;
        default:
            // Only the first percent sign is taken and the scan goes on at the second, so "%%u%%d"
            // becomes "%%u°".
            plain += c;
            continue;
        }
        i += 2;
    }
    return plain;
}

QString mtextPlainText(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        // Bare braces only group formatting; escaped ones arrive through the backslash branch and
        // stay.
        if (c == QLatin1Char('{') || c == QLatin1Char('}'))
            continue;
        if (c != QLatin1Char('\\')) {
            plain += c;
            continue;
        }
        if (i + 1 >= n)
            break;
        // This has to come before the switch, whose default branch would take \U for a formatting
        // code and drop text up to the next semicolon.
        if (takeUnicodeEscape(text, i, plain))
            continue;
        const QChar code = text.at(++i);
        switch (code.unicode()) {
        case 'P':
            // A break is added only when something follows, and the spaces after the code go with
            // it: "A\P  B" gives A, a line break and B.
            if (i + 1 < n) {
                plain += QChar(10);
                while (i + 1 < n && text.at(i + 1) == QLatin1Char(' '))
                    ++i;
            }
            break;
        case '\\':
        case '{':
        case '}':
            plain += code;
            break;
        // These codes carry no argument. In the default branch "\Lnote; more" would lose "note;"
        // as if it belonged to the code.
        case '~':
        case 'K':
        case 'L':
        case 'O':
        case 'X':
        case 'k':
        case 'l':
        case 'o':
            break;
        default: {
            // A code runs to its semicolon; one without any ends at its letter, and the text
            // after it stays.
            const int end = text.indexOf(QLatin1Char(';'), i + 1);
            // "\H2.5;Text" continues behind the semicolon and leaves "Text".
            if (end >= 0)
                i = end;
            break;
        }
        }
    }
    return plain;
}

std::string toDxfString(const QString &text)
{
    std::string bytes;
    bytes.reserve(size_t(text.size()));
    for (int i = 0; i < text.size(); ++i) {
        const ushort u = text.at(i).unicode();
        // Code page 1252 agrees with Latin-1 from A0 to FF but not from 80 to 9F, so characters in
        // that gap are escaped. The euro sign, U+20AC, becomes \U+20AC.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes += char(u);
        } else if (QChar::isSurrogate(u)) {
            // Beyond the four digits of the escape: one stand-in for the pair.
            if (QChar::isHighSurrogate(u))
                bytes += '?';
        } else {
            bytes += QStringLiteral("\\U+%1").arg(u, 4, 16, QLatin1Char('0')).toUpper().toStdString();
        }
    }
    return bytes;
}

QString dxfName(const QString &name)
{
    static const QString forbidden = QStringLiteral("<>/\\\":;?*|=`,");
    // Each bad character is replaced by exactly one other, so the length stays within the cut made
    // here.
    QString safe = name.trimmed().left(255);
    // Beyond Latin-1 a name has no place in the file's code page, and CAD programs take no
    // escapes in names.
    for (QChar &c : safe) {
        const ushort u = c.unicode();
        if (forbidden.contains(c) || u < 0x20 || (u >= 0x7F && u < 0xA0) || u > 0xFF)
            c = QLatin1Char('_');
    }
    return safe.isEmpty() ? QStringLiteral("_") : safe;
}

QString uniqueDxfName(const QString &name, QSet<QString> &taken)
{
    const QString safe = dxfName(name);
    QString unique = safe;
    // The set holds lower-case names, so "Wall" becomes "Wall_2" when "wall" is taken. Cutting to
    // 250 leaves five characters for the suffix, enough up to "_9999".
    for (int n = 2; taken.contains(unique.toLower()); ++n)
        unique = safe.left(250) + QStringLiteral("_%1").arg(n);
    taken.insert(unique.toLower());
    return unique;
}

}
