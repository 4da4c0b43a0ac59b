#ifndef VEDXFTEXT_H
#define VEDXFTEXT_H

#include <QSet>
#include <QString>

#include <string>

class QTextCodec;

// Names and texts of DXF files, which come in UTF-8 or in a single-byte code page.
namespace VeDxf {

// The code page named by the header variable $DWGCODEPAGE ("ANSI_1252" ...); null when
// there is no such codec.
QTextCodec *codePageCodec(const std::string &name);

// Plain ASCII as it is; valid UTF-8 as UTF-8; anything else in the code page, Latin-1 when
// there is none (up to a NUL byte). Control characters are left out.
QString fromDxfString(const std::string &bytes, const QTextCodec *codePage = nullptr);

// The text of an MTEXT without its formatting codes: paragraph codes become line breaks,
// escaped characters stay, \U+XXXX becomes its character, every other code goes.
QString mtextPlainText(const QString &text);

// A name or TEXT with its \U+XXXX escapes as the characters they stand for.
QString withUnicodeEscapes(const QString &text);
// The text of a TEXT: \U+XXXX, and %%c, %%d, %%p, %%% as Ø, °, ±, %; other codes stay as typed.
QString textPlainText(const QString &text);

// A text for a file of code page 1252: Latin-1 letters as they are, every other character
// as \U+XXXX, which CAD programs read back as that character.
std::string toDxfString(const QString &text);
// A name as a DXF layer or block can hold it: the characters names may not have and those
// beyond Latin-1 become "_", at most 255 characters, never empty.
QString dxfName(const QString &name);
// The safe name, with "_2", "_3" … where it is taken already; names of DXF files are alike
// whatever their case. Adds it to the names taken.
QString uniqueDxfName(const QString &name, QSet<QString> &taken);

}

#endif
