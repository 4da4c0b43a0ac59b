// Copy, cut, paste and duplicate of the selection, and the rendering states that copy,
// printing and export switch the view into.
#include "views/VeViewEdit.h"

#include "app/VeApplication.h"
#include "core/VePictureReader.h"
#include "model/VeSelectionExchange.h"
#include "model/VeSelectionPictures.h"
#include "format/VeXmlStreamReader.h"
#include "items/VeItemPixmap.h"
#include "items/VeItemText.h"
#include "items/VeTagNumbering.h"
#include "model/VeDocument.h"
#include "model/VePage.h"
#include "widgets/TaWidgets.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QVector>

namespace {

// What an export changes in a view and in the paint state of the items.
struct ExportState {
    double dpi;
    double scale;
    double pixelOfs;
    QMatrix matrix;
    QMatrix invMatrix;
    double scaleFactor;
    VeItem::PaintMode paintMode;
    bool outline;
};

// One store for the whole program: exports run one at a time, and a nested one (a copy
// during an export) saves on top of the outer one.
QVector<ExportState> exportStates;

const QMimeData *clipboardData()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->mimeData() : nullptr;
}

// A picture of another program comes as the bytes of the formats it offers, which the toolkit
// would decode in any format it knows, SVG with what it names outside itself included. They are
// decoded here as the pictures of drawings are; this program's own pictures come decoded.
QImage clipboardImage(const QMimeData *data, QString *error)
{
    if (!data->inherits("QInternalMimeData"))
        return qvariant_cast<QImage>(data->imageData());
    for (const QString &format : data->formats()) {
        if (!format.startsWith(QLatin1String("image/")))
            continue;
        VePictureReader reader(data->data(format), VePictureReader::drawingFormats(),
                               VeXmlStreamReader::MAX_PICTURE_PIXELS);
        const QImage image = reader.read();
        if (!image.isNull())
            return image;
        if (error->isEmpty())
            *error = reader.errorString();
    }
    if (error->isEmpty())
        *error = QCoreApplication::translate("VePictureReader", "Das Bildformat wird nicht unterstützt.");
    return QImage();
}

} // namespace

bool VeViewEdit::forEditedText(void (VeItem::*operation)())
{
    if (!m_EditItem)
        return false;
    setView();
    (m_EditItem->*operation)();
    clearView();
    return true;
}

bool VeViewEdit::copy()
{
    if (!m_Page)
        return false;
    if (forEditedText(&VeItem::copy))
        return true;
    QClipboard *clipboard = QGuiApplication::clipboard();
    // A drawing that may not be edited cannot be copied from either.
    if (!m_Editable || m_Selection.isEmpty() || !clipboard)
        return false;
    if (veApp)
        veApp->setWaitCursor();
    clipboard->clear();
    auto *data = new QMimeData;
    data->setData(VeSelectionExchange::mimeType(),
                  VeSelectionExchange::write(m_SelShapeRect.topLeft(), m_Selection, m_CurGroup));
    if (VeSelectionPictures::fits(m_SelShapeRect))
        data->setData(VeSelectionPictures::svgMimeType(),
                      VeSelectionPictures::svg(m_Page, m_SelShapeRect, clipboardTitle()));
    setExportMode(true, VeItem::PaintScreen, VeSelectionPictures::DPI);
    if (VeSelectionPictures::fits(m_SelBoundRect)) {
        const QImage image = VeSelectionPictures::bitmap(m_Page, m_SelBoundRect);
        if (!image.isNull())
            data->setImageData(image);
    }
    setExportMode(false, VeItem::PaintScreen, VeSelectionPictures::DPI);
    clipboard->setMimeData(data);
    if (veApp)
        veApp->releaseWaitCursor(false);
    return true;
}

void VeViewEdit::cut()
{
    if (!m_Page || forEditedText(&VeItem::cut))
        return;
    if (copy())
        deleteSelection();
}

void VeViewEdit::paste()
{
    if (!m_Page || forEditedText(&VeItem::paste))
        return;
    requestPlacementTool(Ve::ToolPaste);
    m_Placed = false;
}

