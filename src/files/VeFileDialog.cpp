#include "files/VeFileDialog.h"

#include "app/VeFolders.h"
#include "app/VeIcons.h"
#include "app/VeSettingsVariables.h"
#include "core/VeUnits.h"
#include "files/VeFileIconProvider.h"
#include "files/VeFilePreview.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QListView>
#include <QShowEvent>
#include <QSplitter>
#include <QStandardPaths>
#include <QToolButton>
#include <QTreeView>

QPoint VeFileDialog::sm_LastPos(0, 0);
QSize VeFileDialog::sm_LastSize(-1, -1);

namespace {

VeFileDialog::Responder &currentResponder()
{
    static VeFileDialog::Responder responder;
    return responder;
}

QString standardFolder(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location);
}

} // namespace

void VeFileDialog::setResponder(const Responder &responder)
{
    currentResponder() = responder;
}

VeFileDialog::Responder VeFileDialog::responder()
{
    return currentResponder();
}

VeFileDialog::VeFileDialog(QWidget *parent, int places, bool preview)
    : QFileDialog(parent, QString(), QString(), QString())
{
    setOption(QFileDialog::DontUseNativeDialog, true);
    setWindowIcon(drawingFileIcon());
    if (preview)
        insertPreview();
    // The file system model asks the provider from its own thread until the model is gone.
    // The model is a child made before this one, so the provider, deleted with this child,
    // outlives it.
    m_IconProvider = new VeFileIconProvider;
    auto *providerOwner = new QObject(this);
    connect(providerOwner, &QObject::destroyed, [provider = m_IconProvider]() { delete provider; });
    setIconProvider(m_IconProvider);
    setDefaultSuffix(QStringLiteral("vln"));
    setSidebarUrls(placeUrls(places));
    if (auto *model = findChild<QFileSystemModel *>())
        connect(model, &QFileSystemModel::directoryLoaded, this, &VeFileDialog::widenColumns);
}

VeFileDialog::~VeFileDialog()
{
    if (m_Preview) {
        sm_LastPos = pos();
        sm_LastSize = size();
        if (m_PreviewButton)
            Ve::filePreviewVisible = m_PreviewButton->isChecked();
    }
}

VeFileDialog::LayoutSlots VeFileDialog::layoutSlots(QWidget *dialog)
{
    // The toolkit's widget dialog of Qt 5.15: a grid whose second item is the row of
    // navigation buttons, whose seventh item is the detail-view button.
    LayoutSlots found;
    auto *grid = qobject_cast<QGridLayout *>(dialog->layout());
    if (!grid || grid->count() < 2)
        return found;
    auto *buttonRow = qobject_cast<QBoxLayout *>(grid->itemAt(1)->layout());
    if (!buttonRow || buttonRow->count() < 7)
        return found;
    auto *detailButton = qobject_cast<QToolButton *>(buttonRow->itemAt(6)->widget());
    if (!detailButton)
        return found;
    found.grid = grid;
    found.buttonRow = buttonRow;
    found.detailButton = detailButton;
    return found;
}

void VeFileDialog::insertPreview()
{
    const LayoutSlots place = layoutSlots(this);
    if (!place.grid)
        return;   // a layout of another form: the dialog works without preview

    m_PreviewButton = new QToolButton(this);
    m_PreviewButton->setObjectName(QStringLiteral("previewButton"));
    m_PreviewButton->setCheckable(true);
    m_PreviewButton->setIcon(Ve::loadIcon(QStringLiteral("preview16")));
    m_PreviewButton->setFixedSize(place.detailButton->size());
    m_PreviewButton->setChecked(Ve::filePreviewVisible);
    m_PreviewButton->setToolTip(QCoreApplication::translate("QFileDialog", "Vorschau anzeigen/verbergen"));
    connect(m_PreviewButton, &QToolButton::clicked, this, &VeFileDialog::showPreview);
    place.buttonRow->addWidget(m_PreviewButton);

    m_Preview = new VeFilePreview(this);
    m_Preview->setObjectName(QStringLiteral("previewPane"));
    place.grid->addWidget(m_Preview, 1, place.grid->columnCount(), 1, 1, Qt::AlignTop);

    connect(this, &QFileDialog::currentChanged, this, qOverload<const QString &>(&VeFileDialog::updatePreview));
    connect(&m_PreviewTimer, &QTimer::timeout, this, qOverload<>(&VeFileDialog::updatePreview));
    m_PreviewTimer.setInterval(250);

    m_Preview->setVisible(m_PreviewButton->isChecked());
    if (sm_LastPos == QPoint(0, 0)) {
        if (m_PreviewButton->isChecked())
            resize(width() + PREVIEW_EXTRA_WIDTH, height());
    } else {
        move(sm_LastPos);
        resize(sm_LastSize);
    }
}

