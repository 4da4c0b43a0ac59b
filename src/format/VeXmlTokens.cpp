/*
 * Fills the two-way table between the token enumeration and the names in the XML. The constructor
 * walks TOKEN_NAMES by index, so the position of a name decides its token: "pos" stands at 52, the
 * value of Pos. Each name gets one heap string, owned by the list; the hash that finds tokens by
 * name keeps only views of these strings. The two compile-time checks compare the length and the
 * joints between rows; they see no names, so a name put in the wrong place passes both.
 */
#include "format/VeXmlTokens.h"

// Its constructor reads TOKEN_NAMES, which is defined further down. That works because the array
// holds only string literals and is set up before the constructors of static objects run.
// Constructors of static objects in other source files must not use xmlTokens, as their order
// against this one is not fixed.
const VeXmlTokens xmlTokens;

namespace {

// In token order: the position of a name is its token.
const char *const TOKEN_NAMES[] = {
    "undef", "i", "c", "f", "b", "s", "x", "y", "w", "h",
    "mm", "m11", "m12", "m13", "m21", "m22", "m23", "m31", "m32", "m33",
    "style", "width", "height", "color", "bkcolor", "cap", "join", "antialiasing", "pattern", "gradient",
    "color1", "color2", "texture", "alpha", "visible", "enabled", "orientation", "document", "version", "template",
    "polyline", "polygon", "rectangle", "ellipse", "text", "pixmap", "group", "page", "items", "childs",
    "properties", "dpi", "pos", "type", "value", "transform", "flags", "name", "info", "pen",
    "brush", "font", "point", "points", "data", "family", "bold", "italic", "underline", "strikeout",
    "halign", "valign", "foreground", "background", "paperSize", "paperOrientation", "paperWidth",
    "paperHeight", "gridUnit", "gridType",
    "gridBase", "gridOrigin", "gridInterval", "docGrid", "gridLayer", "gridVisibleLayer", "gridColor",
    "snapEnabled", "snapPos", "snapPoints",
    "horizScrollPos", "vertScrollPos", "textMarginLeft", "textMarginTop", "textFontSizeUnit",
    "startAngle", "stopAngle", "closed", "size", "radius",
    "textWidth", "textVAlign", "selectionPos", "guideLines", "guideLine", "onTop", "fixed", "layers",
    "layer", "current",
    "options", "locked", "printable", "autoInvisible", "autoLocked", "autoGray", "encrypted", "password",
    "option", "prohibit",
    "title", "keywords", "author", "initials", "address", "eMail", "company", "comment",
    "customProperties", "customProperty",
    "customNames", "customName", "recovery", "fileName", "fileTime", "frame", "borderLeft", "borderTop",
    "borderRight", "borderBottom",
    "frameWidth", "sectorSize", "sectorLines", "lineColor", "lineWidth", "backgroundColor", "logoPos",
    "header", "footer", "entireLeft",
    "left", "center", "right", "entireRight", "fontName", "fontSize", "fontColor",
    "connectors", "connector", "direction", "links", "key", "start", "end",
    "startMarker", "endMarker", "markerSize", "flow", "flowLength", "crossings", "crossingSize",
    "drawingNumber", "revision", "entireLeftText", "leftText", "centerText", "rightText", "entireRightText",
    "tag", "attributes", "attribute", "unit", "tagScheme", "firstNumber", "digits", "perPage",
};

// A forgotten comma also ends up here: the compiler joins the two neighbouring literals into one
// name, and the table is one short of the 186 tokens.
static_assert(sizeof(TOKEN_NAMES) / sizeof(TOKEN_NAMES[0]) == VeXmlTokens::TokenCount,
              "token names and enumeration differ in length");

// Each row of ten starts with an explicit value; the last of the previous row must meet it.
static_assert(VeXmlTokens::H + 1 == VeXmlTokens::Mm && VeXmlTokens::M33 + 1 == VeXmlTokens::Style
              && VeXmlTokens::Gradient + 1 == VeXmlTokens::Color1
              && VeXmlTokens::Template + 1 == VeXmlTokens::Polyline
              && VeXmlTokens::Childs + 1 == VeXmlTokens::Properties
              && VeXmlTokens::Pen + 1 == VeXmlTokens::Brush
              && VeXmlTokens::Strikeout + 1 == VeXmlTokens::Halign
              && VeXmlTokens::GridType + 1 == VeXmlTokens::GridBase
              && VeXmlTokens::SnapPoints + 1 == VeXmlTokens::HorizScrollPos
              && VeXmlTokens::Radius + 1 == VeXmlTokens::TextWidth
              && VeXmlTokens::Current + 1 == VeXmlTokens::Options
              && VeXmlTokens::Prohibit + 1 == VeXmlTokens::Title
              && VeXmlTokens::CustomProperty + 1 == VeXmlTokens::CustomNames
              && VeXmlTokens::BorderBottom + 1 == VeXmlTokens::FrameWidth
              && VeXmlTokens::EntireLeft + 1 == VeXmlTokens::Left
              && VeXmlTokens::FontColor + 1 == VeXmlTokens::Connectors
              && VeXmlTokens::End + 1 == VeXmlTokens::StartMarker
              && VeXmlTokens::CrossingSize + 1 == VeXmlTokens::DrawingNumber
              && VeXmlTokens::EntireRightText + 1 == VeXmlTokens::Tag,
              "token enumeration out of step with the table");

}

VeXmlTokens::VeXmlTokens()
{
    m_names.reserve(TokenCount);
    m_tokens.reserve(TokenCount);
    // Ascending order makes the append in insert put name i at index i, which nameOf relies on.
    for (int i = 0; i < TokenCount; ++i)
        insert(QString::fromLatin1(TOKEN_NAMES[i]), static_cast<Token>(i));
}

VeXmlTokens::~VeXmlTokens()
{
    // The hash goes first, since its keys point to the strings deleted next.
    m_tokens.clear();
    qDeleteAll(m_names);
    m_names.clear();
}

void VeXmlTokens::insert(const QString &name, Token token)
{
    // On the heap, because a QStringRef keeps the address of its QString: the list may move its
    // pointers when it grows, but not the strings. A name listed twice would resolve to the later
    // token.
    QString *copy = new QString(name);
    m_names.append(copy);
    m_tokens.insert(QStringRef(copy), token);
}
