#ifndef VEITEMTEXT_H
#define VEITEMTEXT_H

#include "items/VeItemRoundRect.h"
#include "items/VeTextGlyphCache.h"

#include <QAbstractTextDocumentLayout>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QTextBlockFormat;
class QTextCharFormat;
class QTextCursor;
class QTextDocument;
class QWidgetTextControl;
class TextCreateCommand;
class VeTextDocument;

// The rich-text item: a rounded rectangle framing a formatted text. The text is HTML; it
// lives in an editor while the item is shown or edited and in a string otherwise. The box
// either follows the text (text width -1) or has a fixed width in which the text wraps.
// The text is drawn 2 units right of the frame's left edge.
class VeItemText : public QObject, public VeItemRoundRect
{
    Q_OBJECT

public:
    // Empty text for the write-text tool.
    explicit VeItemText(int id);
    // HTML (ending in "</html>") or plain text in the given style; the editor is built at once.
    VeItemText(const QString &text, const VeFont *font);
    // Reads the item element; no editor is built.
    explicit VeItemText(VeXmlStreamReader &reader);
    ~VeItemText() override;
    // A plain text in the given style for an item that is made but not shown (an import): the
    // editor's work done once on a bare document, leaving the frame, text width, font and HTML
    // that an editor leaves when it is released. restyle, when given, is then applied as
    // setFont() applies it; laidOut, when given, gets the frame size from before that.
    static VeItemText *fromPlainText(const QString &text, const VeFont &font, const VeFont *restyle = nullptr,
                                     QSizeF *laidOut = nullptr);

    // ---- text ----
    // The most characters that a drawing or a paste brings into one text, counted without the
    // HTML's markup: a longer text is cut there. A quarter of a million characters lays out
    // in a fraction of a second; the 50 MB of a damaged or hostile file took a minute to paint.
    static constexpr int TEXT_LENGTH_MAX = 256 * 1024;
    // What reading allows: room besides for the line ends and the style sheet that the HTML
    // of a text of the most characters holds around it.
    static constexpr int TEXT_READ_MAX = TEXT_LENGTH_MAX + 1024;
    // The HTML cut after so many characters outside its markup; cut tells whether it was.
    static QString withinLength(const QString &html, int limit, bool *cut);
    // What the user is told when a pasted text was cut.
    static QString cutPasteMessage();
    void setHtml(const QString &html);
    QString toHtml() const;
    bool isEmpty() const;
    // Builds an editor when there is none; releaseDocument() then drops it again.
    QTextDocument *document();
    void releaseDocument();
    double textWidth() const;
    void setTextWidth(double width);
    bool fixedSize() const;
    int vAlign() const { return m_VAlign; }
    void setVAlign(int align) { m_VAlign = align; }
    double yOffset() const { return m_YOffset; }
    double minimumHeight() const { return m_MinHeight; }
    bool hasCtrl() const { return m_Ctrl != nullptr; }
    // Whether glyphs kept from the text's layout stand in for it when it is painted.
    bool keepsGlyphs() const { return m_Glyphs.isUsable(); }
    // In edit mode: the edit view draws this text.
    bool inEditMode() const;
    // The text as the page shows it outside editing: its fields ("{Titel}") filled in with the
    // drawing's values. The editor's own document when it holds no field; builds the editor
    // as document() does.
    QTextDocument *shownDocument();
    // The vertical offset of shownDocument() in the frame, aligned as the text is.
    double shownYOffset();
    void clearUndoRedo();

    // Font sizes in points turned into pixels at the given resolution.
    static QString ptToPx(const QString &text, int dpi);
    // The text defaults of the native format, written once per document.
    static void saveTextDef(VeXmlStreamWriter &writer);
    static bool loadTextDef(VeXmlStreamReader &reader);

    // ---- item interface ----
    VeItem *clone(VeItemGroup *group) const override;
    void saveProps(VeXmlStreamWriter &writer) const override;
    bool loadProps(VeXmlStreamReader &reader) override;
    bool isValid() const override;
    void initPage() override;
    void donePage() override;
    bool isFilled(bool) const override { return true; }
    QPainterPath itemShapePath(bool filled) const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    VeFont font() const override;
    void setFont(const VeFont &font) override;
    bool hasFont() const override { return true; }
    bool canHaveFont() const override { return true; }
    void fontCommand(const VeFont &font) override;
    void deleteCommand() override;
    void createCommand() override;
    void setSize(const QSizeF &size) override;
    void setRectWidth(double width) override;
    bool moveNodesDo(const QPointF &delta) override;
    void moveNodesDone() override;
    bool makeSquare() const override { return false; }
    bool keepAspectRatio() const override { return false; }
    double minWidth() const override;
    double minHeight() const override;
    bool convertToPath() override;
    bool canConvertToPath() const override { return true; }
    QString typeName() const override;
    QString typeInfo() const override;