void VeViewEdit::requestPlacementTool(Ve::ToolState tool)
{
    // The main window sets the tool; the next click places the items.
    if (m_ToolState == tool)
        return;
    emit toolChanged(tool);
    setView();
    updateCursor();
    clearView();
}

void VeViewEdit::paste(const QPointF &p)
{
    const QMimeData *data = clipboardData();
    if (!m_Page || !data)
        return;
    clearSelection(false);
    lockSelection(true);
    // Our own items win over the picture that the copy put beside them.
    if (data->hasFormat(VeSelectionExchange::mimeType())) {
        QBuffer buffer;
        buffer.setData(data->data(VeSelectionExchange::mimeType()));
        buffer.open(QIODevice::ReadOnly | QIODevice::Text);
        QString error;
        if (!insertExchange(&buffer, p, false, &error))
            clipboardWarning(error);
        setModified();
    } else if (data->hasImage() || data->hasFormat(VeSelectionPictures::svgMimeType())) {
        QString error;
        const QImage image = clipboardImage(data, &error);
        // A picture that the drawing file could not give back is not taken in the first place.
        if (!error.isEmpty())
            clipboardWarning(error);
        else if (qint64(image.width()) * image.height() > VeXmlStreamReader::MAX_PICTURE_PIXELS)
            clipboardWarning(tr("Das Bild ist mit %1 × %2 Pixeln zu groß!").arg(image.width()).arg(image.height()));
        else if (!image.isNull())
            insertForeign(new VeItemPixmap(image), p, tr("Bild aus Zwischenablage einfügen"));
    } else if (data->hasText() && !data->text().isEmpty()) {
        QString text = data->text();
        if (text.size() > VeItemText::TEXT_LENGTH_MAX) {
            text.truncate(VeItemText::TEXT_LENGTH_MAX);
            Ta::Widgets::warning(this, VeItemText::cutPasteMessage());
        }
        // The default text style, not the current font: the text comes from elsewhere.
        insertForeign(new VeItemText(text, nullptr), p, tr("Text aus Zwischenablage einfügen"));
    } else if (!pasteHtml(data->html(), p)) {
        emit statusMessage(tr("Die Zwischenablage enthält nichts, das sich einfügen lässt."));
    }
    m_Page->updateBoundsRect();
    m_Placed = true;
    unlockSelection(true, true);
    invalidate();
}

bool VeViewEdit::pasteHtml(const QString &html, const QPointF &p)
{
    // Programs put fragments and trailing line ends or nulls on the clipboard; the text item
    // takes only what ends in "</html>" as HTML.
    bool cut = false;
    QString page = VeItemText::withinLength(html.trimmed(), VeItemText::TEXT_LENGTH_MAX, &cut);
    while (page.endsWith(QChar::Null))
        page.chop(1);
    if (page.isEmpty())
        return false;
    if (cut)
        Ta::Widgets::warning(this, VeItemText::cutPasteMessage());
    if (!page.endsWith(QLatin1String("</html>")))
        page = QStringLiteral("<html><body>") + page + QStringLiteral("</body></html>");
    auto *item = new VeItemText(page, nullptr);
    if (item->isEmpty()) {
        delete item;
        return false;
    }
    insertForeign(item, p, tr("Text aus Zwischenablage einfügen"));
    return true;
}

void VeViewEdit::duplicate()
{
    if (!m_Page)
        return;
    requestPlacementTool(Ve::ToolDuplicate);
    // Truncated: the tail of a longer earlier document must not stay behind.
    m_DuplicateBuffer.open(QIODevice::ReadWrite | QIODevice::Text | QIODevice::Truncate);
    VeSelectionExchange::write(&m_DuplicateBuffer, m_SelShapeRect.topLeft(), m_Selection, m_CurGroup);
    m_DuplicateBuffer.close();
    m_Placed = false;
}

void VeViewEdit::duplicate(const QPointF &p)
{
    if (!m_Page)
        return;
    clearSelection(false);
    lockSelection(true);
    // An empty or unreadable buffer places nothing, silently.
    if (m_DuplicateBuffer.open(QIODevice::ReadOnly | QIODevice::Text)) {
        insertExchange(&m_DuplicateBuffer, p, true, nullptr);
        m_DuplicateBuffer.close();
    }
    m_Page->updateBoundsRect();
    unlockSelection(true, true);
    invalidate();
    setModified();
    m_Placed = true;
}

