#ifndef VEXMLTOKENS_H
#define VEXMLTOKENS_H

#include <QHash>
#include <QList>
#include <QString>
#include <QStringRef>

// The fixed vocabulary of element and attribute names of the native "vln" format.
// A token's value is the position of its name in the table, so the order below is part
// of the file format and must never change. Enumerators are the names with their first
// letter in upper case ("pos" -> Pos, "m11" -> M11, "eMail" -> EMail).
class VeXmlTokens
{
public:
    enum Token {
        Undef = 0, I, C, F, B, S, X, Y, W, H,
        Mm = 10, M11, M12, M13, M21, M22, M23, M31, M32, M33,
        Style = 20, Width, Height, Color, Bkcolor, Cap, Join, Antialiasing, Pattern, Gradient,
        Color1 = 30, Color2, Texture, Alpha, Visible, Enabled, Orientation, Document, Version, Template,
        Polyline = 40, Polygon, Rectangle, Ellipse, Text, Pixmap, Group, Page, Items, Childs,
        Properties = 50, Dpi, Pos, Type, Value, Transform, Flags, Name, Info, Pen,
        Brush = 60, Font, Point, Points, Data, Family, Bold, Italic, Underline, Strikeout,
        Halign = 70, Valign, Foreground, Background, PaperSize, PaperOrientation, PaperWidth,
        PaperHeight, GridUnit, GridType,
        GridBase = 80, GridOrigin, GridInterval, DocGrid, GridLayer, GridVisibleLayer, GridColor,
        SnapEnabled, SnapPos, SnapPoints,
        HorizScrollPos = 90, VertScrollPos, TextMarginLeft, TextMarginTop, TextFontSizeUnit,
        StartAngle, StopAngle, Closed, Size, Radius,
        TextWidth = 100, TextVAlign, SelectionPos, GuideLines, GuideLine, OnTop, Fixed, Layers,
        Layer, Current,
        Options = 110, Locked, Printable, AutoInvisible, AutoLocked, AutoGray, Encrypted, Password,
        Option, Prohibit,
        Title = 120, Keywords, Author, Initials, Address, EMail, Company, Comment,
        CustomProperties, CustomProperty,
        CustomNames = 130, CustomName, Recovery, FileName, FileTime, Frame, BorderLeft, BorderTop,
        BorderRight, BorderBottom,
        FrameWidth = 140, SectorSize, SectorLines, LineColor, LineWidth, BackgroundColor, LogoPos,
        Header, Footer, EntireLeft,
        Left = 150, Center, Right, EntireRight, FontName, FontSize, FontColor,
        Connectors = 157, Connector, Direction, Links, Key, Start, End,
        StartMarker = 164, EndMarker, MarkerSize, Flow, FlowLength, Crossings, CrossingSize,
        DrawingNumber = 171, Revision, EntireLeftText, LeftText, CenterText, RightText, EntireRightText,
        Tag = 178, Attributes, Attribute, Unit, TagScheme, FirstNumber, Digits, PerPage
    };
    static constexpr int TokenCount = PerPage + 1;

    VeXmlTokens();
    ~VeXmlTokens();

    // Only values of the enumeration may be passed; there is no range check.
    const QString &nameOf(Token token) const { return *m_names.at(token); }

    // Exact match, character for character; 0 ("undef") for every unknown name.
    Token tokenOf(const QStringRef &name) const { return m_tokens.value(name, Undef); }

    int count() const { return m_names.size(); }

private:
    Q_DISABLE_COPY(VeXmlTokens)

    void insert(const QString &name, Token token);

    // The hash keys are views of the strings held by the list, so a lookup with the
    // parser's own view of a name copies nothing.
    QList<QString *> m_names;
    QHash<QStringRef, Token> m_tokens;
};

// The one table of the process, built during static initialisation.
extern const VeXmlTokens xmlTokens;

#endif