    // ---- editing ----
    void newInit(const QPointF &pos) override;
    bool newDone() override;
    void undo() override;
    bool canUndo() override;
    QString undoText() override;
    void redo() override;
    bool canRedo() override;
    QString redoText() override;
    bool hasSelection() override;
    void selectAll() override;
    void clearSelection() override;
    void copy() override;
    void paste() override;
    void cut() override;
    bool insertChar(QChar ch) override;
    QChar currentChar() const override;

    // Exchanges frame size, text width and HTML with the given ones (undo of text commands).
    void swapText(double &width, double &height, double &textWidth, QString &html);

    static bool sm_UpdateSize;
    static bool sm_UpdateFormat;
    static bool sm_TestFixed;
    static bool sm_DocumentFlag;
    static bool sm_InCreateCtrlFlag;
    static TextCreateCommand *sm_DeleteCommand;
    // Left text margin of the data being read, scene units.
    static double sm_FileMarginLeft;
    // Top text margin of the data being read, scene units.
    static double sm_FileMarginTop;
    // Unit of the font sizes in the rich text being read ("pt" converts to pixels).
    static QString sm_FileUnit;
    static QList<int> sm_InvalidUndoSteps;
    static QList<int> sm_InvalidRedoSteps;

public slots:
    void updateRect(const QRectF &rect);
    void updateSize(const QSizeF &size);
    void ensureVisibleRect(const QRectF &rect);
    void currentFormatChanged();
    void setFixedSize(int mode);
    void updateTextWidth();
    void updateYOffset();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Left and right distance of the text from the frame, scene units.
    static constexpr double TEXT_MARGIN = 2.0;

    bool createCtrl();
    void deleteCtrl();
    // The editor's text as stored; restore false leaves the document with the neutral default
    // font, for an editor about to go.
    QString documentHtml(bool restore) const;
    QString documentHtml(QTextDocument *doc, bool restore) const;
    // The font's formats on the whole text, or in edit mode on the selection or the word at the
    // cursor; setFont without the box.
    void mergeFont(const VeFont &font);
    void mergeFont(QTextCursor &cursor, const VeFont &font);
    // The size of the laid-out text, asked for several times per paint: kept until the
    // document, its width or its default font change.
    QSizeF layoutSize() const;
    void forgetLayoutSize() const { m_LayoutSizeKnown = false; }
    // Draws the glyphs kept from the layout; false where only the layout can draw the text.
    bool drawKeptGlyphs(QPainter *painter, const QColor &text);
    // Into a PDF the letters go one by one, without ligatures, so that the file's text reads
    // and searches as it was typed; false for any other device.
    bool drawPlainLetters(QPainter *painter, const QAbstractTextDocumentLayout::PaintContext &context,
                          const QTextDocument &shown) const;
    // The editor's text with its fields filled in; null while it holds none. Built again when
    // the text or a value changes.
    QTextDocument *fieldDocument();
    void forgetFields();
    void forgetGlyphs() { m_Glyphs.clear(); }
    // The layout's size and its glyphs, for a change that lays the text out anew.
    void forgetLayout()
    {
        forgetLayoutSize();
        forgetGlyphs();
    }
    void setCtrlTextWidth(double width);
    void setDefaultFont(const QFont &font);
    void truncate(const QSizeF &size);
    // The frame for a new layout size: a box that follows the text takes it, a box of fixed
    // width keeps at least its minimum height.
    void fitFrame(const QSizeF &laidOut, bool followsText);
    void forwardMouse(QGraphicsSceneMouseEvent *event);
    void connectEditView(bool on);
    // Pushes a command on its own, outside any open macro.
    void pushAlone(VeCommand *command) const;
    VeFont documentFont(bool wholeDocument) const;
    // The style of the character at the index (needs the editor).
    VeFont characterFont(int index) const;
    VeFont characterFont(QTextDocument *doc, int index, bool fixed) const;
    VeFont formatFont(const QTextDocument *doc, const QTextCharFormat &format, const QTextBlockFormat &paragraph,
                      bool fixed) const;
    // The combined style of the characters from start to end (the one before start when equal).
    VeFont rangeFont(QTextDocument *doc, int start, int end, bool fixed) const;

    QString m_Text;
    VeFont m_Font;
    bool m_TextChanged = true;
    QWidgetTextControl *m_Ctrl = nullptr;
    double m_YOffset = 0.0;
    double m_MinHeight = 0.0;
    double m_TextWidth = -1.0;
    int m_VAlign = Qt::AlignVCenter;
    mutable QSizeF m_LayoutSize;
    mutable bool m_LayoutSizeKnown = false;
    VeTextGlyphCache m_Glyphs;
    // The filled-in copy of the editor's document and what it was made from.
    std::unique_ptr<VeTextDocument> m_FieldDoc;
    const QTextDocument *m_FieldSource = nullptr;
    int m_FieldRevision = -1;
    QStringList m_FieldNames;
    QStringList m_FieldValues;
};

#endif
