#ifndef VEHEADERFOOTERPROPS_H
#define VEHEADERFOOTERPROPS_H

#include <QColor>
#include <QString>

class VePage;
class VeXmlStreamReader;
class VeXmlStreamWriter;

// What the header line above the frame, or the footer line below it, shows on every page
// of a drawing: five slots, each holding one kind of text, and the font of the line.
class VeHeaderFooterProps
{
public:
    // Kind of text in a slot; stored in files as its number.
    enum Type : int {
        Empty = 0,
        ProductLine = 1,
        MakerNotice = 2,
        PageNumber = 4,
        FileName = 5,
        FilePath = 6,
        Date = 7,
        DateTime = 8,
        Author = 9,
        Initials = 10,
        Address = 11,
        EMail = 12,
        Company = 13,
        Title = 14,
        // The slot's own text, in which fields ("{Titel}") show the drawing's values.
        Text = 15
    };

    explicit VeHeaderFooterProps(bool isFooter = false);

    bool isEmpty() const;
    // The footer flag and the colour name are not compared.
    bool operator==(const VeHeaderFooterProps &other) const;
    bool operator!=(const VeHeaderFooterProps &other) const { return !(*this == other); }

    // Nothing is written for an empty record.
    void save(VeXmlStreamWriter &writer) const;
    // Attributes that are missing leave their member as it is.
    void load(VeXmlStreamReader &reader);

    // The text of one slot as drawn on the page; unknown kinds give an empty text.
    static QString toString(const VePage *page, Type type);
    // The same, with the slot's own text for the kind Text.
    static QString toString(const VePage *page, Type type, const QString &text);

    bool footer;
    int entireLeft = Empty;
    int left = Empty;
    int center = Empty;
    int right = Empty;
    int entireRight = Empty;
    // The slots' own texts; stored, and drawn, only for slots of the kind Text.
    QString entireLeftText;
    QString leftText;
    QString centerText;
    QString rightText;
    QString entireRightText;
    QString fontName;
    double fontSize = 8.0; // typographic points
    QColor fontColor;
    // Shown by the colour pickers only; never stored.
    QString fontColorName;
};

#endif