void VeFileDialog::widenSidebar()
{
    // The toolkit gives the sidebar the width of its first place, or the width it had when a
    // dialog was closed last. A part the user made wider is kept; a narrower one would cut
    // the names of the places after the first.
    auto *splitter = findChild<QSplitter *>(QStringLiteral("splitter"));
    const auto *sidebar = findChild<QListView *>(QStringLiteral("sidebar"));
    if (!splitter || !sidebar || !sidebar->model() || splitter->count() != 2 || splitter->widget(0) != sidebar)
        return;
    int widest = 0;
    for (int row = 0; row < sidebar->model()->rowCount(); ++row)
        widest = qMax(widest, sidebar->sizeHintForIndex(sidebar->model()->index(row, 0)).width());
    // The frame and a scroll bar take their part of the width besides the names.
    const int needed = qMin(widest + sidebar->width() - sidebar->viewport()->width(), width() / 3);
    QList<int> sizes = splitter->sizes();
    if (sizes.at(0) >= needed)
        return;
    sizes[1] -= needed - sizes.at(0);
    sizes[0] = needed;
    splitter->setSizes(sizes);
}

void VeFileDialog::widenColumns()
{
    auto *tree = findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!tree || !tree->model())
        return;
    // The tree hides the item view's measure of a column's entries.
    const QAbstractItemView *entries = tree;
    QHeaderView *header = tree->header();
    for (int column = 1; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        const int needed = qMax(header->sectionSizeHint(column), entries->sizeHintForColumn(column));
        if (header->sectionSize(column) < needed)
            header->resizeSection(column, needed);
    }
}

void VeFileDialog::showEvent(QShowEvent *event)
{
    QFileDialog::showEvent(event);
    // Laid out by now: the dialog's width and the sidebar's frame are final.
    if (!event->spontaneous()) {
        widenSidebar();
        widenColumns();
    }
}

QString VeFileDialog::selectedFile() const
{
    return selectedFiles().value(0);
}

QIcon VeFileDialog::drawingFileIcon()
{
    QIcon icon;
    for (int size : {16, 20, 24, 32})
        icon.addFile(Ve::iconDir() + QStringLiteral("/VE-LIN%1.png").arg(size), QSize(size, size));
    return icon;
}

QList<QUrl> VeFileDialog::placeUrls(int places)
{
    struct PlaceFolder {
        Place place;
        QString folder;
        const char *caption;
    };
    const PlaceFolder folders[] = {
        {PlaceHome, standardFolder(QStandardPaths::HomeLocation), nullptr},
        {PlaceDocuments, standardFolder(QStandardPaths::DocumentsLocation), QT_TRANSLATE_NOOP("QFileDialog", "Dokumente")},
        {PlaceDesktop, standardFolder(QStandardPaths::DesktopLocation), QT_TRANSLATE_NOOP("QFileDialog", "Desktop")},
        {PlacePictures, standardFolder(QStandardPaths::PicturesLocation), QT_TRANSLATE_NOOP("QFileDialog", "Bilder")},
        {PlaceLibrary, QDir::fromNativeSeparators(Ve::libraryDir()), QT_TRANSLATE_NOOP("QFileDialog", "VE - Bibliotheken")},
        {PlaceTemplates, QDir::fromNativeSeparators(Ve::templateDir()), QT_TRANSLATE_NOOP("QFileDialog", "VE - Vorlagen")},
        {PlaceDemos, QDir::fromNativeSeparators(Ve::demoDir()), QT_TRANSLATE_NOOP("QFileDialog", "VE - Demos")},
    };
    QList<QUrl> urls;
    if (places & PlaceComputer)
        urls << QUrl(QStringLiteral("file:"));
    for (const PlaceFolder &entry : folders) {
        if (!(places & entry.place))
            continue;
        QUrl url = QUrl::fromLocalFile(entry.folder);
        if (entry.caption)
            url.setUserInfo(QCoreApplication::translate("QFileDialog", entry.caption));
        urls << url;
    }
    return urls;
}

