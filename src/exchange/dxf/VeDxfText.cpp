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
    QTextCodec *codec = QTextCodec::codecForName("windows-" + number);
    return codec ? codec : QTextCodec::codecForName("cp" + number);
}

namespace {

// Control characters mean nothing in a drawing's texts, and neither they nor the
// non-characters can be stored in the native format: they go.
QString withoutControls(QString text)
{
    int kept = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        if ((u < 0x20 && u != '\t') || u == 0x7F || u == 0xFFFE || u == 0xFFFF)
            continue;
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
        if (c >= 0x7F || c < 0x20) {
            plain = false;
            break;
        }
    }
    if (plain)
        return QString::fromLatin1(bytes.data(), int(bytes.size()));
    QTextCodec::ConverterState state;
    const QString utf8 = QTextCodec::codecForMib(106)->toUnicode(bytes.data(), int(bytes.size()), &state);
    if (state.invalidChars == 0 && state.remainingChars == 0 && bytes.find('\0') == std::string::npos)
        return withoutControls(utf8);
    const int length = int(strnlen(bytes.data(), bytes.size()));
    if (codePage)
        return withoutControls(codePage->toUnicode(bytes.data(), length));
    return withoutControls(QString::fromLatin1(bytes.data(), length));
}

QString mtextPlainText(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('{') || c == QLatin1Char('}'))
            continue;
        if (c != QLatin1Char('\\')) {
            plain += c;
            continue;
        }
        if (i + 1 >= n)
            break;
        const QChar code = text.at(++i);
        switch (code.unicode()) {
        case 'P':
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
            const int end = text.indexOf(QLatin1Char(';'), i + 1);
            i = end < 0 ? n : end;
            break;
        }
        }
    }
    return plain;
}

}