bool VeViewEdit::insertExchange(QIODevice *device, const QPointF &p, bool duplicate, QString *error)
{
    VeSelectionExchange exchange;
    const bool ok = exchange.read(device, m_Page, m_CurGroup, nextZValue(), &p);
    const QList<VeItem *> &items = exchange.items();
    if (!items.isEmpty()) {
        QString title;
        if (items.size() == 1)
            title = (duplicate ? tr("%1 duplizieren") : tr("%1 aus Zwischenablage einfügen"))
                        .arg(items.first()->typeInfo());
        else
            title = (duplicate ? tr("%1 Elemente duplizieren") : tr("%1 Elemente aus Zwischenablage einfügen"))
                        .arg(items.size());
        // Copies get numbers of their own, so that every tag names one thing.
        VeTagNumbering::numberItems(items, false);
        beginMacro(title, false);
        for (VeItem *item : items) {
            if (duplicate)
                item->initPage();
            item->createCommand();
        }
        endMacro();
    }
    if (!ok && error)
        *error = exchange.errorString();
    return ok;
}

void VeViewEdit::insertForeign(VeItem *item, const QPointF &p, const QString &title)
{
    double z = nextZValue();
    QPointF offset = p;
    // The item stands at (0, 0): the offset puts it at the placement point.
    if (!m_Page->insertItem(item, m_CurGroup, z, &offset, nullptr))
        return;
    beginMacro(title, false);
    item->createCommand();
    endMacro();
    setModified();
}

void VeViewEdit::clipboardWarning(const QString &reason)
{
    Ta::Widgets::warning(this, QCoreApplication::applicationName(),
                         tr("Fehler beim Zugriff auf die Zwischenablage:\n\n%1").arg(reason), QMessageBox::Ok,
                         QMessageBox::Ok);
}

bool VeViewEdit::hasClipboardData() const
{
    const QMimeData *data = m_Page ? clipboardData() : nullptr;
    return data && (data->hasFormat(VeSelectionExchange::mimeType()) || data->hasImage()
                    || data->hasFormat(VeSelectionPictures::svgMimeType()) || data->hasText() || data->hasHtml());
}

bool VeViewEdit::hasClipboardTextData() const
{
    const QMimeData *data = m_Page ? clipboardData() : nullptr;
    return data && data->hasText();
}

void VeViewEdit::setSelectedOnly(bool on)
{
    VeItem::sm_DrawSelectedOnly = on;
}

void VeViewEdit::setExportMode(bool on, VeItem::PaintMode mode, double dpi)
{
    if (on) {
        exportStates.append({m_Dpi, m_Scale, m_PixelOfs, m_Matrix, m_InvMatrix, VeItem::sm_ScaleFactor,
                             VeItem::sm_PaintMode, VeItem::sm_Outline});
        VeItem::sm_ScaleFactor = dpi / Ve::DPI_100;
        VeItem::sm_Outline = false;
        VeItem::sm_PaintMode = mode;
        m_Dpi = dpi;
        m_Scale = dpi / Ve::DPI_100;
        m_PixelOfs = Ve::PIXEL_OFS;
        m_Matrix = QMatrix();
        m_InvMatrix = QMatrix();
        return;
    }
    if (exportStates.isEmpty())
        return;
    const ExportState saved = exportStates.takeLast();
    m_Dpi = saved.dpi;
    m_Scale = saved.scale;
    m_PixelOfs = saved.pixelOfs;
    m_Matrix = saved.matrix;
    m_InvMatrix = saved.invMatrix;
    // Back in an outer export its paint state holds again; the screen sets its own when it
    // paints next.
    if (!exportStates.isEmpty()) {
        VeItem::sm_ScaleFactor = saved.scaleFactor;
        VeItem::sm_PaintMode = saved.paintMode;
        VeItem::sm_Outline = saved.outline;
    }
}

QString VeViewEdit::clipboardTitle() const
{
    const VeDocument *document = m_Page->document();
    if (!document)
        return QString();
    const QString base = QFileInfo(document->m_FileName).completeBaseName();
    return document->count() > 1 ? base + m_Page->name() : base;
}
