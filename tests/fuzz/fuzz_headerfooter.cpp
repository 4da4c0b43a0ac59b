// The header and footer records: read, their texts built for a page, written again.

#include "FuzzHarness.h"

#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeHeaderFooterProps.h"
#include "model/VePage.h"


namespace VeFuzz {

// Loads header and footer records, builds the text of their five slots against a page, makes their
// font and saves them again. runInput first collects the records while parsing and uses them after
// the reader is done. The page comes from one document shared by successive inputs and serves only
// as context for the texts.
void runInput(const QByteArray &data)
{
    static VeDocument *drawing = new VeDocument(nullptr);
    const VePage *page = qobject_cast<VePage *>(drawing->at(0));
    QList<VeHeaderFooterProps> records;
    forEachChild(data, [&](VeXmlStreamReader &reader) {
        const VeXmlTokens::Token token = reader.token();
        if (token != VeXmlTokens::Header && token != VeXmlTokens::Footer) {
            reader.skipCurrentElement();
            return;
        }
        VeHeaderFooterProps record(token == VeXmlTokens::Footer);
        record.load(reader);
        // The range is demanded only while the reader has no error, but the record is appended
        // either way, so the loops below also work on records from a failed load.
        if (!reader.hasError())
            check(record.fontSize >= 0.0 && record.fontSize <= 998.0, "font size read without error is out of range");
        records << record;
    });
    for (const VeHeaderFooterProps &record : records) {
        // The slot is cast from a plain number, so toString gets whatever value the record holds
        // after loading.
        for (const int slot : {record.entireLeft, record.left, record.center, record.right, record.entireRight})
            VeHeaderFooterProps::toString(page, VeHeaderFooterProps::Type(slot));
        // As the page paints its strips.
        VeGraphicsScene::createFont(record.fontName, record.fontSize);
    }
    document([&](VeXmlStreamWriter &w) {
        for (const VeHeaderFooterProps &record : records)
            record.save(w);
    });
}

QList<QByteArray> seeds()
{
    // The header fills the three inner slots and the footer the two outer ones, so together the
    // seed sets all five.
    VeHeaderFooterProps header(false);
    header.left = VeHeaderFooterProps::Title;
    header.center = VeHeaderFooterProps::PageNumber;
    header.right = VeHeaderFooterProps::DateTime;
    header.fontName = QStringLiteral("DejaVu Sans");
    header.fontSize = 9.5;
    header.fontColor = QColor(0, 0, 128);
    VeHeaderFooterProps footer(true);
    footer.entireLeft = VeHeaderFooterProps::FilePath;
    footer.entireRight = VeHeaderFooterProps::Company;
    return {document([&](VeXmlStreamWriter &w) {
        header.save(w);
        footer.save(w);
    })};
}

QStringList dictionary()
{
    return nativeNames();
}

}
