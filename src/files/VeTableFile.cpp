/*
 * Turns a title, headers and rows of text into CSV or HTML bytes and writes them to disk. csv()
 * and html() build the whole output in memory, passing the cells through csvField() or htmlCell()
 * to escape what is special in the format. write() then stores the bytes and keeps a message if
 * that fails.
 */
#include "files/VeTableFile.h"

#include "core/FileUtility.h"

#include <QLocale>
#include <QSaveFile>

namespace {

const QChar SEPARATOR = QLatin1Char(';');

// C notation is tried first, then German, so "-1.5" and "-1,5" both count as numbers and
// csvField() leaves them without an apostrophe.
bool isNumber(const QString &text)
{
    bool ok = false;
    QLocale::c().toDouble(text, &ok);
    if (!ok)
        QLocale(QLocale::German).toDouble(text, &ok);
    return ok;
}

QString htmlCell(const char *tag, const QString &text)
{
    // The arg() call with two texts fills both places in one pass, so a "%1" inside the cell text
    // stays as it is.
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), text.toHtmlEscaped());
}

} // namespace

QString VeTableFile::csvField(const QString &text)
{
    QString field = text;
    // Tags and values come from drawings of anyone: "=", "+", "-", "@" would start a formula.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // The apostrophe goes in before the quoting test and so ends up inside the quotes: =1;2
    // becomes "'=1;2", while -5 is a number and stays -5.
    if (!field.isEmpty() && formulaStarts.contains(field.at(0)) && !isNumber(field))
        field.prepend(QLatin1Char('\''));
    const bool quote = field.contains(SEPARATOR) || field.contains(QLatin1Char('"')) || field.contains(QLatin1Char('\n'))
                       || field.contains(QLatin1Char('\r')) || field != field.trimmed();
    if (!quote)
        return field;
    // Inner quotes are doubled before the outer ones are added: a"b becomes "a""b".
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

QByteArray VeTableFile::csv() const
{
    QString text;
    const auto addLine = [&text](const QStringList &fields) {
        QStringList quoted;
        quoted.reserve(fields.size());
        for (const QString &field : fields)
            quoted << csvField(field);
        text += quoted.join(SEPARATOR) + QStringLiteral("\r\n");
    };
    addLine(headers);
    for (const QStringList &row : rows)
        addLine(row);
    // The byte order mark tells spreadsheet programs that the file is UTF-8.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray VeTableFile::html() const
{
    QString text = QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
        "<style>\nbody { font-family: sans-serif; font-size: 10pt; }\n"
        "table { border-collapse: collapse; }\nth, td { border: 1px solid #808080; padding: 2px 6px; "
        "text-align: left; vertical-align: top; }\nth { background: #e8e8e8; }\n"
        "tr.marked td { background: #ffcdcd; }\n"
        "@media print { thead { display: table-header-group; } tr { page-break-inside: avoid; } }\n"
        "</style>\n</head>\n<body>\n<h1>%1</h1>\n<table>\n<thead>\n<tr>")
                       .arg(title.toHtmlEscaped());
    for (const QString &header : headers)
        text += htmlCell("th", header);
    text += QStringLiteral("</tr>\n</thead>\n<tbody>\n");
    for (int i = 0; i < rows.size(); ++i) {
        // value() gives false beyond the end, so marked may be empty or shorter than rows.
        if (marked.value(i))
            text += QStringLiteral("<tr class=\"marked\" title=\"%1\">").arg(markText.toHtmlEscaped());
        else
            text += QStringLiteral("<tr>");
        for (const QString &field : rows.at(i))
            text += htmlCell("td", field);
        text += QStringLiteral("</tr>\n");
    }
    text += QStringLiteral("</tbody>\n</table>\n</body>\n</html>\n");
    return text.toUtf8();
}

bool VeTableFile::writeCsv(const QString &fileName)
{
    return write(fileName, csv());
}

bool VeTableFile::writeHtml(const QString &fileName)
{
    return write(fileName, html());
}

bool VeTableFile::write(const QString &fileName, const QByteArray &data)
{
    m_Error.clear();
    QSaveFile file(fileName);
    // A short write counts as a failure too; the target is replaced only once commit() succeeds.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        // The reason is read before cancelWriting(), which sets an error text of its own on an
        // open file.
        m_Error = FileUtility::notWrittenMessage(fileName, file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}