void VeFileDialog::updatePreview(const QString &path)
{
    if (!m_Preview)
        return;
    m_PendingPath = path;
    m_PreviewTimer.start();
}

void VeFileDialog::updatePreview()
{
    if (!m_Preview)
        return;
    m_PreviewTimer.stop();
    if (m_Preview->isVisibleTo(this))
        m_Preview->updatePreview(m_PendingPath);
}

void VeFileDialog::showPreview()
{
    if (!m_PreviewButton)
        return;
    if (m_PreviewButton->isChecked()) {
        resize(width() + PREVIEW_EXTRA_WIDTH, height());
        m_Preview->show();
        updatePreview();
    } else {
        // Hidden first and the layout brought up to date at once, so that the minimum width
        // it gives the dialog no longer counts the pane.
        m_Preview->hide();
        if (layout())
            layout()->activate();
        resize(width() - PREVIEW_EXTRA_WIDTH, height());
    }
}

int VeFileDialog::run(QFileDialog &dialog)
{
    // Copy it: a responder may install another one while it answers.
    const Responder answer = currentResponder();
    if (!answer)
        return dialog.exec();
    dialog.setResult(QDialog::Rejected);
    answer(dialog);
    return dialog.result();
}

QString VeFileDialog::runPlatformDialog(QWidget *parent, const QString &caption, const QString &dir,
                                        const QString &filter, QString *selectedFilter, Options options,
                                        AcceptMode acceptMode)
{
    if (!currentResponder()) {
        if (acceptMode == AcceptOpen)
            return QFileDialog::getOpenFileName(parent, caption, dir, filter, selectedFilter, options);
        return QFileDialog::getSaveFileName(parent, caption, dir, filter, selectedFilter, options);
    }
    // What the toolkit's static function would show.
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setOptions(options);
    dialog.setFileMode(acceptMode == AcceptOpen ? ExistingFile : AnyFile);
    dialog.setAcceptMode(acceptMode);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    if (run(dialog) != QDialog::Accepted)
        return QString();
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().value(0);
}

QString VeFileDialog::chooseFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                                 QString *selectedFilter, Options options, int places, AcceptMode acceptMode)
{
    if (Ve::useNativeFileDialog)
        return runPlatformDialog(parent, caption, dir, filter, selectedFilter, options, acceptMode);
    VeFileDialog dialog(parent, places, true);
    dialog.setWindowTitle(caption);
    dialog.setDirectory(dir);
    // A start path with a name opens in its folder with the name proposed.
    if (acceptMode == AcceptSave && !QDir::fromNativeSeparators(dir).section(QLatin1Char('/'), -1).isEmpty())
        dialog.selectFile(dir);
    // The caller's options replace the dialog's, but it stays the widget-based dialog.
    dialog.setOptions(options | QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(acceptMode == AcceptOpen ? ExistingFile : AnyFile);
    dialog.setNameFilter(filter);
    dialog.setAcceptMode(acceptMode);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    return run(dialog) == QDialog::Accepted ? dialog.selectedFile() : QString();
}

QString VeFileDialog::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                      const QString &filter, QString *selectedFilter, Options options, int places)
{
    return chooseFile(parent, caption, dir, filter, selectedFilter, options, places, AcceptOpen);
}

QString VeFileDialog::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                      const QString &filter, QString *selectedFilter, Options options, int places)
{
    return chooseFile(parent, caption, dir, filter, selectedFilter, options, places, AcceptSave);
}

QString VeFileDialog::getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir, int places)
{
    if (Ve::useNativeFileDialog) {
        if (!currentResponder())
            return QFileDialog::getExistingDirectory(parent, caption, dir, QFileDialog::ShowDirsOnly);
        QFileDialog dialog(parent, caption, dir);
        dialog.setFileMode(Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        return run(dialog) == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }
    VeFileDialog dialog(parent, places, false);
    dialog.setWindowTitle(caption);
    dialog.setDirectory(dir);
    // The file mode first: setting it clears the folders-only option.
    dialog.setFileMode(Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setOption(QFileDialog::DontResolveSymlinks, true);
    // The suffix is for file names: the toolkit would append it to a typed folder name too.
    dialog.setDefaultSuffix(QString());
    return run(dialog) == QDialog::Accepted ? dialog.selectedFile() : QString();
}
