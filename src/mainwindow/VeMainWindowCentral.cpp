/*
 * Builds the middle of the window: the drawing view framed by rulers, the page and layer controls
 * in the row of its horizontal scroll bar, and the status bar. createViewAndScene() makes the
 * central widget that parents the rest, then the view, and after that connects the rulers and
 * fills the row, since both steps reach into the view. The icon size is worked out apart from
 * this, from the screen width and the stored settings.
 */
#include "mainwindow/VeMainWindow.h"

#include "app/VeFolders.h"
#include "app/VeIcons.h"
#include "app/VeSettings.h"
#include "app/VeSettingsVariables.h"
#include "controls/VeOnOffToolButton.h"
#include "core/VeUnits.h"
#include "model/VeDocument.h"
#include "views/VeRuler.h"
#include "views/VeViewEdit.h"
#include "widgets/TaStatusBar.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopWidget>
#include <QFileSystemWatcher>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>

namespace {

// What the seven widgets beside the horizontal scroll bar share.
void fixRowWidget(QWidget *widget)
{
    widget->setAutoFillBackground(true);
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    widget->setAttribute(Qt::WA_LayoutUsesWidgetRect);
}

QPushButton *pageButton(QWidget *parent, int h, const char *icon, const QString &toolTip)
{
    auto *button = new QPushButton(parent);
    fixRowWidget(button);
    button->setFixedSize(h, h);
    button->setIcon(Ve::loadIcon(QLatin1String(icon)));
    button->setIconSize(QSize(8, 8));
    button->setToolTip(toolTip);
    // Holding the button down repeats its click, so one long press passes several pages.
    button->setAutoRepeat(true);
    return button;
}

VeOnOffToolButton *layerButton(QWidget *parent, int h, const char *onIcon, const char *offIcon,
                               const QString &toolTip)
{
    auto *button = new VeOnOffToolButton(parent);
    fixRowWidget(button);
    button->setFixedSize(h, h);
    button->setOnIcon(Ve::loadIcon(QLatin1String(onIcon)));
    button->setOffIcon(Ve::loadIcon(QLatin1String(offIcon)));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(toolTip);
    button->setAutoRaise(true);
    return button;
}

QComboBox *selectorCombo(QWidget *parent, int h, const QFont &font)
{
    auto *combo = new QComboBox(parent);
    fixRowWidget(combo);
    combo->setFixedHeight(h);
    combo->setFocusPolicy(Qt::NoFocus);
    combo->setMaxVisibleItems(50);
    combo->setEditable(false);
    combo->setFrame(false);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->setFont(font);
    // Without this policy the combo would not emit customContextMenuRequested, which
    // connectContextMenus() ties to the page and layer menus.
    combo->setContextMenuPolicy(Qt::CustomContextMenu);
    return combo;
}

} // namespace

// Starts at the smaller of the application font's line height and h - 4 pixels, then goes down
// pixel by pixel until a whole line fits into h - 4. With h = 17 the limit is 13: from a line
// height of 16 it starts at 13 pixels and shrinks while the line is higher than 13. It does not
// shrink below 8 pixels, so in a very low row the line may stay higher than the limit.
QFont VeMainWindow::selectorFont(int h)
{
    QFont font = QApplication::font();
    // Qt refuses a pixel size of zero or less, which an h of 4 or below would give. Once set,
    // pixelSize() is valid for the loop; for a font set in points it returns -1.
    font.setPixelSize(qMax(1, qMin(QFontMetrics(font).height(), h - 4)));
    while (font.pixelSize() >= 9 && QFontMetrics(font).height() > h - 4)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void VeMainWindow::createViewAndScene()
{
    m_CentralWidget = new QWidget(this);
    // A placeholder until the deferred start takes the first real document.
    m_Document = new VeDocument(m_CentralWidget);
    m_ViewEdit = new VeViewEdit(m_CentralWidget);

    m_RulerCorner = new VeRuler(m_CentralWidget, m_ViewEdit, VeRuler::Corner);
    m_RulerCorner->setContextMenuPolicy(Qt::CustomContextMenu);
    m_RulerHorizontal = new VeRuler(m_CentralWidget, m_ViewEdit, VeRuler::Horizontal);
    m_RulerVertical = new VeRuler(m_CentralWidget, m_ViewEdit, VeRuler::Vertical);
    connectRulers();

    createPageLayerRow();

    m_CentralLayout = new QGridLayout(m_CentralWidget);
    m_CentralLayout->setContentsMargins(0, 0, 0, 0);
    m_CentralLayout->setHorizontalSpacing(0);
    m_CentralLayout->setVerticalSpacing(0);
    m_CentralLayout->addWidget(m_RulerCorner, 0, 0);
    m_CentralLayout->addWidget(m_RulerHorizontal, 0, 1);
    m_CentralLayout->addWidget(m_RulerVertical, 1, 0);
    m_CentralLayout->addWidget(m_ViewEdit, 1, 1);
    setCentralWidget(m_CentralWidget);
    createLibrary();

    m_TemplateWatcher = new QFileSystemWatcher(this);
    // Covers the entries directly in this folder, not those in its subfolders. The folder has to
    // exist by now, since the watcher does not take a missing path.
    m_TemplateWatcher->addPath(Ve::templateDir(false));
    connect(m_TemplateWatcher, &QFileSystemWatcher::directoryChanged, this, &VeMainWindow::updateFileSystem);
}

// A drag out of a ruler makes a guide line: horizontal from the top ruler, vertical from the
// left one, oblique from the corner.
void VeMainWindow::connectRulers()
{
    connect(m_RulerCorner, &VeRuler::initDrag, m_ViewEdit, &VeViewEdit::create45DegreesGuideLine);
    connect(m_RulerHorizontal, &VeRuler::initDrag, m_ViewEdit, &VeViewEdit::createHorizGuideLine);
    connect(m_RulerVertical, &VeRuler::initDrag, m_ViewEdit, &VeViewEdit::createVertGuideLine);
    for (VeRuler *ruler : {m_RulerCorner, m_RulerHorizontal, m_RulerVertical}) {
        // Whatever its direction, the line made at the start of the drag is moved and released
        // through the same two slots.
        connect(ruler, &VeRuler::moveDrag, m_ViewEdit, qOverload<QPoint>(&VeViewEdit::moveGuideLine));
        connect(ruler, &VeRuler::doneDrag, m_ViewEdit, &VeViewEdit::releaseGuideLine);
    }
}

void VeMainWindow::createPageLayerRow()
{
    // The size hint, because the bar has no final height before the window is laid out. Buttons
    // and combos take this height, so they do not make the row higher than the bar alone.
    const int h = m_ViewEdit->horizontalScrollBar()->sizeHint().height();
    const QFont font = selectorFont(h);

    m_PrevPageButton = pageButton(m_ViewEdit, h, "arrowHeadLeft8", tr("Vorherige Seite"));
    m_NextPageButton = pageButton(m_ViewEdit, h, "arrowHeadRight8", tr("Nächste Seite"));
    m_PageCombo = selectorCombo(m_ViewEdit, h, font);
    m_LayerLockedButton = layerButton(m_ViewEdit, h, "layerLocked", "layerUnlocked", tr("Ebene nicht gesperrt/gesperrt"));
    m_LayerVisibleButton = layerButton(m_ViewEdit, h, "layerVisible", "layerInvisible", tr("Ebene sichtbar/unsichtbar"));
    m_LayerPrintableButton =
        layerButton(m_ViewEdit, h, "layerPrintable", "layerUnPrintable", tr("Ebene druckbar/nicht druckbar"));
    m_LayerCombo = selectorCombo(m_ViewEdit, h, font);

    m_FusionStyle = QStyleFactory::create(QStringLiteral("Fusion"));
    // Owned by the window, which deletes it after the buttons that use it.
    m_FusionStyle->setParent(this);
    // One style object serves all five buttons, as setStyle() does not take ownership. The two
    // combos keep the application's style.
    for (QWidget *button : {static_cast<QWidget *>(m_NextPageButton), static_cast<QWidget *>(m_PrevPageButton),
                            static_cast<QWidget *>(m_LayerPrintableButton), static_cast<QWidget *>(m_LayerVisibleButton),
                            static_cast<QWidget *>(m_LayerLockedButton)})
        button->setStyle(m_FusionStyle);

    // A widget added on the right goes directly right of the scroll bar, one added on the left
    // to the far left; so the row reads previous, pages, next, scroll bar, layers, locked,
    // visible, printable.
    for (QWidget *widget : {static_cast<QWidget *>(m_LayerPrintableButton), static_cast<QWidget *>(m_LayerVisibleButton),
                            static_cast<QWidget *>(m_LayerLockedButton), static_cast<QWidget *>(m_LayerCombo)})
        m_ViewEdit->addScrollBarWidget(widget, Qt::AlignRight);
    for (QWidget *widget : {static_cast<QWidget *>(m_NextPageButton), static_cast<QWidget *>(m_PageCombo),
                            static_cast<QWidget *>(m_PrevPageButton)})
        m_ViewEdit->addScrollBarWidget(widget, Qt::AlignLeft);
}

void VeMainWindow::createStatusBar()
{
    m_StatusBar = new TaStatusBar(this);
    setStatusBar(m_StatusBar);
    m_StatusBarWidgetsVisible = true;
    m_StatusBar->setStyleSheet(QStringLiteral("QStatusBar::item {border: none;}"));
    m_InfoLabel = new QLabel(this);
    m_InfoSeparator = statusBarSeparator();
    m_InfoSeparator->setObjectName(QStringLiteral("Sep"));
    // A fixed height keeps the bar from jumping when its widgets are hidden or shown; a font 16
    // pixels high gives 24.
    m_StatusBar->setFixedHeight(m_StatusBar->fontMetrics().height() + 8);
    m_StatusBar->insertWidget(0, m_InfoLabel, 0);
    m_StatusBar->insertWidget(1, m_InfoSeparator, 0);
}

QWidget *VeMainWindow::statusBarSeparator()
{
    auto *separator = new QLabel(this);
    separator->setMaximumWidth(5);
    separator->setFrameShape(QFrame::VLine);
    separator->setForegroundRole(QPalette::Mid);
    return separator;
}

// Defaults come from the width: 1280 pixels give small icons without text, 1440 large ones
// without, 1920 large ones with text. Stored choices then replace them, and m_IconSize is derived
// last so that it follows the final choice.
void VeMainWindow::readIconSize()
{
    const VeSettings settings;
    const int width = QApplication::desktop()->width();
    Ve::smallIcons = width < 1281;
    Ve::showIconText = width > 1679;
    Ve::smallIconText = true;
    // Settings written under another version number are passed over as a whole. With a matching
    // one, a missing key keeps the default set above.
    if (settings.value(QStringLiteral("Version")).toInt() == Ve::SETTINGS_VERSION) {
        Ve::smallIcons = settings.value(QStringLiteral("View/SmallIcons"), Ve::smallIcons).toBool();
        Ve::showIconText = settings.value(QStringLiteral("View/ShowIconText"), Ve::showIconText).toBool();
        Ve::smallIconText = settings.value(QStringLiteral("View/SmallIconText"), Ve::smallIconText).toBool();
    }
    m_IconSize = Ve::smallIcons ? QSize(Ve::ICON_SMALL_WIDTH, Ve::ICON_SMALL_HEIGHT)
                                : QSize(Ve::ICON_WIDTH, Ve::ICON_HEIGHT);
}
